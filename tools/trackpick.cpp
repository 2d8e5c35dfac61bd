// trackpick: copies one body's track out of a plot file.

#include <algorithm>

#include "common/program.h"
#include "common/records.h"

using namespace zorva;

static void copy_track(const Arguments& arguments) {
    if (arguments.count() != 3) {
        return show_usage(arguments, "Usage: " + arguments[0] + " plot-infile plot-outfile ii");
    }
    NumberReader input(arguments[1], NotFound::plain);
    require_distinct("input file", arguments[1], "output file", arguments[2]);
    OutputFile output(arguments[2]);

    const int n = read_count_line(input);
    // A number above n selects the last body: 9 with n = 5 becomes 5. One below 1 matches no
    // position, so only the count line is written.
    const int ii = std::min(arguments.integer(3), n);
    write_count_line(output, 1, /*width=*/6);
    // The position starts again at 1 after each frame of n records: with n = 3 it runs 1, 2, 3, 1.
    for (long long position = 1; !input.at_end(); position = position == n ? 1 : position + 1) {
        const PlotRecord<double> record = read_plot_record(input);
        if (position == ii) write_record(output, record);
    }
    output.close();
}

int main(int argc, char** argv) { return run_program(argc, argv, copy_track); }
