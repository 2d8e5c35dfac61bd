/*
 * Converts bodies to the flat state vector and back; masses have no place in it and stay with the
 * bodies.
 */
#include "integrator/state.h"

namespace zorva {

StateVector rv2y(std::span<const Body> bodies) {
    const std::size_t n = bodies.size();
    StateVector y(6 * n);
    for (std::size_t i = 0; i < n; ++i) {
        set_vector_at(y, i, bodies[i].r);
        // With n = 2, the velocity of body 1 becomes vector 3, so y[9] to y[11].
        set_vector_at(y, n + i, bodies[i].v);
    }
    return y;
}

void y2rv(const StateVector& y, std::span<Body> bodies) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i].r = vector_at(positions(y), i);
        bodies[i].v = vector_at(velocities(y), i);
    }
}

}  // namespace zorva
