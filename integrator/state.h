#pragma once

#include <span>
#include <vector>

#include "common/records.h"

namespace zorva {

using Vec = Vector3<Real>;
using Body = BodyRecord<Real>;

/// 6n reals: the positions of all bodies, then their velocities. A derivative vector has the same
/// layout: the velocities, then the accelerations.
using StateVector = std::vector<Real>;

/// The i-th three-vector of a flat array, counted from 0.
inline Vec vector_at(std::span<const Real> flat, std::size_t i) {
    return {flat[3 * i], flat[3 * i + 1], flat[3 * i + 2]};
}

inline void set_vector_at(std::span<Real> flat, std::size_t i, Vec value) {
    flat[3 * i] = value.x;
    flat[3 * i + 1] = value.y;
    flat[3 * i + 2] = value.z;
}

inline std::span<const Real> positions(const StateVector& y) { return {y.data(), y.size() / 2}; }
inline std::span<const Real> velocities(const StateVector& y) {
    return std::span(y).subspan(y.size() / 2);
}

/// The state vector of `bodies`.
StateVector rv2y(std::span<const Body> bodies);

/// Gives `bodies` the positions and velocities of `y`.
void y2rv(const StateVector& y, std::span<Body> bodies);

}  // namespace zorva
