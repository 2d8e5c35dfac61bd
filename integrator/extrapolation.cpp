#include "integrator/extrapolation.h"

#include <utility>

namespace zorva {
namespace {

/// With T(k, m) the value extrapolated from the m + 1 levels that end at k, the differences
/// d = T(k, m) − T(k, m−1) and c = T(k, m) − T(k−1, m−1).
struct Differences {
    Real d, c;
};

// A rule takes column m − 1 to column m. `c` is this level's and `v` the previous level's d, both
// of column m − 1; `ratio` is the abscissa of level k − m over that of level k.

/// R. Bulirsch and J. Stoer, Numerische Mathematik 8 (1966) 1-13.
Differences rational_rule(Real ratio, Real c, Real v) {
    const Real b = ratio * v;
    const Real w = b - c;
    if (w == 0) return {v, c};
    const Real q = (c - v) / w;
    return {c * q, b * q};
}

Differences polynomial_rule(Real ratio, Real c, Real v) {
    const Real q = (c - v) / (ratio - 1);
    return {q, ratio * q};
}

template <Differences rule(Real, Real, Real)>
void add_level(std::size_t k, Real abscissa, const StateVector& estimate, StateVector& extrapolated,
               StateVector& error, Tableau& tableau) {
    tableau.xtab[k - 1] = abscissa;
    std::array<Real, imax> ratio{};
    for (std::size_t m = 1; m < k; ++m) ratio[m] = tableau.xtab[k - 1 - m] / abscissa;

    for (std::size_t j = 0; j < estimate.size(); ++j) {
        std::array<Real, imax>& row = tableau.dtab[j];
        Differences column{estimate[j], estimate[j]};
        Real sum = estimate[j];
        for (std::size_t m = 1; m < k; ++m) {
            const Real v = std::exchange(row[m - 1], column.d);
            column = rule(ratio[m], column.c, v);
            sum = sum + column.d;
        }
        row[k - 1] = column.d;
        error[j] = column.d;
        extrapolated[j] = sum;
    }
}

}  // namespace

void rzextr(std::size_t k, Real abscissa, const StateVector& estimate, StateVector& extrapolated,
            StateVector& error, Tableau& tableau) {
    add_level<rational_rule>(k, abscissa, estimate, extrapolated, error, tableau);
}

void pzextr(std::size_t k, Real abscissa, const StateVector& estimate, StateVector& extrapolated,
            StateVector& error, Tableau& tableau) {
    add_level<polynomial_rule>(k, abscissa, estimate, extrapolated, error, tableau);
}

}  // namespace zorva
