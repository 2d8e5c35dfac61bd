/*
 * Turns the command line into a `Job` in one of three ways: with bodies drawn at random, from a
 * text file, or from the state file of an earlier run. In each, the settings are validated before
 * the bodies are made or read, because the body count drives that work. `prepare_job` then
 * compares the two output paths and adjusts the output times for verify mode. Settings that do not
 * pass end in a `Failure`.
 */
#include "integrator/start.h"

#include <unistd.h>

#include "common/failure.h"
#include "integrator/random_start.h"
#include "integrator/state_file.h"
#include "integrator/step_methods.h"

namespace zorva {
namespace {

[[noreturn]] void refuse_between_blank_lines(const std::string& message) {
    throw Failure("\n" + message + "\n");
}

/// The kernel may grant more memory than it has and kill the process that then uses it.
bool fits_in_memory(int n) {
    // `sysconf` returns −1 when it cannot tell the page count, and then any n passes.
    const long long pages = sysconf(_SC_PHYS_PAGES);
    return pages < 0 || n * most_bytes_per_body <= pages * sysconf(_SC_PAGESIZE);
}

// Stops at the first setting that fails. The order matters for n, which is known to be positive
// before its memory is estimated.
void validate(const Settings& s) {
    if (!find_step_method(s.algmode)) {
        refuse_between_blank_lines("Wrong algmode, choose (0/4/5/8) !");
    }
    if (s.relmode < 0 || s.relmode > 1) refuse_between_blank_lines("Wrong relmode, choose (0/1) !");
    if (s.barymode < 0 || s.barymode > 1) {
        refuse_between_blank_lines("Wrong barymode, choose (0/1) !");
    }
    if (s.printmode < plot_mode || s.printmode > extended_mode) {
        refuse_between_blank_lines("Wrong printmode, choose (0/1/2) !");
    }
    if (s.n < 1) throw Failure(formatted("n is %d, but there must be at least 1 body.", s.n));
    if (!fits_in_memory(s.n)) throw Failure(formatted("n is %d: not enough memory.", s.n));
    // `compacc_post_newt` divides by c², while `compacc_newt` does not read c, so 0 passes with
    // relmode 0.
    if (s.relmode == 1 && s.c == 0) throw Failure("c must not be 0 with relmode 1.");
}

Job random_start(const Arguments& a) {
    const Settings settings{.algmode = a.integer(1),
                            .relmode = a.integer(2),
                            .barymode = a.integer(3),
                            .printmode = a.integer(4),
                            .n = a.integer(6),
                            .tmax = a.real(7),
                            .tp = a.real(8),
                            .dt = a.real(9),
                            .dtmin = a.real(10),
                            .g = a.real(11),
                            .mfr = a.real(12),
                            .c = a.real(13)};
    const RandomBounds bounds{
        .rmax = a.real(14), .vmax = a.real(15), .mmax = a.real(16), .mmin = a.real(17)};
    // `init_random` converts n to an unsigned size, where a negative n would become huge, so it
    // must be refused first.
    validate(settings);
    Generator generator = seeded_generator(a.integer(5));
    return {StartForm::random, "", a[18], a[19],
            Run{settings, {}, init_random(settings.n, bounds, generator)}};
}

Job text_start(const Arguments& a) {
    Job job{StartForm::text, a[2], a[3], a[4], {}};
    NumberReader reader(job.infile, NotFound::plain);
    job.run.settings = read_input_header(reader);
    validate(job.run.settings);
    for (int i = 0; i < job.run.settings.n; ++i) {
        job.run.bodies.push_back(read_body_record<Real>(reader));
    }
    require_distinct("input file", job.infile, "text output", job.outfile);
    require_distinct("input file", job.infile, "state file", job.outfile_bin);
    return job;
}

Job continuation(const Arguments& a) {
    Job job{StartForm::continuation, "", a[2], a[3], {}};
    const File file = open_input(job.outfile_bin, NotFound::plain);
    job.run = read_state_header(file);
    // Assigning the header replaced the whole run, so the new end time has to be set after it.
    job.run.settings.tmax = a.real(4);
    validate(job.run.settings);
    job.run.bodies = read_state_bodies(file, job.run.settings.n);
    return job;
}

Job start(const Arguments& a) {
    // The counts leave out the program name. `-file` with only two paths makes 3, so it falls
    // through to the message about too few parameters. Arguments beyond the nineteenth are
    // ignored.
    if (a.count() == 4 && a[1] == "-file") return text_start(a);
    if (a.count() == 4 && a[1] == "-append") return continuation(a);
    if (a.count() < 19) refuse_between_blank_lines("Too few parameters !");
    return random_start(a);
}

}  // namespace

std::string usage_text(const char* program) {
    return formatted(R"(
Usage 1: %s algmodei relmodei barymodei printmodei
                seedi ni tmaxr tpr dtr dtminr gr mfrr cr
                rmaxr vmaxr mmaxr mminr outfile outfile.bin

Usage 2: %s -file infile outfile outfile.bin

                In file parameters:
                algmodei relmodei barymodei printmodei
                ni tmaxr tpr dtr dtminr gr mfrr cr
                x(i) y(i) z(i) vx(i) vy(i) vz(i) m(i)

Usage 3: %s -append outfile infile.bin tmaxr

algmode: (0/4/5/8); BS 0; RK4 4; RK5 5; RK8 8.

relmode: (0/1); Newtonian 0; Relativistic (PPN) 1.

barymode: (0/1); Not subtract barycentrum 0; Subtract barycentrum 1.

printmode: (0/1/2); Plot mode 0; Verify mode 1; Extended mode 2.
)",
                     program, program, program);
}

Job prepare_job(const Arguments& arguments) {
    Job job = start(arguments);
    require_distinct("text output", job.outfile, "state file", job.outfile_bin);
    Settings& settings = job.run.settings;
    // The output interval becomes the whole run: with tmax 100, a tp of 5 turns into 100. A
    // continuation also brings a stored `tout` that was set by the earlier run, so that moves to
    // the new end too.
    if (settings.printmode == verify_mode) {
        settings.tp = settings.tmax;
        if (job.form == StartForm::continuation) job.run.progress.tout = settings.tmax;
    }
    return job;
}

}  // namespace zorva
