/*
 * Prints the text that frames an integration: a banner with the files, the model and the step
 * settings, then a summary with the end time, the processor time and the barycentres before and
 * after. The error table follows only for step methods that have a title for it. The tables share
 * one row layout, so their heads, labels and components must keep matching widths.
 */
#include "integrator/report.h"

namespace zorva {
namespace {

void print_file_lines(const Job& job) {
    // A continuation reads the state file that it also names as its binary output, so that path is
    // printed twice and `infile` is not used.
    switch (job.form) {
        case StartForm::random:
            print("Random spherical distribution of bodies.\n\n");
            break;
        case StartForm::text:
            print("Input from text file:            %s\n\n", job.infile.c_str());
            break;
        case StartForm::continuation:
            print("Input from binary file:          %s\n\n", job.outfile_bin.c_str());
            break;
    }

    // By printmode: the labels of the text output and of the state file.
    constexpr const char* labels[][2] = {
        {"Plot mode output to text file:   ", "Binary output to file:           "},
        {"Verify mode output to text file: ", "Binary output to file:           "},
        {"Extended mode output to text file:   ", "Binary output to file:               "},
    };
    // `printmode` is used as an index without a check here, so it must be 0 to 2, which `validate`
    // ensures for a prepared job. The two labels of a row have equal length, so the paths line up.
    const auto [text_label, state_label] = labels[job.run.settings.printmode];
    print("%s%s\n\n", text_label, job.outfile.c_str());
    print("%s%s\n\n", state_label, job.outfile_bin.c_str());
}

void print_table_head(const char* title) {
    print("%-23sX                      Y                      Z\n", title);
    // 79 is the width of a row: 10 characters of label or body number, then three components of 23
    // each.
    print("%s\n", std::string(79, '-').c_str());
}

void print_components(Vec v) { print(" %22.12Le %22.12Le %22.12Le\n", v.x, v.y, v.z); }

void print_barycentre_row(const char* name, Vec v) {
    print("%s =", name);
    print_components(v);
    print("\n");
}

}  // namespace

void print_banner(const Job& job, const StepMethod& method) {
    const Settings& s = job.run.settings;
    // The sign is shown apart: a dt of −0.5 prints as dtsgn −1 and dt 0.5. With Tmax 10, Tmax/dt
    // is then 20, the number of steps if all had the largest size.
    const Real dt = absolute_dt(s);
    print("\nZorva\n=====\n\n");
    print_file_lines(job);
    print(s.relmode == 1 ? "Relativistic (PPN) calculation.\n\n"
                         : "Non relativistic (Newtonian) calculation.\n\n");
    print("%s\n\n", method.banner_line.c_str());
    print("Long double precision (80 bit numbers).\n\n");
    print(s.barymode == 1 ? "Subtract barycentrum.\n\n" : "Not subtract barycentrum.\n\n");
    print("Number of bodies = %6d\n\n", s.n);
    print("dtsgn = %2.0Lf\n\n", dtsgn(s));
    print("dt    = %18.12Lf; dtmin   = %18.12Lf\n\n", dt, s.dtmin);
    print("Tmax  = %18.12Lf; Tmax/dt = %18.12Lf\n\n", s.tmax, s.tmax / dt);
    print("Calculating...\n\n");
}

void print_summary(const Summary& summary, const StepMethod& method) {
    print("Tend  = %18.12Lf\n\n", summary.t);
    print("CPU-time = %12.2Lf s\n\n", summary.cpu_time);
    print_table_head("");
    print_barycentre_row("Rbar_ini", summary.initial.rbar);
    print_barycentre_row("Rbar_end", summary.final.rbar);
    print_barycentre_row("Vbar_ini", summary.initial.vbar);
    print_barycentre_row("Vbar_end", summary.final.vbar);
    // Without a title the summary ends here and `summary.error` is not read.
    if (!method.error_title) return;

    print_table_head(method.error_title);
    for (std::size_t i = 0; i < summary.error.size() / 3; ++i) {
        print("%10zu", i + 1);
        print_components(vector_at(summary.error, i));
    }
    print("\n");
}

Real cpu_seconds(std::clock_t start, std::clock_t end) {
    constexpr Real timetic = CLOCKS_PER_SEC;
    // Converted before the division, so fractions survive: 1500000 ticks at 1000000 per second
    // give 1.5.
    return static_cast<Real>(end - start) / timetic;
}

}  // namespace zorva
