#pragma once

#include <span>
#include <vector>

#include "integrator/distance.h"
#include "integrator/state.h"

namespace zorva {

/// What the post-Newtonian force needs of each body, computed once per evaluation.
struct BodyTerms {
    Real gm;   ///< g m
    Real Q;    ///< g m / c²
    Real v2;   ///< squared speed
    Real pot;  ///< Newtonian potential of all other bodies, counted positive
    Vec an;    ///< Newtonian acceleration
};

/// All that the accelerations depend on besides the state, and what an evaluation leaves behind.
struct Forces {
    Forces(const Settings& settings, std::span<const Body> bodies);

    int relmode;
    Real g, c;
    DistanceFloor floor;
    std::vector<Real> m;
    Real rmin = 0;              ///< smallest true pair distance at the latest evaluation
    long long evaluations = 0;  ///< made so far: the measure of a step's cost

    // Work storage, for `relmode` 1 only.
    std::vector<BodyTerms> terms;
    std::vector<Real> bracket_starts;
};

// The accelerations at the state `y` into the 3n reals of `a`. Each also sets `forces.rmin`.

/// By the model that `forces.relmode` selects.
void compacc(Forces& forces, const StateVector& y, std::span<Real> a);
void compacc_newt(Forces& forces, const StateVector& y, std::span<Real> a);
void compacc_post_newt(Forces& forces, const StateVector& y, std::span<Real> a);

/// One force evaluation: the derivative vector at `y` into `dydt`, which must not be `y`.
void derivative(Forces& forces, const StateVector& y, StateVector& dydt);

}  // namespace zorva
