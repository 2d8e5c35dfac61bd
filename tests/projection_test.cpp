/*
 * Checks how world coordinates become pixels of a 640 by 480 screen, first for single points, then
 * for segments that reach far outside it, then for shapes that yield nothing or collapse at the
 * edge. Expected pixels are exact integers, so a change in rounding or in the cutting limits shows
 * here.
 */
#include "viewers/projection.h"

#include <gtest/gtest.h>

namespace zorva {

// GoogleTest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace.
void PrintTo(const Pixel& pixel, std::ostream* out) { *out << pixel.x << "," << pixel.y; }

namespace {

constexpr WorldWindow unit_window{-1, -1, 1, 1};

TEST(Projection, PointsLandOnTheirPixels) {
    const struct {
        WorldWindow window;
        PlanePoint point;
        Pixel pixel;
    } cases[] = {
        {unit_window, {0, 0}, {320, 240}},
        {unit_window, {-1, -1}, {80, 480}},
        {unit_window, {1, 1}, {560, 0}},
        {{1, 1, -1, -1}, {1, 0.5}, {80, 360}},  // mirrored
        {{10, 0, 14, 1}, {13, 0.25}, {440, 360}},
        {unit_window, {-321.2 / 240, 0}, {0, 240}},  // −0.7 is truncated toward zero
        {unit_window, {-321.6 / 240, 0}, {-1, 240}},
        {unit_window, {415, -415}, {99920, 99839}},  // within reach, so not cut
    };
    for (const auto& [window, point, pixel] : cases) {
        // A segment of no length gives the pixel of one point twice. The window fills the square
        // from column 80 to 560, each axis with its own scale: x = 13 in 10 to 14 lands on 80 +
        // 3/4 · 480 = 440.
        EXPECT_EQ(Projection(window, 640, 480).segment(point, point), (PixelPair{pixel, pixel}));
    }
}

TEST(Projection, FarSegmentsAreCutToTheirVisiblePart) {
    const struct {
        WorldWindow window;
        PlanePoint from, to;
        PixelPair visible;
    } cases[] = {
        {unit_window, {0, 0}, {2e7, 1e7}, {{320, 240}, {642, 79}}},
        {unit_window, {-1e308, -5e307}, {0, 0}, {{-1, 401}, {320, 240}}},
        {unit_window, {0.5, 0}, {0.5, HUGE_VAL}, {{440, 240}, {440, -2}}},
        {unit_window, {-1e300, 0.5}, {1e300, 0.5}, {{-1, 120}, {642, 120}}},
        // Through the world's origin, which is not the middle of the screen.
        {{0, -1, 2, 1}, {-1e300, -1e300}, {1e300, 1e300}, {{-1, 322}, {322, -2}}},
        {{1, 1, -1, -1}, {0, 0}, {2e7, 1e7}, {{320, 240}, {-1, 401}}},
    };
    for (const auto& [window, from, to, visible] : cases) {
        // The cut must keep the slope: from (320, 240) a line rising 1 in 2 reaches column 642
        // after 322 columns, 161 rows higher, at 79.
        const auto ends = Projection(window, 640, 480).segment(from, to);
        ASSERT_TRUE(ends.has_value());
        EXPECT_EQ(ends->a, visible.a);
        EXPECT_EQ(ends->b, visible.b);
    }
}

TEST(Projection, WhatCannotBeSeenIsNotDrawn) {
    const Projection projection(unit_window, 640, 480);
    EXPECT_FALSE(projection.segment({1e9, 0}, {2e9, 0}));
    EXPECT_FALSE(projection.segment({-1e9, 0}, {0, 1e9}));  // passes a corner
    EXPECT_FALSE(projection.segment({0, 0}, {NAN, 0}));
    EXPECT_FALSE(projection.square({0, NAN}, 1));
    // Unlike a far segment, a far square is kept, squeezed to no width at column 640, just past
    // the last visible one.
    EXPECT_EQ(projection.square({1e300, 0}, 1), (PixelPair{{640, 239}, {640, 241}}));
}

}  // namespace
}  // namespace zorva
