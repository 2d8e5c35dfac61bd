// refdiff: how far each body of a computed verify file lies from that of a reference file.

#include "common/program.h"
#include "common/records.h"
#include "tools/units.h"

using namespace zorva;

/// Prints |a − b| in au and in metres. Nothing is rounded to double before it is printed.
static void print_distance(Vector3<double> a, Vector3<double> b) {
    const Vector3<Real> d = Vector3<Real>{a.x, a.y, a.z} - Vector3<Real>{b.x, b.y, b.z};
    const Real length = std::sqrt(dot(d, d));
    print(" %21.12le %14.2lf", static_cast<double>(length), static_cast<double>(length * AU));
}

static void print_table(const Arguments& arguments) {
    if (arguments.count() != 2) {
        return show_usage(arguments, "Usage: " + arguments[0] +
                                         " solsyst-reference-infile solsyst-verify-infile");
    }
    NumberReader reference_file(arguments[1], NotFound::plain);
    NumberReader computed_file(arguments[2], NotFound::plain);
    print("\n  nr              (au)                (m)          (au/day)            (m/day)\n");
    for (long long nr = 0; !reference_file.at_end(); ++nr) {
        const auto reference = read_body_record<double>(reference_file);
        const auto computed = read_body_record<double>(computed_file);
        print("%4lld", nr);
        print_distance(reference.r, computed.r);
        print_distance(reference.v, computed.v);
        print("\n");
    }
    print("\n");
}

int main(int argc, char** argv) { return run_program(argc, argv, print_table); }
