#pragma once

// Pair distances, as the forces, the barycentre and the step control all measure them.

#include <algorithm>
#include <cmath>

#include "common/real.h"

namespace zorva {

/// Square root of `v` rounded to double, kept in extended precision.
/// Stored runs depend on this rounding to the last bit.
inline Real root(Real v) { return std::sqrt(static_cast<Real>(static_cast<double>(v))); }

/// A pair's distance as the forces see it: `rr` is the unrounded square and `R` is `root(rr)`.
struct Distance {
    Real rr, R;
};

/// Raises distances below |mfr| to |mfr|.
class DistanceFloor {
public:
    explicit DistanceFloor(Real mfr) : mfr2_(mfr * mfr), rounded_(static_cast<double>(mfr2_)) {}

    Distance operator()(Real r2) const {
        // Rounding keeps order, so the cheap test on doubles rules out all but the closest pairs.
        if (static_cast<double>(r2) <= rounded_ && mfr2_ > r2) [[unlikely]] {
            return {mfr2_, root(mfr2_)};
        }
        return {r2, root(r2)};
    }

private:
    Real mfr2_;
    double rounded_;
};

/// The search for the smallest true pair distance.
class ClosestPair {
public:
    /// `root` would round the minimum to double anyway, and a double spares an x87 register.
    void visit(Real r2) { r2min_ = std::min(r2min_, static_cast<double>(r2)); }
    Real distance() const { return root(r2min_); }

private:
    double r2min_ = 1e30;
};

/// `rmin` of a single body, except after a post-Newtonian evaluation, which gives root(1e30).
inline constexpr double no_pair_distance = 1e15;

}  // namespace zorva
