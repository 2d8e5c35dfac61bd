#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "integrator/force.h"

namespace zorva {

/// What a step method works on.
struct System {
    System(const Settings& settings, std::span<const Body> bodies)
        : forces(settings, bodies), y(rv2y(bodies)), error(3 * bodies.size()) {}

    Forces forces;
    StateVector y;
    /// ex, ey, ez of each body: the signed sums of the position error estimates of all steps.
    /// Only the embedded Runge-Kutta pairs add to them.
    std::vector<Real> error;
};

/// Advances `system.y` by the signed step `h`, and leaves in `system.forces.rmin` the value of the
/// step's last force evaluation, which is at a trial state. It allocates nothing.
using Stepper = std::function<void(System& system, Real h)>;

// Each returns a stepper that owns the work storage for a state vector of `size` components.

/// Bulirsch-Stoer, 1 + k (k + 1) force evaluations for k levels. The step throws the `Failure`
/// "bsstep failed", with the state unchanged, if no level reaches `bseps`.
Stepper make_bsstep(std::size_t size);
/// Classic Runge-Kutta, 4 force evaluations.
Stepper make_rk4(std::size_t size);
/// Cash-Karp 4(5), 6 force evaluations.
Stepper make_rk5(std::size_t size);
/// Prince-Dormand 8(7), 13 force evaluations.
Stepper make_rk8(std::size_t size);

/// The accuracy of a Bulirsch-Stoer step, relative to the largest state component.
inline constexpr double bseps = 1e-17;

/// The most memory that a run takes per body, with any method.
inline constexpr long long most_bytes_per_body = 2304;

struct StepMethod {
    int algmode;
    Stepper (*make)(std::size_t size);
    std::string banner_line;
    const char* error_title;  ///< heads the report's error table; null if there is no estimate
};

/// The method that `algmode` selects, or null.
const StepMethod* find_step_method(int algmode);

}  // namespace zorva
