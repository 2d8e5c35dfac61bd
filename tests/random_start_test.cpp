#include "integrator/random_start.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace zorva {
namespace {

Real first_deviate(Generator generator) { return ran2(generator); }

TEST(RandomStart, SeedsDifferByTheirSizeAlone) {
    std::set<Real> deviates;
    // Among them the two that put one generator on its modulus, and the ends of the range.
    for (const int seed : {0, 7, 2147483398, 2147483562, INT_MAX}) {
        EXPECT_EQ(first_deviate(seeded_generator(seed)), first_deviate(seeded_generator(-seed)));
        deviates.insert(first_deviate(seeded_generator(seed)));
    }
    deviates.insert(first_deviate(seeded_generator(INT_MIN)));
    EXPECT_EQ(deviates.size(), 6);
    EXPECT_GT(*deviates.begin(), 0);
    EXPECT_LT(*deviates.rbegin(), 1);
}

TEST(RandomStart, ExtremeOutputsStayOffZeroAndOne) {
    // The second generator goes from 1 to its multiplier, which is taken from the table entry.
    EXPECT_EQ(first_deviate({.idum = 1, .idum2 = 1, .iv = {40692}}), 0.99999988);
    EXPECT_EQ(first_deviate({.idum = 1, .idum2 = 1, .iv = {40693}}), 4.656613057391769e-10);
}

}  // namespace
}  // namespace zorva
