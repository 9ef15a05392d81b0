/*
 * Checks the zones that choose where a particle starts: the outline of a rectangle, the outline of
 * a circle and a single point. Scripted draws tie a given random number to an exact location, and
 * seeded runs check that many draws stay on the outline and spread evenly along it. The draw
 * counts matter too, since zones share the caller's random stream.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/particles/CircleContourZone.h"
#include "platform/particles/PointZone.h"
#include "platform/particles/RectContourZone.h"
#include "support/ScriptedRandom.h"

using namespace platform;
using namespace platform::particles;

TEST(RectContourZone, WalksTheOutlineClockwiseFromTheTopLeft) {
    // 300 x 100 at (10, 20): outline 800, top 0-300, right 300-400, bottom 400-700, left 700-800.
    struct Case {
        double u;
        Point expected;
    };
    // The draw times the outline length is the distance walked. For 0.4375 that is 350, which is
    // 50 past the corner at 300, so the point lies 50 down the right side at y 70. For 0.999999 it
    // is 799.9992, just 0.0008 below the start.
    const Case cases[] = {
        {0.0, {10, 20}},     {0.25, {210, 20}},  {0.375, {310, 20}},
        {0.4375, {310, 70}}, {0.5, {310, 120}},  {0.625, {210, 120}},
        {0.875, {10, 120}},  {0.9375, {10, 70}}, {0.999999, {10, 20.0008}},
    };
    for (const Case& c : cases) {
        testsupport::ScriptedRandom random({c.u});
        const Point p = RectContourZone(10, 20, 300, 100).getLocation(random);
        EXPECT_NEAR(p.x, c.expected.x, 1e-6) << "u " << c.u;
        EXPECT_NEAR(p.y, c.expected.y, 1e-6) << "u " << c.u;
        EXPECT_EQ(random.draws(), 1u);
    }
}

TEST(RectContourZone, EveryDrawLiesOnTheOutlineAndSidesGetTheirShare) {
    SeededRandom random(3);
    const RectContourZone zone(40, 80, 240, 80);
    std::array<int, 4> sides{};  // top, right, bottom, left
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const Point p = zone.getLocation(random);
        // The coordinate across a side is compared exactly, so the zone must return the edge value
        // itself; only the position along the side may vary.
        const bool onTopOrBottom = (p.y == 80 || p.y == 160) && p.x >= 40 && p.x <= 280;
        const bool onLeftOrRight = (p.x == 40 || p.x == 280) && p.y >= 80 && p.y <= 160;
        ASSERT_TRUE(onTopOrBottom || onLeftOrRight) << p.x << ", " << p.y;
        // A corner lies on two sides. The chain counts it once, for the first side that matches,
        // so the four counts add up to the number of draws.
        if (p.y == 80) {
            ++sides[0];
        } else if (p.x == 280) {
            ++sides[1];
        } else if (p.y == 160) {
            ++sides[2];
        } else {
            ++sides[3];
        }
    }
    // Long sides carry 240 / 640 of the outline each, short sides 80 / 640.
    EXPECT_NEAR(sides[0] / double(draws), 0.375, 0.01);
    EXPECT_NEAR(sides[1] / double(draws), 0.125, 0.01);
    EXPECT_NEAR(sides[2] / double(draws), 0.375, 0.01);
    EXPECT_NEAR(sides[3] / double(draws), 0.125, 0.01);
}

TEST(RectContourZone, NegativeSizesDescribeTheSameRectangle) {
    // A negative size moves the corner back: 100 - 60 = 40 and 50 - 20 = 30, with both sizes
    // turned positive.
    const RectContourZone zone(100, 50, -60, -20);
    EXPECT_EQ(zone.x(), 40);
    EXPECT_EQ(zone.y(), 30);
    EXPECT_EQ(zone.width(), 60);
    EXPECT_EQ(zone.height(), 20);
}

TEST(RectContourZone, AnEmptyRectangleGivesItsCorner) {
    // An outline of length 0 has no side to walk along, so a draw well away from 0 must still end
    // at the corner.
    testsupport::ScriptedRandom random({0.7});
    EXPECT_EQ(RectContourZone(5, 6, 0, 0).getLocation(random), (Point{5, 6}));
}

TEST(CircleContourZone, EveryDrawLiesOnTheCircleAtEveryAngle) {
    SeededRandom random(11);
    const CircleContourZone zone({400, 400}, 800.0 / 3);
    std::array<int, 4> quadrants{};
    for (int i = 0; i < 4000; ++i) {
        const Point p = zone.getLocation(random);
        ASSERT_NEAR(std::hypot(p.x - 400, p.y - 400), 800.0 / 3, 1e-9);
        // The index adds 1 for left of the centre and 2 for above it, so (300, 500) counts in
        // quadrant 1.
        ++quadrants[(p.x >= 400 ? 0 : 1) + (p.y >= 400 ? 0 : 2)];
    }
    for (int count : quadrants) {
        // For 4000 even draws the standard deviation of one quadrant is about 27, so 120 leaves
        // more than four of them.
        EXPECT_NEAR(count, 1000, 120);
    }
}

TEST(CircleContourZone, AngleFollowsTheDraw) {
    // A quarter of a turn: the cosine is 0, which leaves x at 10, and the sine is 1, which adds
    // the radius to y.
    testsupport::ScriptedRandom random({0.25});
    const Point p = CircleContourZone({10, 10}, 5).getLocation(random);
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 15, 1e-9);
}

TEST(PointZone, AlwaysGivesItsPointAndDrawsNothing) {
    testsupport::ScriptedRandom random;
    PointZone zone({12, 34});
    EXPECT_EQ(zone.getLocation(random), (Point{12, 34}));
    zone.setPoint({1, 2});
    EXPECT_EQ(zone.getLocation(random), (Point{1, 2}));
    EXPECT_EQ(random.draws(), 0u);
}
