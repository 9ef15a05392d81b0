/*
 * Runs the star emitters frame by frame and checks the stars they release and the countdown that
 * ends the emission. Two display handlers act as observers: Tracker keeps a record of each
 * particle from birth to death, and BirthCheck tests it the moment it is added. A table holds the
 * expected ranges of each burst, so one test body covers them all. The last two tests watch the
 * duration and the counter, which is dropped when the duration falls to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "model/emitters/ComboEmitter.h"
#include "model/emitters/ErrorClickEmitter.h"
#include "model/emitters/OpenRectAreaEmitter.h"
#include "model/emitters/RevealEmitter.h"
#include "platform/particles/SteadyCounter.h"
#include "support/ScriptedRandom.h"

using namespace vellodrim;
using namespace platform::particles;

namespace {

// Follows every particle from birth to death through the display handler's notifications.
class Tracker final : public DisplayHandler {
  public:
    // Holds copies of the particle, not references, so a record stays valid after the particle has
    // died and its slot is taken by another.
    struct Track {
        Particle first;  // as shown after its first step
        Particle last;
        double startSpeed = 0;
        double maxScale = 0;
        bool shrank = false;
        bool moved = false;
        bool shown = false;
    };

    void particleAdded(Emitter&, Particle& p) override {
        Track t;
        t.startSpeed = std::hypot(p.velX, p.velY);
        // Both copies start with the state at birth, so a star that dies before any update still
        // has its lifetime and image on record.
        t.first = p;
        t.last = p;
        live[p.slot()] = t;
    }
    void particleRemoved(Emitter&, Particle& p) override {
        // The record moves to the finished list and its slot is freed for the next particle. A
        // removal without an earlier birth makes at() throw, which fails the test.
        done.push_back(live.at(p.slot()));
        live.erase(p.slot());
    }
    void particlesUpdated(Emitter& e) override {
        for (const Particle& p : e.particles()) {
            Track& t = live.at(p.slot());
            // The first update replaces the birth copy and compares nothing, so the change made by
            // the first step does not count as movement or shrinking.
            if (!t.shown) {
                t.first = p;
                t.shown = true;
            } else {
                t.shrank = t.shrank || p.scale < t.last.scale;
                t.moved = t.moved || p.x != t.last.x || p.y != t.last.y;
            }
            t.maxScale = std::max(t.maxScale, p.scale);
            // Written last, because the comparisons above need the state of the previous update.
            t.last = p;
        }
    }

    std::map<std::uint32_t, Track> live;
    std::vector<Track> done;
};

// One burst with the bounds its stars must keep. The speeds are lengths of the velocity at birth,
// and the lives are counted in steps and may be negative.
struct BurstCase {
    const char* name;
    std::function<std::unique_ptr<StarEmitter>(ParticlePool&, platform::Random&)> make;
    bool moves;
    double minSpeed, maxSpeed;
    double minLife, maxLife;
    double maxScale;
};

// True for a point on one of the four edges, within a tiny tolerance. For the rectangle 80, 160,
// 240, 80 the point 200, 240 is on the bottom edge and passes, while 200, 200 lies inside and
// fails.
bool onRectOutline(double x, double y, double left, double top, double w, double h) {
    const double eps = 1e-9;
    const bool inX = x >= left - eps && x <= left + w + eps;
    const bool inY = y >= top - eps && y <= top + h + eps;
    return (inX && (std::abs(y - top) < eps || std::abs(y - top - h) < eps)) ||
           (inY && (std::abs(x - left) < eps || std::abs(x - left - w) < eps));
}

// Each row gives a name, a factory, whether the stars move, and then the limits of speed, life and
// scale. The last limit is written 25.0 / 70 because integer division would make it 0.
const BurstCase BURSTS[] = {
    {"combo",
     [](ParticlePool& pool, platform::Random& r) {
         auto e = std::make_unique<ComboEmitter>(pool, r, nullptr, "clips/star_gold");
         e->point().setCentre({400, 400});
         e->point().setRadius(800.0 / 3);
         return e;
     },
     true, 6, 14, -20, 30, 0.6},
    {"error",
     [](ParticlePool& pool, platform::Random& r) {
         auto e = std::make_unique<ErrorClickEmitter>(pool, r, nullptr, "clips/star_red");
         e->point().setPoint({120, 200});
         return e;
     },
     true, 1, 5, -9, 15, 0.5},
    {"burned run",
     [](ParticlePool& pool, platform::Random& r) {
         auto e = std::make_unique<OpenRectAreaEmitter>(pool, r, nullptr, "clips/star_green");
         e->point().setRect(80, 160, 240, 80);
         return e;
     },
     false, 0, 0, -25, 35, 0.7},
    {"hint",
     [](ParticlePool& pool, platform::Random& r) {
         auto e = std::make_unique<RevealEmitter>(pool, r, nullptr, "clips/star_gold");
         e->point().setRect(80, 160, 160, 80);
         return e;
     },
     false, 0, 0, -15, 25, 25.0 / 70},
};

}  // namespace

TEST(StarEmitters, EachBurstGivesItsStarsTheirNumbers) {
    for (const BurstCase& c : BURSTS) {
        SCOPED_TRACE(c.name);
        platform::SeededRandom random(99);
        ParticlePool pool;
        // Declared before the emitter so that it outlives it, since the emitter keeps a bare
        // pointer to it.
        Tracker tracker;
        auto emitter = c.make(pool, random);
        emitter->setDisplayHandler(&tracker);
        emitter->setRate(40);
        // 100 frames at 40 stars each make the 4000 tracks expected below.
        for (int frame = 0; frame < 100; ++frame) {
            emitter->nextStep();
        }
        // The duration is 0 already and writing an equal value does nothing, so it is first raised
        // to 1; the write of 0 is then a real change and removes the counter.
        emitter->setDuration(1);
        emitter->setDuration(0);
        // 40 frames outlast the longest life in the table, 35, so no star is left alive.
        for (int frame = 0; frame < 40; ++frame) {
            emitter->nextStep();
        }
        ASSERT_TRUE(emitter->particles().empty()) << "every star dies within its longest life";
        ASSERT_EQ(tracker.done.size(), 4000u);

        int diedUnseen = 0;
        for (const Tracker::Track& t : tracker.done) {
            const Particle& p = t.first;
            ASSERT_GE(p.lifetime, c.minLife);
            ASSERT_LE(p.lifetime, c.maxLife);
            ASSERT_EQ(*p.image, emitter->currentIco());
            // These stars were added and removed within one step, so there is no shown state to
            // check, only their number.
            if (!t.shown) {
                ASSERT_LE(p.lifetime, 1) << "only a life of 1 or less dies unseen";
                ++diedUnseen;
                continue;
            }
            ASSERT_GT(p.lifetime, 1);
            ASSERT_LE(std::abs(p.angularVelocity), 10);
            ASSERT_FALSE(t.shrank) << "stars only grow";
            ASSERT_LE(t.maxScale, c.maxScale + 1e-12);
            if (c.moves) {
                ASSERT_GE(t.startSpeed, c.minSpeed - 1e-9);
                ASSERT_LE(t.startSpeed, c.maxSpeed + 1e-9);
                const double flown = std::hypot(t.last.x - t.first.x, t.last.y - t.first.y);
                // The bound holds only if stars slow down: at constant speed a combo star that
                // lives nearly 30 steps would fly well over 20 times its start speed.
                ASSERT_LT(flown, 11.5 * t.startSpeed);
            } else {
                ASSERT_EQ(t.startSpeed, 0);
                ASSERT_FALSE(t.moved);
            }
        }
        // The share of lives of 1 or less: (1 - min) / (max - min), 40 to 43 % by burst.
        const double expectedUnseen = (1 - c.minLife) / (c.maxLife - c.minLife);
        // For the combo burst this is (1 + 20) / (30 + 20) = 0.42, about 1680 of the 4000 stars.
        // The margin allows 100 stars either way, and the fixed seed makes the count repeat from
        // run to run.
        EXPECT_NEAR(diedUnseen / 4000.0, expectedUnseen, 0.025);
    }
}

// Checks every particle as it is born, before its first move.
class BirthCheck final : public DisplayHandler {
  public:
    explicit BirthCheck(std::function<void(const Particle&)> check) : check_(std::move(check)) {}
    void particleAdded(Emitter&, Particle& p) override { check_(p); }
    void particleRemoved(Emitter&, Particle&) override {}
    void particlesUpdated(Emitter&) override {}

  private:
    std::function<void(const Particle&)> check_;
};

TEST(StarEmitters, StarsAreBornOnTheirZone) {
    // A failed ASSERT leaves only this lambda, so the emitter goes on and later stars are still
    // checked.
    BirthCheck onRun([](const Particle& p) {
        ASSERT_TRUE(onRectOutline(p.x, p.y, 80, 160, 240, 80)) << p.x << ", " << p.y;
    });
    BirthCheck onCircle(
        [](const Particle& p) { ASSERT_NEAR(std::hypot(p.x - 400, p.y - 400), 100, 1e-9); });
    BirthCheck atPoint([](const Particle& p) {
        ASSERT_EQ(p.x, 120);
        ASSERT_EQ(p.y, 200);
    });
    platform::SeededRandom random(5);
    ParticlePool pool;
    OpenRectAreaEmitter run(pool, random, nullptr, "clips/star_green");
    run.point().setRect(80, 160, 240, 80);
    ComboEmitter combo(pool, random, nullptr, "clips/star_gold");
    combo.point().setCentre({400, 400});
    combo.point().setRadius(100);
    ErrorClickEmitter error(pool, random, nullptr, "clips/star_red");
    error.point().setPoint({120, 200});
    // The three observers are declared above the emitters and so are destroyed after them.
    run.setDisplayHandler(&onRun);
    combo.setDisplayHandler(&onCircle);
    error.setDisplayHandler(&atPoint);
    // The list type is spelled out because pointers to three different classes have no common type
    // to deduce. The emitters share the pool and the random source, yet each counts its own
    // births, 10 frames of 30.
    for (StarEmitter* e : std::initializer_list<StarEmitter*>{&run, &combo, &error}) {
        e->setRate(30);
        for (int frame = 0; frame < 10; ++frame) {
            e->nextStep();
        }
        EXPECT_EQ(e->particlesCreated(), 300u);
    }
}

TEST(StarEmitters, DurationCountsDownAndItsEndStopsTheEmission) {
    testsupport::ScriptedRandom random;
    ParticlePool pool;
    RevealEmitter emitter(pool, random, nullptr, "clips/star_gold");
    emitter.point().setRect(0, 0, 160, 80);
    emitter.nextStep();
    EXPECT_EQ(emitter.particlesCreated(), 0u) << "no clock, no stars";

    emitter.setRate(24);
    emitter.setDuration(4);
    // A plain nextStep emits but leaves the duration alone; only stepWithDuration counts it down.
    emitter.nextStep();
    EXPECT_EQ(emitter.particlesCreated(), 24u);
    for (int tick = 1; tick <= 4; ++tick) {
        // Read before the tick, so the values seen are 4, 3, 2 and 1, and the fourth tick reaches
        // 0 and drops the counter.
        EXPECT_EQ(emitter.duration(), 5 - tick);
        emitter.stepWithDuration();
    }
    EXPECT_EQ(emitter.duration(), 0);
    EXPECT_EQ(emitter.counter(), nullptr);
    emitter.nextStep();
    EXPECT_EQ(emitter.particlesCreated(), 24u);
    emitter.stepWithDuration();
    EXPECT_EQ(emitter.duration(), 0) << "never below 0";
}

TEST(StarEmitters, DurationWritesFollowTheirRules) {
    testsupport::ScriptedRandom random;
    ParticlePool pool;
    ErrorClickEmitter emitter(pool, random, nullptr, "clips/star_red");
    emitter.setRate(20);
    // Bounded to 0, which is the value already held, so the counter from setRate survives.
    emitter.setDuration(-3);
    EXPECT_EQ(emitter.duration(), 0);
    EXPECT_NE(emitter.counter(), nullptr) << "writing the value it already has does nothing";
    emitter.setDuration(4);
    Counter* clock = emitter.counter();
    // An equal value must not replace the counter, so the pointer taken before is still the
    // current one.
    emitter.setDuration(4);
    EXPECT_EQ(emitter.counter(), clock);
    // Also bounded to 0, but this time it is a change from 4, so the emission stops.
    emitter.setDuration(-1);
    EXPECT_EQ(emitter.duration(), 0);
    EXPECT_EQ(emitter.counter(), nullptr);
}
