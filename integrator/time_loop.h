#pragma once

// The time loop, with its step control and its output schedule.

#include <functional>
#include <span>

#include "common/failure.h"
#include "integrator/run.h"
#include "integrator/step_methods.h"

namespace zorva {

/// The largest body speed.
Real compvmax(const StateVector& y);

/// The smallest true pair distance.
Real comprmin(const StateVector& y);

/// The progress at a fresh start from the state `y`. The first step is not cut to `tmax`.
Progress initial_progress(const Settings& settings, const StateVector& y);

/// The failure of a run that has reached the time `t` and cannot go on.
Failure stopped_at(Real t, const std::string& reason);

/// Fails, giving the time reached, unless the time and all the bodies' values are finite.
void require_finite(const Run& run);

using FrameWriter = std::function<void(std::span<const Body>)>;

/// Steps `system`, which holds the state of `run`, until `tmax`, and hands the bodies to
/// `write_frame` at every output event. At the end `run` holds the final state.
///
/// Fails, giving the time reached, at a state that is not finite, or at a step so small that the
/// run would never end or end wrong. Nothing is allocated on the way.
void integrate(Run& run, StartForm form, System& system, const Stepper& stepper,
               const FrameWriter& write_frame);

}  // namespace zorva
