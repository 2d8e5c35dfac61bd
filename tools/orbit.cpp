#include "tools/orbit.h"

#include "common/real.h"

namespace zorva {
namespace {

/// atan2, except that two zeros of any sign give +0.
double angle_of(double y, double x) { return y == 0 && x == 0 ? 0 : std::atan2(y, x); }

/// Brings an angle from between −4π and 4π to between 0 and 2π. There is no loop, because a
/// degenerate orbit can give an infinite angle.
double normalised(double angle) {
    constexpr double twopi = pi + pi;
    if (angle < 0) angle += twopi;
    if (angle < 0) angle += twopi;
    if (angle > twopi) angle -= twopi;
    return angle;
}

/// The angle from the ascending node to the body, in the direction of motion. `h` is r × v.
double argument_of_latitude(Vector3<double> r, Vector3<double> h) {
    // An orbit in the x-y plane has no node, and the x axis stands in for it.
    if (h.x == 0 && h.y == 0 && h.z != 0) return angle_of(h.z > 0 ? r.y : -r.y, r.x);
    const double hlen = std::sqrt(dot(h, h));
    return angle_of(r.z * hlen, r.y * h.x - r.x * h.y);
}

}  // namespace

Elements kepra(double mu, const RelativeState& rv) {
    const Vector3<double> h = cross(rv.r, rv.v);
    const double stom = angle_of(h.x, -h.y);
    const double incl = angle_of(std::sqrt(h.x * h.x + h.y * h.y), h.z);
    const double u = argument_of_latitude(rv.r, h);

    const double r = std::sqrt(dot(rv.r, rv.r));
    const double a = 1 / (2 / r - dot(rv.v, rv.v) / mu);
    const double ecosE = 1 - r / a;
    const double esinE = dot(rv.r, rv.v) / std::sqrt(a * mu);
    const double e2 = ecosE * ecosE + esinE * esinE;
    const double E = angle_of(esinE, ecosE);
    const double nu = angle_of(std::sqrt(1 - e2) * esinE, ecosE - e2);

    return {.a = a,
            .e = std::sqrt(e2),
            .incl = incl,
            .lom = normalised((u - nu) + stom),
            .stom = stom,
            .M = normalised(E - esinE)};
}

}  // namespace zorva
