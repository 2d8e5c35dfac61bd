// The generator combines two multiplicative congruential ones (P. L'Ecuyer, Communications of the
// ACM 31 (1988) 742-751) behind a shuffle table (C. Bays and S. D. Durham, ACM Transactions on
// Mathematical Software 2 (1976) 59-64).

#include "integrator/random_start.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "integrator/distance.h"

namespace zorva {
namespace {

// Both moduli are prime, so a value from 1 to modulus − 1 stays in that range, while 0 would stay
// 0 for ever.
struct Congruence {
    std::int64_t multiplier, modulus;
    std::int64_t after(std::int64_t value) const { return multiplier * value % modulus; }
};

constexpr Congruence first{40014, 2147483563};
constexpr Congruence second{40692, 2147483399};

void restart(Generator& generator) {
    constexpr int warm_up_steps = 8;
    auto& [idum, idum2, iv, iy] = generator;
    // The negated seed becomes positive again, −43 giving 43, and 0 is raised to 1.
    idum = idum2 = std::max<std::int64_t>(-idum, 1);
    for (int step = 0; step < warm_up_steps; ++step) idum = first.after(idum);
    // Filled from the last entry to the first, so `iv[0]`, which starts `iy`, holds the newest
    // value.
    for (auto entry = iv.rbegin(); entry != iv.rend(); ++entry) *entry = idum = first.after(idum);
    iy = iv[0];
}

/// Sine and cosine are those of doubles.
Real sine(Real angle) { return std::sin(static_cast<double>(angle)); }
Real cosine(Real angle) { return std::cos(static_cast<double>(angle)); }

}  // namespace

// The added 1 keeps `idum` negative even for seed 0, so the first `ran2` call restarts: 42 and −42
// both give −43. Widening before `abs` covers the smallest int.
Generator seeded_generator(int seed) { return {.idum = -(std::abs(std::int64_t{seed}) + 1)}; }

Real ran2(Generator& generator) {
    constexpr std::int64_t largest_output = first.modulus - 1;
    // Rounded up to 67108862, so that even the largest output, 2147483562, picks entry 31 and not
    // 32.
    constexpr std::int64_t outputs_per_entry = 1 + largest_output / 32;
    constexpr double scale = 1.0 / first.modulus;
    constexpr double largest_deviate = 0.99999988;

    auto& [idum, idum2, iv, iy] = generator;
    if (idum <= 0) restart(generator);
    idum = first.after(idum);
    idum2 = second.after(idum2);

    // The previous output picks the entry, so this must come before `iy` is replaced.
    std::int64_t& entry = iv[static_cast<std::size_t>(iy / outputs_per_entry)];
    iy = entry - idum2;
    // The difference can be as low as −2147483397; the shift brings it back to 1 or more.
    if (iy <= 0) iy += largest_output;
    entry = idum;
    return std::min<Real>(static_cast<Real>(iy) * scale, largest_deviate);
}

std::vector<Body> init_random(int n, const RandomBounds& bounds, Generator& generator) {
    const auto velocity = [&] { return (ran2(generator) - 0.5) * (bounds.vmax + bounds.vmax); };
    std::vector<Body> bodies(static_cast<std::size_t>(n));
    for (Body& body : bodies) {
        // The order of the draws is part of the result: changing it gives other bodies for the
        // same seed.
        const Real phi = (pi + pi) * ran2(generator);
        const Real theta = pi * ran2(generator);
        const Real r = bounds.rmax * root(ran2(generator));
        const Real s = r * sine(theta);
        body.r = {s * cosine(phi), s * sine(phi), r * cosine(theta)};
        body.v = {velocity(), velocity(), velocity()};  // braces evaluate from left to right
        body.m = ran2(generator) * (bounds.mmax - bounds.mmin) + bounds.mmin;
    }
    return bodies;
}

}  // namespace zorva
