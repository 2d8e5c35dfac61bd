#include "integrator/time_loop.h"

#include <algorithm>
#include <optional>
#include <utility>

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

/// Two bodies: one of them is at `r`, and has the position `d` and velocity `v` relative to the
/// other.
struct Pair {
    Vec r, d, v;
};

Pair closest_pair(const StateVector& y) {
    Pair closest;
    Real r2min = HUGE_VALL;
    for (std::size_t j = 1; j < y.size() / 6; ++j) {
        const Vec r = vector_at(positions(y), j);
        for (std::size_t k = 0; k < j; ++k) {
            const Vec d = r - vector_at(positions(y), k);
            if (dot(d, d) >= r2min) continue;
            r2min = dot(d, d);
            closest = {r, d, vector_at(velocities(y), j) - vector_at(velocities(y), k)};
        }
    }
    return closest;
}

bool is_longer(Vec a, Vec b) { return dot(a, a) > dot(b, b); }

/// True if a run cannot end well now that rounding swallows the motion of `pair`. That takes two of
/// three signs, because each alone also shows in sound runs.
bool spoils_the_run(const Pair& pair, Real dt, Real step, Real time_left) {
    const bool should_pass = is_longer(pair.v * time_left, pair.d);
    const bool down_to_last_digits = is_longer(pair.r * DBL_EPSILON, pair.d * dt);
    const bool end_out_of_reach = time_left > 1e9 * step;
    return pair.v != Vec{} && should_pass + down_to_last_digits + end_out_of_reach >= 2;
}

/// Stops a run whose steps have shrunk until rounding swallows them, in the time or in the
/// positions. It must see each step before it is made.
class StepGuard {
public:
    void require_progress(const Run& run, const System& system) {
        const Settings& settings = run.settings;
        const auto& [t, tout, step] = run.progress;
        const Real rmin = system.forces.rmin;

        // Inside mfr the force is bounded, so a pair may pass while the time stands still.
        const bool advances = t + step > t;
        if (!advances && !(step > 0 && rmin < std::fabs(settings.mfr))) {
            throw stopped_at(t, formatted("a step of %Lg cannot advance the time", step));
        }

        // Away from the origin a colliding pair can freeze, and the step with it. So whenever
        // `rmin` repeats, one step of the closest pair is watched.
        const Real dt = absolute_dt(settings);
        const Real time_left = settings.tmax - t;
        const bool set_by_rmin = settings.dtmin < step && step < dt && step < time_left;
        const bool suspect = repeats(rmin) && (set_by_rmin || !advances);
        if (!suspect && !watch_) return;

        const Pair pair = closest_pair(system.y);
        const bool frozen = watch_ && !is_longer(pair.d - watch_->d, watch_->due * 0.5);
        watch_ = suspect ? std::optional(Watch{pair.d, pair.v * step}) : std::nullopt;
        if (frozen && (!advances || spoils_the_run(pair, dt, step, time_left))) {
            throw stopped_at(t, formatted("a step of %Lg cannot move two colliding bodies", step));
        }
    }

private:
    struct Watch {
        Vec d;    ///< the pair's separation before the step
        Vec due;  ///< the change that the step should bring
    };

    /// `rmin` belongs to a trial state, so that of a frozen pair may alternate between two values.
    /// It is therefore also compared across a long, even number of steps.
    bool repeats(Real rmin) {
        const bool as_before = std::exchange(last_rmin_, rmin) == rmin;
        const bool as_long_ago = ++steps_ % 1024 == 0 && std::exchange(old_rmin_, rmin) == rmin;
        return as_before || as_long_ago;
    }

    unsigned steps_ = 0;
    Real last_rmin_ = 0, old_rmin_ = 0;
    std::optional<Watch> watch_;
};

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
    const Real tolerance = settings.dtmin * 0.1;  // the double 0.1
    // The stored step is what the last run had left to its end: zero, or even negative.
    bool step_is_stored = form == StartForm::continuation;
    bool frame_written = false;
    StepGuard guard;

    while (settings.tmax > t) {
        if (!step_is_stored) guard.require_progress(run, system);
        step_is_stored = false;
        stepper(system, step * dtsgn(settings));
        if (!is_finite(system.y)) throw stopped_at(t, "the next step's state is not finite");
        t = t + step;

        if (t > tout - tolerance) {
            y2rv(system.y, run.bodies);
            write_frame(run.bodies);
            frame_written = true;
            tout = tout + settings.tp;
        }

        const Real h = controlled_step(settings, system.forces.rmin, compvmax(system.y));
        step = h > settings.tmax - t ? settings.tmax - t : h;
    }

    y2rv(system.y, run.bodies);
    // The end is no output event if the tolerance is zero, or if there was no step to make.
    if (settings.printmode == verify_mode && !frame_written && t > 0) write_frame(run.bodies);
}

}  // namespace zorva
