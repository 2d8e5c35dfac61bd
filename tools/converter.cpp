/*
 * Turns the vectors of a verify or plot file between the ecliptic and equatorial frames, using the
 * obliquity at one chosen moment. The moment comes from the command line as a Julian day or a
 * date, and convert derives the angle from it before any record is read. Records then pass through
 * rotate_file one at a time, all under the same rotation, with their mass column unchanged.
 */
#include "tools/converter.h"

#include "common/failure.h"
#include "tools/calendar.h"
#include "tools/units.h"

namespace zorva {
namespace {

/// Each new component is formed in extended precision and rounded once.
Vector3<double> rotated(Vector3<double> v, Rotation by) {
    const Real y = v.y;
    const Real z = v.z;
    return {v.x, static_cast<double>(y * by.cos - z * by.sin),
            static_cast<double>(y * by.sin + z * by.cos)};
}

std::string usage_text(const char* program, Layout layout, Direction direction) {
    const char* const kind = layout == Layout::plot ? "plot" : "verify";
    const bool up = direction == Direction::to_equatorial;
    const std::string command = formatted("%s %s-%s-infile %s-%s-outfile", program,
                                          up ? "ecl" : "eq", kind, up ? "eq" : "ecl", kind);
    return "\nUsage 1: " + command + " julian-dayr\n" +  //
           "\nUsage 2: " + command + " -date yeari monthi dayi\n";
}

}  // namespace

Rotation rotation_by(double eps, Direction direction) {
    const double angle = rad(eps);
    const double sine = std::sin(angle);
    // Cosine is even and sine is odd, so changing the sign of the sine alone gives the inverse
    // rotation.
    return {std::cos(angle), direction == Direction::to_equatorial ? sine : -sine};
}

void rotate_file(NumberReader& input, OutputFile& output, Layout layout, Rotation rotation) {
    // The count line stands before the records, so it has to be consumed first. The loop below
    // runs to the end of the input and does not use the count.
    if (layout == Layout::plot) write_count_line(output, read_count_line(input));
    while (!input.at_end()) {
        if (layout == Layout::plot) {
            const auto [r, m] = read_plot_record(input);
            write_record(output, PlotRecord<double>{rotated(r, rotation), m});
        } else {
            const auto [r, v, m] = read_body_record<double>(input);
            write_record(output, BodyRecord<double>{rotated(r, rotation), rotated(v, rotation), m});
        }
    }
}

void convert(const Arguments& arguments, Layout layout, Direction direction) {
    const bool date_form = arguments.count() >= 3 && arguments[3] == "-date";
    if (arguments.count() < (date_form ? 6 : 3)) {
        return show_usage(arguments, usage_text(arguments.program(), layout, direction));
    }
    // A date stands for 0h of that day: 2000 1 1 gives 2451544.5. Another time of day needs the
    // Julian day form.
    const double JD = date_form
                          ? jd(arguments.integer(4), arguments.integer(5), arguments.integer(6))
                          : arguments.real(3);

    NumberReader input(arguments[1], NotFound::named);
    require_distinct("input file", arguments[1], "output file", arguments[2]);
    OutputFile output(arguments[2]);

    const double eps = obliquity(JD);
    print("\neps = %14.10lf at actual date.\n", eps);
    // Printed for comparison only; the rotation uses eps.
    print("eps = %14.10lf at 2000 January 1.5 (jd 2451545.0).\n\n", j2000_obliquity);
    flush_standard_output();

    rotate_file(input, output, layout, rotation_by(eps, direction));
    output.close();
}

}  // namespace zorva
