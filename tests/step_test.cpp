#include <gtest/gtest.h>

#include "common/failure.h"
#include "integrator/extrapolation.h"
#include "integrator/rk8_tableau.h"

namespace zorva {
namespace {

Stepper stepper_for(int algmode, const System& system) {
    return find_step_method(algmode)->make(system.y.size());
}

/// A test particle at the perihelion of an orbit with a = 1, e = 0.6 and a period of 2π.
System kepler_orbit() {
    return {{.g = 1}, std::vector<Body>{{{}, {}, 1}, {{0.4L, 0, 0}, {0, 2, 0}, 0}}};
}

/// The distance from the true place after the time that takes the eccentric anomaly to 2.
double kepler_error(int algmode, int steps) {
    System system = kepler_orbit();
    const Stepper step = stepper_for(algmode, system);
    const Real E = 2;
    for (int i = 0; i < steps; ++i) step(system, (E - 0.6L * std::sin(E)) / steps);
    const Vec miss = vector_at(system.y, 1) - Vec{std::cos(E) - 0.6L, 0.8L * std::sin(E), 0};
    return static_cast<double>(std::sqrt(dot(miss, miss)));
}

TEST(Step, RungeKuttaMethodsConvergeAtTheirOrder) {
    for (const auto& [order, steps] : {std::pair{4, 400}, {5, 200}, {8, 25}}) {
        const double ratio = kepler_error(order, steps) / kepler_error(order, 2 * steps);
        EXPECT_NEAR(std::log2(ratio), order, 0.3);
    }
}

TEST(Step, BulirschStoerFollowsAKeplerOrbitToTheLimitOfItsRoots) {
    EXPECT_LT(kepler_error(0, 50), 1e-15);
}

TEST(Step, BulirschStoerTriesUpToElevenLevels) {
    // k levels cost 1 + k (k + 1) evaluations. The levels are from a separate calculation in exact
    // fractions, each operation rounded to 64 bits.
    for (const auto& [h, k] : {std::pair{0x1p-20, 2}, {5.0 / 64, 8}, {7.0 / 64, 11}}) {
        System system = kepler_orbit();
        stepper_for(0, system)(system, h);
        EXPECT_EQ(system.forces.evaluations, 1 + k * (k + 1));
    }
    System system = kepler_orbit();
    EXPECT_THROW(stepper_for(0, system)(system, 0.25), Failure);
    EXPECT_EQ(system.forces.evaluations, 133);
}

TEST(Step, FreeBodiesShowTheRoundingOfTheWeights) {
    const struct {
        int algmode;
        Real x, ex;  ///< in units of v h
    } cases[] = {
        {4, 1 - 0x1p-54L, 0},
        {5, 1, 0x1p-57L},
        {8, 1 - 11 * 0x1p-57L, 11 * 0x1p-56L},
    };
    for (const auto& [algmode, x, ex] : cases) {
        SCOPED_TRACE(algmode);
        // Powers of two scale the result without rounding it anew.
        const Real h = 0.25;
        const Vec v[] = {{2, -8, 16}, {-32, 64, 0.5}};
        System system({.g = 0, .mfr = 1}, std::vector<Body>{{{}, v[0], 3}, {{}, v[1], 5}});
        const Stepper step = stepper_for(algmode, system);
        step(system, h);
        for (const std::size_t i : {0u, 1u}) {
            EXPECT_EQ(vector_at(positions(system.y), i), v[i] * h * x);
            EXPECT_EQ(vector_at(velocities(system.y), i), v[i]);
            EXPECT_EQ(vector_at(system.error, i), v[i] * h * ex);
        }
        step(system, -h);  // the estimates are signed, so they cancel
        EXPECT_EQ(system.y[0], 0);
        EXPECT_EQ(system.error, StateVector(6));
    }
}

TEST(Step, OfSizeZeroChangesNothingAndMeasuresRmin) {
    for (const int algmode : {0, 4, 5, 8}) {
        System system = kepler_orbit();
        stepper_for(algmode, system)(system, 0);
        EXPECT_EQ(system.y, kepler_orbit().y) << algmode;
        EXPECT_EQ(system.forces.rmin, root(0.4L * 0.4L)) << algmode;
    }
}

TEST(Step, ThreeRk8CoefficientsAreNextToTheNearestDouble) {
    EXPECT_EQ(rk8_a[11][0], std::nextafter(185892177.0 / 718116043, 1));
    EXPECT_EQ(rk8_a[11][3], std::nextafter(-3185094517.0 / 667107341, -5));
    EXPECT_EQ(rk8_bhat[0], std::nextafter(13451932.0 / 455176623, 0));
}

TEST(Extrapolation, IsExactForFunctionsOfItsOwnKind) {
    const struct {
        decltype(&rzextr) extrapolate;
        Real (*f)(Real);
    } cases[] = {
        {rzextr, [](Real x) { return (3 + 2 * x) / (1 + 5 * x); }},
        {pzextr, [](Real x) { return 3 + 2 * x + 5 * x * x; }},
    };
    for (const auto& [extrapolate, f] : cases) {
        Tableau tableau(2);
        StateVector result(2), error(2);
        Real previous = 0;
        for (std::size_t k = 1; k <= 3; ++k) {
            previous = result[0];
            const Real x = 1 / static_cast<Real>(k * k);
            extrapolate(k, x, {f(x), 0}, result, error, tableau);
            EXPECT_TRUE(k > 1 || error == result);
        }
        EXPECT_GT(std::fabs(previous - 3), 0.1);  // two levels are not enough
        EXPECT_LE(std::fabs(result[0] - 3), 1e-17L);
        EXPECT_EQ(result[1], 0);
        EXPECT_EQ(error[1], 0);
    }
}

}  // namespace
}  // namespace zorva
