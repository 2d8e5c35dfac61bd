// kepra: the osculating elements of every further body of a verify file about its first body.

#include "common/program.h"
#include "common/records.h"
#include "tools/orbit.h"
#include "tools/units.h"

using namespace zorva;

// Needs at least one record in the input, since the central body is read without a test. If that
// body is the only one, no row is printed.
static void print_rows(NumberReader& input) {
    const auto central = read_body_record<double>(input);
    for (long long nr = 1; !input.at_end(); ++nr) {
        const auto body = read_body_record<double>(input);
        // The mass column is GM, so the sum is the mu that kepra expects. Taking differences
        // removes any motion that both bodies share.
        const Elements el = kepra(body.m + central.m, {body.r - central.r, body.v - central.v});
        print("%2lld %15.10lf %15.10lf %15.10lf %15.10lf %15.10lf %15.10lf\n", nr, el.a, el.e,
              deg(el.incl), deg(el.lom), deg(el.stom), deg(el.M));
    }
}

static void print_table(const Arguments& arguments) {
    if (arguments.count() != 1) {
        return show_usage(arguments, "Usage: " + arguments[0] + " solsyst-verify-infile");
    }
    NumberReader input(arguments[1], NotFound::named);
    print(
        "\nnr      a               e               incl            lom"
        "             stom            M\n");
    // An empty file still gets the heading and the closing blank line.
    if (!input.at_end()) print_rows(input);
    print("\n");
}

int main(int argc, char** argv) { return run_program(argc, argv, print_table); }
