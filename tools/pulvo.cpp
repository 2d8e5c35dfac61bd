// pulvo: the parameters of the binary formed by the first two bodies of an input file.

#include "common/program.h"
#include "common/records.h"
#include "tools/orbit.h"
#include "tools/units.h"

using namespace zorva;

static void print_parameters(const Arguments& arguments) {
    if (arguments.count() != 1) {
        return show_usage(arguments, "Usage: " + arguments[0] + " pulsar-infile");
    }
    NumberReader input(arguments[1], NotFound::plain);
    read_input_header(input);
    const auto first = read_body_record<double>(input);
    const auto second = read_body_record<double>(input);

    const double mu = first.m + second.m;
    // Swapping the two bodies would negate both vectors, which leaves a and e, and so the period,
    // unchanged.
    const Elements el = kepra(mu, {first.r - second.r, first.v - second.v});
    // Kepler's third law, in days because mu is in au³/day². With a = 1 and mu = K2 it gives about
    // 365.2569. A negative a, from a hyperbolic orbit, makes P not a number.
    const double P = std::sqrt(pi * 4 * pi * el.a * el.a * el.a / mu);

    print("\nPulsar data\n===========\n\n");
    print("m1 = %13.6lf Msun\n\n", first.m / K2);
    print("m2 = %13.6lf Msun\n\n", second.m / K2);
    print("a =  %13.6le m = %12.8lf au\n\n", el.a * AU, el.a);
    print("P =  %13.2lf s = %12.8lf days\n\n", P * seconds_per_day, P);
    print("e =  %13.6lf\n\n", el.e);
}

int main(int argc, char** argv) { return run_program(argc, argv, print_parameters); }
