/*
 * Chooses the force law for each evaluation and builds the derivative of a state from it: the
 * velocities in the first half, the accelerations in the second.
 */
#include "integrator/force.h"

#include <algorithm>

namespace zorva {

Forces::Forces(const Settings& settings, std::span<const Body> bodies)
    : relmode(settings.relmode),
      g(settings.g),
      c(settings.c),
      floor(settings.mfr),
      m(bodies.size()),
      terms(relmode == 1 ? bodies.size() : 0),
      bracket_starts(terms.size()) {
    std::ranges::transform(bodies, m.begin(), &Body::m);
}

void compacc(Forces& forces, const StateVector& y, std::span<Real> a) {
    ++forces.evaluations;
    if (forces.relmode == 1) {
        compacc_post_newt(forces, y, a);
    } else {
        compacc_newt(forces, y, a);
    }
}

void derivative(Forces& forces, const StateVector& y, StateVector& dydt) {
    // The accelerations go straight into their half; `y` is still read afterwards for its
    // velocities.
    compacc(forces, y, std::span(dydt).subspan(dydt.size() / 2));
    std::ranges::copy(velocities(y), dydt.begin());
}

}  // namespace zorva
