// zorval: integrates a system of point masses.

#include "common/failure.h"
#include "integrator/report.h"
#include "integrator/state_file.h"
#include "integrator/time_loop.h"
#include "integrator/whole_file.h"

using namespace zorva;

namespace {

// Moves the bodies into the frame where the barycentre rests at the origin. It must run before the
// state vector is built, which copies the positions and velocities.
void subtract_barycentre(Run& run, const Barycentre& barycentre) {
    if (barycentre.total_weight == 0) {
        throw Failure("barymode 1 needs a barycentre, but the total weight of the bodies is 0.");
    }
    // Finite bodies can still give sums or quotients that overflow, so the barycentre gets its own
    // check.
    if (!is_finite(barycentre.rbar) || !is_finite(barycentre.vbar)) {
        throw stopped_at(0, "barymode 1 needs a barycentre, but it is not finite");
    }
    for (Body& body : run.bodies) {
        body.r = body.r - barycentre.rbar;
        body.v = body.v - barycentre.vbar;
    }
    // Subtracting two finite values can overflow too.
    require_finite(run);
}

// The returned writer holds a reference to `file`, which must outlive it.
FrameWriter frame_writer(OutputFile& file, int printmode) {
    return [&file, printmode](std::span<const Body> bodies) {
        for (const Body& body : bodies) {
            if (printmode == plot_mode) {
                write_record(file, PlotRecord<Real>{body.r, body.m});
            } else {
                write_record(file, body);
            }
        }
    };
}

void zorval(const Arguments& arguments) {
    if (arguments.count() == 0) return show_usage(arguments, usage_text(arguments.program()));

    // Whatever can be refused is refused before a file is touched.
    Job job = prepare_job(arguments);
    Run& run = job.run;
    const Settings& settings = run.settings;
    const bool fresh = job.form != StartForm::continuation;
    require_finite(run);
    // Tried before the integration, so that a long run does not end with a state it cannot store.
    require_replaceable(job.outfile_bin);

    const std::clock_t start = std::clock();
    // Taken before any shift, so the summary shows the barycentre of the bodies as they were
    // given.
    const Barycentre initial = barycentrum(run.bodies, settings);
    if (fresh && settings.barymode == 1) subtract_barycentre(run, initial);

    const StepMethod& method = *find_step_method(settings.algmode);
    System system(settings, run.bodies);
    const Stepper stepper = method.make(system.y.size());

    const bool many_frames = settings.printmode != verify_mode;
    // Only a continuation that writes many frames adds to the earlier output. In verify mode even
    // a continuation starts the file anew.
    OutputFile text(job.outfile, many_frames && !fresh ? OpenMode::append : OpenMode::truncate);
    const FrameWriter write_frame = frame_writer(text, settings.printmode);
    print_banner(job, method);
    flush_standard_output();

    if (fresh && many_frames) {
        write_count_line(text, settings.n);
        write_frame(run.bodies);
        text.flush();  // a full disk shows now, not when the buffer has filled
    }
    // A continuation keeps the stored time, next output time and step. A fresh start derives them
    // from `system.y`, which already includes the shift.
    if (fresh) run.progress = initial_progress(settings, system.y);
    integrate(run, job.form, system, stepper, write_frame);
    text.close();

    // `integrate` has copied the final state back into `run.bodies`, so this and the state file
    // both see the end of the run.
    const Barycentre final = barycentrum(run.bodies, settings);
    const Real cpu_time = cpu_seconds(start, std::clock());
    // The summary comes last, so that it is seen only if the run is safely stored.
    replace_file(job.outfile_bin, encode_state(run));
    print_summary({run.progress.t, cpu_time, initial, final, system.error}, method);
}

}  // namespace

int main(int argc, char** argv) { return run_program(argc, argv, zorval); }
