#include "integrator/time_loop.h"

#include <algorithm>

namespace zorva {
namespace {

/// `dt` scaled by the time that the fastest body needs for the smallest distance, then kept
/// between `dtmin` and `dt`. `dtmin` wins if it is the larger.
Real controlled_step(const Settings& settings, Real rmin, Real vmax_now) {
    const Real dt = absolute_dt(settings);
    Real h = (rmin * dt) / vmax_now;
    if (h > dt) h = dt;
    if (settings.dtmin > h) h = settings.dtmin;
    return h;
}

/// True if a pair is so close that the step which it asks for, in which no body moves further than
/// `dt` times its distance, is all but lost in the rounding of its positions.
bool has_unresolved_pair(const StateVector& y, Real dt) {
    for (std::size_t j = 1; j < y.size() / 6; ++j) {
        const Vec r = vector_at(positions(y), j);
        const Vec resolution = r * DBL_EPSILON;
        for (std::size_t k = 0; k < j; ++k) {
            const Vec move = (r - vector_at(positions(y), k)) * dt;
            if (dot(move, move) < dot(resolution, resolution)) return true;
        }
    }
    return false;
}

bool is_finite(const StateVector& y) {
    return std::ranges::all_of(y, [](Real component) { return std::isfinite(component); });
}

}  // namespace

Failure stopped_at(Real t, const std::string& reason) {
    return Failure(formatted("Run stopped at t = %.18Lg: %s.", t, reason.c_str()));
}

Real compvmax(const StateVector& y) {
    Real largest = 0;
    for (std::size_t i = 0; i < y.size() / 6; ++i) {
        const Vec v = vector_at(velocities(y), i);
        largest = std::max(largest, dot(v, v));
    }
    return root(largest);
}

Real comprmin(const StateVector& y) {
    const std::size_t n = y.size() / 6;
    ClosestPair closest;
    for (std::size_t j = 1; j < n; ++j) {
        for (std::size_t k = 0; k < j; ++k) {
            const Vec d = vector_at(positions(y), j) - vector_at(positions(y), k);
            closest.visit(dot(d, d));
        }
    }
    return n < 2 ? no_pair_distance : closest.distance();
}

Progress initial_progress(const Settings& settings, const StateVector& y) {
    return {
        .t = 0, .tout = settings.tp, .step = controlled_step(settings, comprmin(y), compvmax(y))};
}

void require_finite(const Run& run) {
    const Real t = run.progress.t;
    if (!std::isfinite(t)) throw stopped_at(t, "the stored time is not finite");
    for (std::size_t i = 0; i < run.bodies.size(); ++i) {
        const auto& [r, v, m] = run.bodies[i];
        if (is_finite(r) && is_finite(v) && std::isfinite(m)) continue;
        throw stopped_at(t, formatted("the state of body %zu is not finite", i + 1));
    }
}

void integrate(Run& run, StartForm form, System& system, const Stepper& stepper,
               const FrameWriter& write_frame) {
    const Settings& settings = run.settings;
    auto& [t, tout, step] = run.progress;
    const Real dt = absolute_dt(settings);
    const Real tolerance = settings.dtmin * 0.1;  // the double 0.1
    // The stored step is what the last run had left to its end: zero, or even negative.
    bool step_is_stored = form == StartForm::continuation;
    bool frame_written = false;

    while (settings.tmax > t) {
        if (!(t + step > t) && !step_is_stored) {
            throw stopped_at(t, formatted("a step of %Lg cannot advance the time", step));
        }
        step_is_stored = false;
        const Real previous_rmin = system.forces.rmin;
        stepper(system, step * dtsgn(settings));
        if (!is_finite(system.y)) throw stopped_at(t, "the next step's state is not finite");
        t = t + step;

        if (t > tout - tolerance) {
            y2rv(system.y, run.bodies);
            write_frame(run.bodies);
            frame_written = true;
            tout = tout + settings.tp;
        }

        const Real rmin = system.forces.rmin;
        const Real h = controlled_step(settings, rmin, compvmax(system.y));
        step = h > settings.tmax - t ? settings.tmax - t : h;

        // Far from the origin, a colliding pair freezes before its steps stop advancing the time.
        const bool set_by_rmin = step == h && settings.dtmin < h && h < dt;
        if (set_by_rmin && rmin == previous_rmin && has_unresolved_pair(system.y, dt)) {
            throw stopped_at(t, formatted("a step of %Lg cannot move two colliding bodies", step));
        }
    }

    y2rv(system.y, run.bodies);
    // The end is no output event if the tolerance is zero, or if there was no step to make.
    if (settings.printmode == verify_mode && !frame_written && t > 0) write_frame(run.bodies);
}

}  // namespace zorva
