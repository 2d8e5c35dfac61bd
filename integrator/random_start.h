#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "integrator/state.h"

namespace zorva {

/// The state of `ran2`. With 64 bits, no product and no negated seed overflows.
struct Generator {
    std::int64_t idum;  ///< the first generator; 0 or less restarts the whole from that value
    std::int64_t idum2 = 123456789;     ///< the second generator
    std::array<std::int64_t, 32> iv{};  ///< the shuffle table
    std::int64_t iy = 0;                ///< the last output, which picks the next table entry
};

/// The generator of a random start. A seed and its negative give the same one.
Generator seeded_generator(int seed);

/// The next uniform deviate, above 0 and below 1.
Real ran2(Generator& generator);

struct RandomBounds {
    Real rmax;        ///< radius of the sphere
    Real vmax;        ///< largest size of a velocity component
    Real mmax, mmin;  ///< range of the masses
};

/// n bodies, from seven deviates each. They crowd toward the centre and the z axis, because the
/// radius is the square root of a deviate and the polar angle is uniform.
std::vector<Body> init_random(int n, const RandomBounds& bounds, Generator& generator);

}  // namespace zorva
