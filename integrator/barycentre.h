#pragma once

#include <span>

#include "integrator/state.h"

namespace zorva {

/// Position and velocity are not finite if the total weight is zero.
struct Barycentre {
    Vec rbar, vbar;
    Real total_weight;
};

/// The mean of the bodies' positions and velocities, with the weights g m or, for `relmode` 1,
/// g m (1 + (v² − U) / 2c²), where U is the potential of all other bodies.
Barycentre barycentrum(std::span<const Body> bodies, const Settings& settings);

/// With the weights g m.
Barycentre barycentrum_newt(std::span<const Body> bodies, Real g);

}  // namespace zorva
