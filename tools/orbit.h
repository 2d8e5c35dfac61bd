#pragma once

#include "common/vector3.h"

namespace zorva {

/// Position and velocity of the orbiting body less those of the central one.
struct RelativeState {
    Vector3<double> r, v;
};

/// Osculating elements, referred to the x-y plane and the x axis. Angles are in radians.
struct Elements {
    double a;     ///< semi-major axis
    double e;     ///< eccentricity
    double incl;  ///< inclination, 0 to π
    double lom;   ///< longitude of perihelion, 0 to 2π
    double stom;  ///< longitude of the ascending node, −π to π; 0 in the x-y plane
    double M;     ///< mean anomaly, 0 to 2π
};

/// The elements of `rv` for the sum `mu` of the two bodies' GM. A hyperbolic orbit has a negative
/// `a`, and its `e`, `lom` and `M` are not numbers.
Elements kepra(double mu, const RelativeState& rv);

}  // namespace zorva
