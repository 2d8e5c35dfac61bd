// Published results, reached through the real programs and the examples.

#include <cmath>

#include "common/failure.h"
#include "common/real.h"
#include "tests/sandbox.h"

namespace zorva {
namespace {

class Physics : public Sandbox {
protected:
    /// Integrates an example, its header changed by the sed script `edit`, into "out".
    void integrate(const std::string& example, const std::string& edit) {
        succeed("sed '" + edit + "' \"$EXAMPLES/" + example +
                "\" >in && zorval -file in out state");
    }

    /// Each body's distance from the ephemeris after ten years.
    std::vector<double> misses_in_km(int relmode) {
        integrate("solar-system.in", formatted("1s/.*/8 %d 0 1/", relmode));
        std::vector<double> misses;
        for (const auto& row :
             table_of(succeed(R"(refdiff "$EXAMPLES/solar-system-2010.txt" out)"))) {
            misses.push_back(row.at(2) / 1000);
        }
        return misses;
    }

    /// The longitude of the pericentre in "out", between −180° and 180°.
    double lom() { return std::remainder(table_of(succeed("kepra out")).at(0).at(4), 360); }
};

TEST_F(Physics, RelativityBringsThePlanetsWithinKilometresOfTheEphemeris) {
    // The Moon's 195 km are the tides and figures that point masses lack.
    EXPECT_THAT(misses_in_km(1),
                testing::Pointwise(testing::DoubleNear(0.5),
                                   {3.5, 3.7, 3.5, 3.8, 195.0, 4.5, 9.3, 3.4, 0.6, 0.3, 0.4}));
    EXPECT_NEAR(misses_in_km(0).at(1), 1822, 1);
}

// The osculating pericentre also swings within each orbit, so these runs last whole orbits.

TEST_F(Physics, MercurysPerihelionAdvances43ArcsecondsACentury) {
    const double sun = 2.95912208285591095e-4, mercury = 4.91254745145081187e-11;
    const double a = 0.38709893, e = 0.20563069, mu = sun + mercury;
    const double days = 40 * 2 * pi * std::sqrt(a * a * a / mu);
    for (const auto& [relmode, advance] : {std::pair{1, 42.98}, {0, 0.0}}) {
        write("in", formatted("8 %d 1 1  2 %.17g 0 0.5 0.5 1 0 173.14463268465693\n"
                              "0 0 0 0 0 0 %.17g\n%.17g 0 0 0 %.17g 0 %.17g\n",
                              relmode, days, sun, a * (1 - e),
                              std::sqrt(mu / a * (1 + e) / (1 - e)), mercury));
        succeed("zorval -file in out state");
        EXPECT_NEAR(lom() * 3600 * 36525 / days, advance, 0.01);
    }
}

TEST_F(Physics, HulseTaylorPeriastronAdvancesFourDegreesAYear) {
    const double days = 50 * 0.322997448918;
    integrate("hulse-taylor.in", formatted("2s/365.25/%.17g/", days));
    EXPECT_NEAR(lom() * 365.25 / days, 4.2266, 0.0002);
}

TEST_F(Physics, PythagoreanProblemEjectsTheLightestBodyFromABinary) {
    integrate("pythagorean.in", "1s/.*/8 0 0 1/");
    // As Szebehely and Peters found: into the first quadrant, leaving a very eccentric pair.
    const std::vector<double> lightest = table_of(read("out")).at(0);
    EXPECT_GT(std::min(lightest[0], lightest[1]), 5);
    const std::vector<double> pair = table_of(succeed("tail -n 2 out | kepra /dev/stdin")).at(0);
    EXPECT_NEAR(pair[1], 0.55, 0.01);
    EXPECT_NEAR(pair[2], 0.99, 0.005);
}

}  // namespace
}  // namespace zorva
