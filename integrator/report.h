#pragma once

// What `zorval` prints before and after the integration.

#include <ctime>

#include "integrator/barycentre.h"
#include "integrator/start.h"
#include "integrator/step_methods.h"

namespace zorva {

void print_banner(const Job& job, const StepMethod& method);

struct Summary {
    Real t;
    Real cpu_time;       ///< in seconds
    Barycentre initial;  ///< before any subtraction
    Barycentre final;
    std::span<const Real> error;  ///< ex, ey, ez of each body
};

void print_summary(const Summary& summary, const StepMethod& method);

/// The processor time between two readings of `std::clock`.
Real cpu_seconds(std::clock_t start, std::clock_t end);

}  // namespace zorva
