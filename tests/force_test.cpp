/*
 * Compares accelerations, the recorded smallest distance and the weighted centre of small
 * hand-made systems with closed-form values. evaluate packs the bodies with rv2y, lets compacc
 * fill the acceleration vector and returns it with the rmin found in forces afterwards.
 */
#include "integrator/force.h"

#include <gtest/gtest.h>

#include "integrator/barycentre.h"
#include "integrator/time_loop.h"

namespace zorva {
namespace {

struct Evaluation {
    std::vector<Real> a;
    Real rmin;
};

Evaluation evaluate(const Settings& settings, const std::vector<Body>& bodies) {
    Forces forces(settings, bodies);
    // Prefilled with 99, so that a component which compacc leaves unwritten cannot pass for a
    // result.
    std::vector<Real> a(3 * bodies.size(), 99);
    compacc(forces, rv2y(bodies), a);
    return {a, forces.rmin};
}

Body at_rest(Real x, Real m = 1) { return {{x, 0, 0}, {}, m}; }

TEST(Force, PullBetweenBodiesAtRestHasItsClosedForm) {
    const struct {
        int relmode;
        Real distance, mfr, first_mass, pull;
    } cases[] = {
        {0, 2, 0, 1, 0.25L},
        {0, 2, 3, 1, 2.0L / 27},
        {0, 2, -3, 1, 2.0L / 27},
        {0, 0, 3, 1, 0},
        {1, 2, 0, 1, 0.2498875L},                  // (g m / r²) (1 − 9 g m / c² r)
        {1, 2, 0, 0, 0.25L * (1 - 4 / 20000.0L)},  // a test particle: 4 in place of 9
        // Inside the floor U = 1/4 and |aN| = 1/32, and the bracket's last term is −1/32.
        {1, 2, 4, 1, (1 - (5.0L / 4 + 1.0L / 32) / 10000 - 3.5L / 4 / 10000) / 32},
    };
    for (const auto& [relmode, distance, mfr, first_mass, pull] : cases) {
        SCOPED_TRACE(testing::Message() << relmode << " " << distance << " " << mfr);
        // The floor replaces a smaller distance in the pull: at distance 2, mfr 3 or −3 gives 2/3³
        // = 2/27, where mfr 0 gives 1/2² = 1/4.
        const auto [a, rmin] = evaluate({.relmode = relmode, .g = 1, .mfr = mfr, .c = 100},
                                        {at_rest(0, first_mass), at_rest(distance)});
        EXPECT_LE(std::fabs(a[0] - pull), 1e-19L);
        EXPECT_EQ(vector_at(a, 0), (Vec{a[0], 0, 0}));
        EXPECT_TRUE(first_mass == 0 || a[3] == -a[0]);
        // rmin is the bare distance, not the floored one: coinciding bodies under mfr 3 still
        // report 0.
        EXPECT_EQ(rmin, distance);
    }
}

TEST(Force, FloorIsDecidedOnAllBitsOfTheSquares) {
    const Real one_and_a_bit = 1 + 0x1p-60L;  // 1 as a double
    const Real square = one_and_a_bit * one_and_a_bit;
    EXPECT_EQ(DistanceFloor(one_and_a_bit)(1).rr, square);
    EXPECT_EQ(DistanceFloor(1)(square).rr, square);
    EXPECT_EQ(DistanceFloor(1)(square).R, 1);
}

TEST(Force, RminIsCappedWhereNoPairIsNear) {
    const Real root_of_1e30 = 1000000000000000.00994873046875L;
    const std::vector<Body> one = {at_rest(5)};
    const std::vector<Body> far_apart = {at_rest(0), at_rest(1e20)};
    EXPECT_EQ(evaluate({.g = 1}, one).rmin, 1e15);
    EXPECT_EQ(comprmin(rv2y(one)), 1e15);
    EXPECT_EQ(evaluate({.relmode = 1, .g = 1, .c = 1}, one).rmin, root_of_1e30);
    EXPECT_EQ(evaluate({.g = 1}, far_apart).rmin, root_of_1e30);
    EXPECT_EQ(comprmin(rv2y(far_apart)), root_of_1e30);
}

TEST(Barycentre, RelativisticWeightsFavourTheMovingBody) {
    const std::vector<Body> bodies = {at_rest(-1), {{1, 0, 0}, {0, 3, 0}, 1}};
    const Barycentre newtonian = barycentrum(bodies, {.g = 2});
    EXPECT_EQ(newtonian.rbar, Vec{});
    EXPECT_EQ(newtonian.vbar, (Vec{0, 1.5, 0}));

    for (const Real mfr : {0, 8}) {
        // This is g m / r for unit masses 2 apart: 2/2 = 1 without a floor, 2/8 = 1/4 under mfr 8.
        const Real U = 2 / std::max<Real>(2, mfr);
        const Real kc = 1 / 200.0L;
        const Vec rbar = barycentrum(bodies, {.relmode = 1, .g = 2, .mfr = mfr, .c = 10}).rbar;
        // The weights are 1 − U kc for the body at −1 and 1 + (9 − U) kc for the one at 1, where
        // v² = 9. Their difference, 9 kc, over their sum is the centre.
        EXPECT_LE(std::fabs(rbar.x - 9 * kc / (2 + (9 - 2 * U) * kc)), 1e-19L) << mfr;
    }
}

}  // namespace
}  // namespace zorva
