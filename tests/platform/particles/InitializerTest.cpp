/*
 * Runs single initializers on a particle with scripted draws, so that each result can be worked
 * out by hand, and checks the spread of speeds over many seeded draws. The number of draws is
 * checked as well, because initializers that share one random stream would shift each other's
 * values if one of them drew more or less often.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/particles/AngularVelocityInitializer.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifetimeInitializer.h"
#include "platform/particles/PointZone.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/RotationInitializer.h"
#include "platform/particles/VelocityInitializer.h"
#include "support/ScriptedRandom.h"

using namespace platform;
using namespace platform::particles;

TEST(Initializers, RangesAreCentrePlusOrMinusRadiusAndFillTheirField) {
    struct Case {
        const char* name;
        double u;
        double expected;
    };
    // Life 5 +- 30 (-25 to 35), angular velocity 0 +- 10, rotation 0 +- 180.
    for (const Case& c : {Case{"life", 0.0, -25}, Case{"life", 0.5, 5}, Case{"life", 0.99, 34.4},
                          Case{"spin", 0.0, -10}, Case{"spin", 0.75, 5},
                          Case{"rotation", 0.0, -180}, Case{"rotation", 0.25, -90}}) {
        // The draw u maps to centre + radius * (2u - 1), so 0.5 gives the centre and 0.99 gives 5
        // + 30 * 0.98 = 34.4.
        testsupport::ScriptedRandom random({c.u});
        Particle p;
        const std::string name = c.name;
        if (name == "life") {
            LifetimeInitializer(5, 30).initialize(p, random);
            EXPECT_NEAR(p.lifetime, c.expected, 1e-9);
            EXPECT_EQ(p.life, p.lifetime) << "the life left starts full";
        } else if (name == "spin") {
            AngularVelocityInitializer(0, 10).initialize(p, random);
            EXPECT_NEAR(p.angularVelocity, c.expected, 1e-9);
        } else {
            RotationInitializer(0, 180).initialize(p, random);
            EXPECT_NEAR(p.rotation, c.expected, 1e-9);
        }
        EXPECT_EQ(random.draws(), 1u) << name;
    }
}

TEST(Initializers, ImageAndPositionComeFromTheirSources) {
    testsupport::ScriptedRandom random;
    Particle p;
    ImageInitializer image("clips/star_gold");
    image.initialize(p, random);
    ASSERT_NE(p.image, nullptr);
    EXPECT_EQ(*p.image, "clips/star_gold");

    auto zone = std::make_shared<PointZone>(Point{3, 4});
    // The initializer shares the zone and asks it for a point during initialize, so the particle
    // lands on 30, 40 and not on 3, 4.
    PositionInitializer position(zone);
    zone->setPoint({30, 40});  // the owner moves the zone after building the initializer
    position.initialize(p, random);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
}

TEST(VelocityInitializer, DirectionThenSpeedFromTheTopHeavyRange) {
    // Direction 0.25 of the circle (straight down in screen space), speed u = 0.25:
    // (10 - 4) + 2 * 4 * sqrt(0.25) = 10.
    testsupport::ScriptedRandom random({0.25, 0.25});
    Particle p;
    VelocityInitializer(10, 4).initialize(p, random);
    // Compared with a tolerance, as the cosine of a quarter turn does not come out as exactly 0 in
    // floating point.
    EXPECT_NEAR(p.velX, 0, 1e-9);
    EXPECT_NEAR(p.velY, 10, 1e-9);
    EXPECT_EQ(random.draws(), 2u);
}

TEST(VelocityInitializer, SpeedsStayInRangeAndFavourTheTop) {
    SeededRandom random(5);
    VelocityInitializer velocity(3, 2);  // 1 to 5 pixels per frame
    double sum = 0;
    int upperHalf = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        Particle p;
        velocity.initialize(p, random);
        const double speed = std::hypot(p.velX, p.velY);
        // The small slack covers rounding when the speed is rebuilt from its two components.
        ASSERT_GE(speed, 1 - 1e-9);
        ASSERT_LE(speed, 5 + 1e-9);
        sum += speed;
        upperHalf += speed > 3 ? 1 : 0;
    }
    // Mean (c - v) + 2v * E[sqrt u] = c + v / 3; three quarters land above the centre.
    EXPECT_NEAR(sum / draws, 3 + 2.0 / 3, 0.03);
    // The speed is 1 + 4 * sqrt(u), which exceeds 3 when u is above 0.25, so for 75 % of the
    // draws. The fixed seed makes the measured share repeat from run to run.
    EXPECT_NEAR(upperHalf / double(draws), 0.75, 0.015);
}
