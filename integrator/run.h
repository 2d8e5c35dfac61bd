#pragma once

#include <cmath>
#include <vector>

#include "integrator/state.h"

namespace zorva {

/// The values of `printmode`.
enum PrintMode { plot_mode = 0, verify_mode = 1, extended_mode = 2 };

/// Where a run stands. Elapsed time counts upward whichever way the bodies move.
struct Progress {
    Real t = 0;     ///< the elapsed time
    Real tout = 0;  ///< the next output time
    Real step = 0;  ///< the size of the next step
};

/// All that a state file holds.
struct Run {
    Settings settings;
    Progress progress;
    std::vector<Body> bodies;
};

enum class StartForm { random, text, continuation };

/// The direction of time.
inline Real dtsgn(const Settings& settings) { return settings.dt < 0 ? -1 : 1; }

/// The largest step: |dt| rounded to double, whatever digits the input file gave it.
inline Real absolute_dt(const Settings& settings) {
    return std::fabs(static_cast<double>(settings.dt));
}

}  // namespace zorva
