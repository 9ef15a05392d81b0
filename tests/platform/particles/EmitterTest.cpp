/*
 * Steps an emitter by hand and checks what its particles do frame by frame. A step asks the
 * counter how many particles to create, takes them from the pool and initializes them, then runs
 * the actions on the living particles in the order added, and tells the display handler once the
 * dead are removed. New particles already go through the actions in their step of birth. The
 * fixture's random source gives fixed draws, so values can be worked out by hand, and several
 * tests set the counter to null after one step to follow a single particle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/particles/Age.h"
#include "platform/particles/Damping.h"
#include "platform/particles/Death.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifetimeInitializer.h"
#include "platform/particles/Move.h"
#include "platform/particles/PositionInitializer.h"
#include "platform/particles/RectContourZone.h"
#include "platform/particles/ScaleCurve.h"
#include "platform/particles/Spin.h"
#include "platform/particles/SteadyCounter.h"
#include "platform/particles/VelocityInitializer.h"
#include "support/ScriptedRandom.h"

using namespace platform;
using namespace platform::particles;

namespace {

// Records what a display handler hears, and the living particles' values after each step.
class RecordingHandler final : public DisplayHandler {
  public:
    void particleAdded(Emitter&, Particle& p) override {
        log.push_back("+" + std::to_string(p.slot()));
    }
    void particleRemoved(Emitter&, Particle& p) override {
        log.push_back("-" + std::to_string(p.slot()));
    }
    void particlesUpdated(Emitter& e) override {
        ++updates;
        shown.clear();
        // Copies are kept, so a test reads the values as they were after the step, whatever
        // becomes of the pooled particle.
        for (const Particle& p : e.particles()) {
            shown.push_back(p);
        }
    }
    std::vector<std::string> log;
    std::vector<Particle> shown;
    int updates = 0;
};

// Counts how often it is reached; to check that later actions skip a dead particle.
class CountingAction final : public Action {
  public:
    void update(Particle&) override { ++calls; }
    int calls = 0;
};

class EmitterTest : public testing::Test {
  protected:
    // An emitter with a fixed life for every particle and the actions of a still burst.
    Emitter& still(double rate, double life) {
        // A radius of 0 gives every particle the same life whatever the draw. Age comes before
        // Death so that a life used up in a step ends in that same step.
        emitter.setCounter(std::make_unique<SteadyCounter>(rate));
        emitter.addInitializer<LifetimeInitializer>(life, 0);
        emitter.addAction<Age>();
        emitter.addAction<Death>();
        emitter.setDisplayHandler(&handler);
        return emitter;
    }

    // Members are destroyed in reverse order, so the emitter goes first, while the handler it
    // informs, the pool that takes its particles back and the random source still exist.
    testsupport::ScriptedRandom random{{0.5}};
    ParticlePool pool{16};
    RecordingHandler handler;
    Emitter emitter{pool, random};
};

}  // namespace

TEST_F(EmitterTest, WithoutACounterNothingIsCreated) {
    emitter.setDisplayHandler(&handler);
    emitter.step();
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_EQ(handler.updates, 1);
}

TEST_F(EmitterTest, LivesCountInStepsStartingWithTheStepOfBirth) {
    struct Case {
        double life;
        int stepsShown;  // steps after which the particle is still there
    };
    // Each step takes 1 from the life, and a particle with 0 or less left is dead. Life 1.5 has
    // 0.5 left after the birth step and -0.5 after the next, so it is shown once; life 2 reaches
    // exactly 0 on the second step and is also shown once.
    for (Case c : {Case{-3, 0}, Case{0.5, 0}, Case{1, 0}, Case{1.5, 1}, Case{2, 1}, Case{5, 4},
                   Case{5.5, 5}}) {
        ParticlePool p{4};
        RecordingHandler h;
        Emitter e{p, random};
        e.setCounter(std::make_unique<SteadyCounter>(1));
        e.addInitializer<LifetimeInitializer>(c.life, 0);
        e.addAction<Age>();
        e.addAction<Death>();
        e.setDisplayHandler(&h);
        e.step();
        e.setCounter(nullptr);  // just the one particle
        int shown = 0;
        while (!e.particles().empty()) {
            ++shown;
            e.step();
        }
        EXPECT_EQ(shown, c.stepsShown) << "life " << c.life;
        EXPECT_EQ(h.log, (std::vector<std::string>{"+0", "-0"})) << "life " << c.life;
        EXPECT_EQ(p.inUse(), 0u);
    }
}

TEST_F(EmitterTest, AParticleThatDiesAtBirthIsNeverShown) {
    still(3, 1).step();
    // All births are announced before the first removal, and the removals come before
    // particlesUpdated, which is why shown is empty.
    EXPECT_EQ(handler.log, (std::vector<std::string>{"+0", "+1", "+2", "-0", "-1", "-2"}));
    EXPECT_TRUE(handler.shown.empty());
    EXPECT_EQ(emitter.particlesCreated(), 3u);
}

TEST_F(EmitterTest, ActionsAfterDeathAreSkipped) {
    still(1, 1);
    auto& after = emitter.addAction<CountingAction>();
    emitter.step();
    EXPECT_EQ(after.calls, 0);
    emitter.setCounter(std::make_unique<SteadyCounter>(1));
    emitter.addInitializer<LifetimeInitializer>(3, 0);  // later initializers win: life 3
    emitter.step();
    EXPECT_EQ(after.calls, 1);
}

TEST_F(EmitterTest, ScaleGrowsFirstThenShrinksOverTheLastOfTheLife) {
    // in 2, out 3, life 10: ages 1..9 with life left 9..1.
    emitter.setCounter(std::make_unique<SteadyCounter>(1));
    emitter.addInitializer<LifetimeInitializer>(10, 0);
    emitter.addAction<Age>();
    emitter.addAction<Death>();
    emitter.addAction<ScaleCurve>(2, 3);
    emitter.setDisplayHandler(&handler);
    // Ages 1 and 2 give 1/2 and 2/2. The shrink is the life left over 3, so it first shows at age
    // 8 with 2/3, then 1/3; the tenth step uses up the life.
    const double expected[] = {0.5, 1, 1, 1, 1, 1, 1, 2.0 / 3, 1.0 / 3};
    for (double scale : expected) {
        emitter.step();
        emitter.setCounter(nullptr);
        ASSERT_EQ(handler.shown.size(), 1u);
        EXPECT_NEAR(handler.shown[0].scale, scale, 1e-12) << "age " << handler.shown[0].age();
    }
    emitter.step();
    EXPECT_TRUE(emitter.particles().empty());
}

TEST_F(EmitterTest, ALongInMeansParticlesOnlyGrow) {
    // The burned-run stars: in 50, out 100, lives up to 35 frames grow by 1/50 a frame.
    emitter.setCounter(std::make_unique<SteadyCounter>(1));
    emitter.addInitializer<LifetimeInitializer>(35, 0);
    emitter.addAction<Age>();
    emitter.addAction<Death>();
    emitter.addAction<ScaleCurve>(50, 100);
    emitter.setDisplayHandler(&handler);
    // At age 34 only 1 of the life is left, yet the scale is 34/50 = 0.68: while the particle is
    // still growing, the shrink does not apply.
    for (int frame = 1; frame <= 34; ++frame) {
        emitter.step();
        emitter.setCounter(nullptr);
        ASSERT_EQ(handler.shown.size(), 1u);
        EXPECT_NEAR(handler.shown[0].scale, frame / 50.0, 1e-12);
    }
    emitter.step();
    EXPECT_TRUE(emitter.particles().empty());
}

TEST_F(EmitterTest, DampingComesBeforeTheMoveSoTheFlightIsBounded) {
    // Straight right at speed 10: every frame keeps 92 % of the speed, then moves.
    random = testsupport::ScriptedRandom({0.0, 1.0});
    emitter.setCounter(std::make_unique<SteadyCounter>(1));
    // A radius of 0 fixes the speed at 10 whatever is drawn, and draws of 0.0 and 1.0 both point
    // right, being the two ends of the full circle.
    emitter.addInitializer<VelocityInitializer>(10, 0);
    emitter.addInitializer<LifetimeInitializer>(1000, 0);
    emitter.addAction<Age>();
    emitter.addAction<Death>();
    emitter.addAction<Damping>(0.08);
    emitter.addAction<Move>();
    emitter.setDisplayHandler(&handler);
    emitter.step();
    emitter.setCounter(nullptr);
    // The first step moves 10 * 0.92 = 9.2, the second 9.2 * 0.92 = 8.464 more. The sum tends to
    // 9.2 / 0.08 = 115; moving before damping would tend to 10 / 0.08 = 125.
    EXPECT_NEAR(handler.shown[0].x, 9.2, 1e-9);
    emitter.step();
    EXPECT_NEAR(handler.shown[0].x, 9.2 + 8.464, 1e-9);
    for (int i = 0; i < 500; ++i) {
        emitter.step();
    }
    EXPECT_LT(handler.shown[0].x, 115);
    EXPECT_NEAR(handler.shown[0].x, 115, 1e-6);
    EXPECT_NEAR(handler.shown[0].y, 0, 1e-9);
}

TEST_F(EmitterTest, SpinAddsTheAngularVelocityEachStep) {
    emitter.setCounter(std::make_unique<SteadyCounter>(1));
    emitter.addInitializer<LifetimeInitializer>(10, 0);
    emitter.addAction<Age>();
    emitter.addAction<Spin>();
    emitter.setDisplayHandler(&handler);
    emitter.step();
    emitter.setCounter(nullptr);
    // Set after the birth step, so only the two steps below turn the particle: 2 * -7 = -14.
    emitter.particles().front()->angularVelocity = -7;
    emitter.step();
    emitter.step();
    EXPECT_EQ(handler.shown[0].rotation, -14);
}

TEST_F(EmitterTest, DrawsComeInAFixedOrderOnASeededStream) {
    // The counter's draw first, then each particle's initializers in the order added.
    SeededRandom seeded(2024);
    // Has the same seed as the emitter's source, so drawing from it in the expected order must
    // reproduce each value; one draw too many or too few shifts all that follow.
    SeededRandom replay(2024);
    auto zone = std::make_shared<RectContourZone>(0, 0, 240, 80);
    Emitter e{pool, seeded};
    e.setCounter(std::make_unique<SteadyCounter>(1.5));
    e.addInitializer<ImageInitializer>("clips/star_green");
    e.addInitializer<PositionInitializer>(zone);
    e.addInitializer<LifetimeInitializer>(5, 30);
    for (int step = 0; step < 5; ++step) {
        const std::size_t before = e.particlesCreated();
        e.step();
        // Rate 1.5 means one certain particle and a second when the draw is below 0.5.
        const int expectedCount = 1 + (replay.next() < 0.5 ? 1 : 0);
        ASSERT_EQ(e.particlesCreated() - before, static_cast<std::size_t>(expectedCount));
        std::vector<Particle> born;
        auto it = e.particles().begin();
        // New particles stand at the end of the list. Nothing here ages or kills, so the older
        // ones can be skipped by count.
        for (std::size_t i = 0; i < e.particles().size() - expectedCount; ++i) {
            ++it;
        }
        for (; it != e.particles().end(); ++it) {
            born.push_back(*it);
        }
        for (const Particle& p : born) {
            const Point at = zone->getLocation(replay);
            // A draw of 0.25 gives 5 + 30 * -0.5 = -10; a particle with a negative life stays in
            // the list because no Death action was added.
            const double life = 5 + 30 * (2 * replay.next() - 1);
            EXPECT_EQ(p.x, at.x);
            EXPECT_EQ(p.y, at.y);
            EXPECT_EQ(p.lifetime, life);
            EXPECT_EQ(*p.image, "clips/star_green");
        }
    }
}

TEST_F(EmitterTest, KillingAllRemovesLivingParticlesAndTellsTheHandler) {
    still(2, 100);
    emitter.step();
    emitter.step();
    ASSERT_EQ(emitter.particles().size(), 4u);
    handler.log.clear();
    emitter.killAllParticles();
    EXPECT_EQ(handler.log, (std::vector<std::string>{"-0", "-1", "-2", "-3"}));
    EXPECT_EQ(pool.inUse(), 0u);
}

TEST_F(EmitterTest, DestroyingAnEmitterGivesItsParticlesBack) {
    // Declared outside the block, as the emitter still reports to it while being destroyed: 3
    // added and 3 removed make the 6 entries.
    RecordingHandler h;
    {
        Emitter e{pool, random};
        e.setCounter(std::make_unique<SteadyCounter>(3));
        e.addInitializer<LifetimeInitializer>(100, 0);
        e.setDisplayHandler(&h);
        e.step();
        EXPECT_EQ(pool.inUse(), 3u);
    }
    EXPECT_EQ(pool.inUse(), 0u);
    EXPECT_EQ(h.log.size(), 6u);
}
