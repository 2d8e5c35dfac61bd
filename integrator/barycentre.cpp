/*
 * Finds the centre of a set of bodies and its velocity as weighted means, with G times the mass as
 * the weight, corrected for motion and potential if `relmode` is 1. The returned total is the sum
 * of these weights, not a plain mass.
 */
#include "integrator/barycentre.h"

#include "integrator/distance.h"

namespace zorva {
namespace {

Barycentre weighted_mean(std::span<const Body> bodies, auto weight_of) {
    Real total = 0;
    Vec r, v;
    for (const Body& body : bodies) {
        const Real w = weight_of(body);
        total = total + w;
        r = r + body.r * w;
        v = v + body.v * w;
    }
    // No bodies, or weights that sum to zero, give a result that is not finite.
    const Real inv = 1 / total;
    return {r * inv, v * inv, total};
}

}  // namespace

Barycentre barycentrum_newt(std::span<const Body> bodies, Real g) {
    return weighted_mean(bodies, [g](const Body& body) { return body.m * g; });
}

Barycentre barycentrum(std::span<const Body> bodies, const Settings& settings) {
    const Real g = settings.g;
    if (settings.relmode != 1) return barycentrum_newt(bodies, g);

    const DistanceFloor floor(settings.mfr);
    const Real kc = 1 / ((settings.c + settings.c) * settings.c);
    return weighted_mean(bodies, [&](const Body& body) {
        Real U = 0;
        for (const Body& other : bodies) {
            if (&other == &body) continue;
            const Vec d = body.r - other.r;
            U = U + (other.m * g) / floor(dot(d, d)).R;
        }
        const Real mu = g * body.m;
        // With c = 10, kc is 0.005; mu = 5, a squared speed of 3 and U = 1 then give 5.05.
        return mu + ((dot(body.v, body.v) - U) * kc) * mu;
    });
}

}  // namespace zorva
