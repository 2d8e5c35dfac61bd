#pragma once

// Extrapolation of a step's midpoint results to a substep of zero, one level at a time.

#include <array>
#include <vector>

#include "integrator/state.h"

namespace zorva {

/// The number of levels.
inline constexpr std::size_t imax = 11;

/// What each level leaves for the next. Nothing in it passes from one step to the next.
struct Tableau {
    explicit Tableau(std::size_t size) : dtab(size) {}
    /// A row per component: the latest level's estimate, then the corrections that it computed.
    std::vector<std::array<Real, imax>> dtab;
    /// Each level's abscissa.
    std::array<Real, imax> xtab{};
};

/// Adds level `k` (1, 2, ... `imax`, in order), whose squared substep is `abscissa`, and
/// extrapolates through all levels so far by rational functions. `error` receives each
/// component's last correction, which at level 1 is the estimate itself.
void rzextr(std::size_t k, Real abscissa, const StateVector& estimate, StateVector& extrapolated,
            StateVector& error, Tableau& tableau);

/// The same by polynomials (Neville's scheme). No step method uses it.
void pzextr(std::size_t k, Real abscissa, const StateVector& estimate, StateVector& extrapolated,
            StateVector& error, Tableau& tableau);

}  // namespace zorva
