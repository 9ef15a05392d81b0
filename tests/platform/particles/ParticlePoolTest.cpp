/*
 * Checks that the pool reuses particles and grows without disturbing those in use. Particles are
 * handed out as raw pointers into storage that the pool owns, and go back through release or
 * through the emitter that took them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/particles/Age.h"
#include "platform/particles/Death.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/LifetimeInitializer.h"
#include "platform/particles/ParticlePool.h"
#include "platform/particles/SteadyCounter.h"
#include "support/ScriptedRandom.h"

using namespace platform;
using namespace platform::particles;

TEST(ParticlePool, ReleasedParticlesAreHandedOutAgainAsNew) {
    ParticlePool pool(4);
    Particle* a = pool.acquire();
    a->x = 99;
    a->dead = true;
    pool.release(a);
    Particle* b = pool.acquire();
    EXPECT_EQ(b, a);
    // Values written before release do not survive into the next acquire.
    EXPECT_EQ(b->x, 0);
    EXPECT_FALSE(b->dead);
    EXPECT_EQ(b->scale, 1);
    EXPECT_EQ(pool.inUse(), 1u);
}

TEST(ParticlePool, GrowsByABlockOnlyWhenFullAndNeverMovesParticles) {
    ParticlePool pool(4);
    std::vector<Particle*> taken;
    std::set<std::uint32_t> slots;
    for (int i = 0; i < 6; ++i) {
        taken.push_back(pool.acquire());
        taken.back()->x = i;
        slots.insert(taken.back()->slot());
    }
    // Six particles do not fit in a block of 4, so one more block is added; the pointers taken
    // earlier stay valid.
    EXPECT_EQ(pool.capacity(), 8u);
    EXPECT_EQ(slots.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(taken[i]->x, i);
    }
}

TEST(ParticlePool, BurstAfterBurstReusesTheSameStorage) {
    testsupport::ScriptedRandom random;
    ParticlePool pool(64);
    for (int burst = 0; burst < 50; ++burst) {
        Emitter e{pool, random};
        e.setCounter(std::make_unique<SteadyCounter>(5));
        e.addInitializer<LifetimeInitializer>(10, 0);
        e.addAction<Age>();
        e.addAction<Death>();
        for (int frame = 0; frame < 20; ++frame) {
            e.step();
            // A particle of life 10 is gone at its tenth step, so after a step at most 9 births of
            // 5 remain: 45. Even with 5 newborns on top, 50 fit in the 64 slots.
            ASSERT_LE(e.particles().size(), 45u);
        }
        e.killAllParticles();
        ASSERT_EQ(pool.inUse(), 0u);
    }
    EXPECT_EQ(pool.capacity(), 64u);
}
