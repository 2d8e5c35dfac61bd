#include <gtest/gtest.h>

#include <climits>

#include "common/failure.h"
#include "tools/calendar.h"
#include "tools/orbit.h"
#include "tools/units.h"

namespace zorva {
namespace {

/// The state at the true anomaly `nu` for a = 1 and mu = 1. Angles are in degrees.
RelativeState state_of(double e, double incl, double node, double perihelion, double nu) {
    const double i = rad(incl), n = rad(node), u = rad(perihelion + nu), p = 1 - e * e;
    const Vector3<double> to_node{std::cos(n), std::sin(n), 0};
    const Vector3<double> beyond{-std::sin(n) * std::cos(i), std::cos(n) * std::cos(i),
                                 std::sin(i)};
    const Vector3<double> outward = to_node * std::cos(u) + beyond * std::sin(u);
    const Vector3<double> onward = beyond * std::cos(u) - to_node * std::sin(u);
    const double p_over_r = 1 + e * std::cos(rad(nu));
    return {outward * (p / p_over_r),
            (outward * (e * std::sin(rad(nu))) + onward * p_over_r) * (1 / std::sqrt(p))};
}

TEST(Orbit, ElementsOfKnownOrbits) {
    const struct {
        RelativeState rv;
        Elements degrees;
    } cases[] = {
        {{{1, 0, 0}, {0, 1, 0}}, {1, 0, 0, 0, 0, 0}},
        {{{1, 0, 0}, {0, -1, 0}}, {1, 0, 180, 0, 0, 0}},
        {{{1, 0, 0}, {0, 1.2, 0}}, {1 / 0.56, 0.44, 0, 0, 0, 0}},
        // In the x-y plane the perihelion is counted from the x axis, in the direction of motion.
        {{{0, 1, 0}, {-1.2, 0, 0}}, {1 / 0.56, 0.44, 0, 90, 0, 0}},
        {{{0, 1, 0}, {1.2, 0, 0}}, {1 / 0.56, 0.44, 180, 270, 0, 0}},
        {state_of(0.1, 0, 0, 40, -150), {1, 0.1, 0, 40, 0, 360 - 143.8807}},
        // Before it is normalised, lom is −400° and 400°.
        {state_of(0.1, 30, -100, 60, 150), {1, 0.1, 30, 320, -100, 143.8807}},
        {state_of(0.1, 30, 100, -60, -150), {1, 0.1, 30, 40, 100, 360 - 143.8807}},
    };
    for (const auto& [rv, expected] : cases) {
        SCOPED_TRACE(testing::Message() << expected.incl << " " << expected.lom);
        // The same orbit, twice as large and four times as fast.
        const Elements el = kepra(32, {rv.r * 2, rv.v * 4});
        EXPECT_NEAR(el.a, 2 * expected.a, 1e-14);
        EXPECT_NEAR(el.e, expected.e, 1e-14);
        EXPECT_NEAR(deg(el.incl), expected.incl, 1e-11);
        EXPECT_NEAR(deg(el.lom), expected.lom, 1e-11);
        EXPECT_NEAR(deg(el.stom), expected.stom, 1e-11);
        EXPECT_NEAR(deg(el.M), expected.M, 5e-3);
    }
}

TEST(Orbit, UnboundAndMasslessPairsGiveNonFiniteElements) {
    const Elements hyperbola = kepra(1, {{1, 0, 0}, {0, 2, 2}});
    EXPECT_DOUBLE_EQ(hyperbola.a, -1.0 / 6);
    EXPECT_DOUBLE_EQ(deg(hyperbola.incl), 45);
    EXPECT_TRUE(std::isnan(hyperbola.e) && std::isnan(hyperbola.lom) && std::isnan(hyperbola.M));
    // No number of added turns would bring this one into range.
    EXPECT_EQ(kepra(0, {{1, 0, 0}, {-1, 1, 0}}).M, -HUGE_VAL);
}

TEST(Calendar, JulianDaysOfKnownDates) {
    const struct {
        int year, month, day;
        double JD;
    } cases[] = {
        {2000, 1, 1, 2451544.5},  {2000, 2, 29, 2451603.5}, {2000, 3, 1, 2451604.5},
        {1900, 2, 29, 2415079.5}, {1900, 3, 1, 2415079.5},  {2000, 1, 0, 2451543.5},
        {2000, 0, 1, 2451513.5},  {2000, 13, 1, 2451910.5}, {1582, 10, 4, 2299149.5},
        {0, 1, 1, 1721059.5},     {-4712, 1, 1, 37.5},
    };
    for (const auto& [year, month, day, JD] : cases) EXPECT_EQ(jd(year, month, day), JD);
    EXPECT_EQ(jd(INT_MIN + 400, 1, 1) - jd(INT_MIN, 1, 1), 146097);  // a Gregorian cycle
}

TEST(Calendar, ObliquityOfKnownDays) {
    EXPECT_EQ(obliquity(2451545.0), j2000_obliquity);
    EXPECT_EQ(formatted("%.10f", obliquity(2451544.5)), "23.4392918447");
    EXPECT_EQ(formatted("%.10f", obliquity(0)), "24.1593473644");
}

}  // namespace
}  // namespace zorva
