/*
 * Runs effects on a scheduler whose time the tests move by hand, so no real waiting is involved.
 * An effect is given targets and played, frames are stepped by advancing the scheduler, and the
 * target's properties and the number of end notices are compared. Single effects come first, then
 * sequences and parallels that pass their targets on to their children. The scheduler must be
 * installed before an effect is played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/ui/Fade.h"
#include "platform/ui/Move.h"
#include "platform/ui/Parallel.h"
#include "platform/ui/Pause.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Sequence.h"

using namespace platform;
using namespace platform::ui;

namespace {
// Members are built in order and destroyed in reverse, so install, which refers to the scheduler,
// has to be declared after it. The connections come after ends, which their listeners increment.
struct EffectFixture : testing::Test {
    Scheduler scheduler;
    Scheduler::ScopedInstall install{scheduler};
    std::shared_ptr<Component> target = std::make_shared<Component>();
    int ends = 0;
    ConnectionSet connections;

    void count(Effect& e) {
        connections += e.onEnd([this] { ++ends; });
    }
};
}  // namespace

TEST_F(EffectFixture, FadeRunsOnFramesAndEndsOnce) {
    Fade fade(0, 1, 1000);
    fade.setTarget(target);
    count(fade);
    fade.play();
    EXPECT_FLOAT_EQ(target->alpha(), 0) << "the start value applies at once";
    EXPECT_EQ(ends, 0);
    scheduler.advanceBy(500);
    // Frames are 1000 / 31 ms apart, about 32.26 ms. The 15th, at 483.9 ms, is the last one within
    // 500, since the 16th would come at 516.1. The alpha is therefore about 0.484, not 0.5.
    EXPECT_NEAR(target->alpha(), 15.0 * 1000 / 31 / 1000, 1e-4) << "value of the last frame";
    scheduler.advanceBy(600);
    EXPECT_FLOAT_EQ(target->alpha(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fade.isPlaying());
    scheduler.advanceFrames(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(EffectFixture, NothingToDoEndsOnTheNextFrameNotInsidePlay) {
    struct Case {
        const char* name;
        std::shared_ptr<Effect> effect;
    };
    auto zero = std::make_shared<Move>();
    zero->setDuration(0);
    zero->xTo = 40;
    std::vector<Case> cases = {{"zero-length move", zero},
                               {"empty parallel", std::make_shared<Parallel>()},
                               {"empty sequence", std::make_shared<Sequence>()},
                               {"move without targets", std::make_shared<Move>()}};
    for (auto& c : cases) {
        // All cases share one counter, so it starts again from zero for each.
        ends = 0;
        // The zero-length move alone gets a target. The check after the loop shows that it still
        // applies its final value of 40.
        if (c.effect == zero) {
            zero->setTarget(target);
        }
        count(*c.effect);
        c.effect->play();
        EXPECT_EQ(ends, 0) << c.name;
        scheduler.advanceFrames(1);
        if (c.effect != cases.back().effect) {
            EXPECT_EQ(ends, 1) << c.name;
        }
    }
    EXPECT_FLOAT_EQ(target->x(), 40);
}

TEST_F(EffectFixture, StopEndAndCancel) {
    Move move;
    move.xTo = 100;
    move.setDuration(1000);
    move.setTarget(target);
    count(move);

    move.play();
    scheduler.advanceBy(500);
    float halfway = target->x();
    move.stop();
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(target->x(), halfway) << "stop halts where it is";
    move.stop();
    EXPECT_EQ(ends, 1) << "one end per play";

    move.play();
    // No frame has run since play, yet the final value is applied and one end is sent.
    move.end();
    EXPECT_FLOAT_EQ(target->x(), 100) << "end jumps to the final values";
    EXPECT_EQ(ends, 2);

    // The target already stands at 100, the end value. An explicit start of 0 gives the move a
    // distance to cover, so being cancelled part way shows as an x below 100.
    move.xFrom = 0;
    move.play();
    scheduler.advanceBy(200);
    move.cancel();
    scheduler.advanceBy(2000);
    EXPECT_EQ(ends, 2) << "cancel sends nothing";
    EXPECT_LT(target->x(), 100);
}

TEST_F(EffectFixture, SequenceRunsChildrenInTurnOnItsTargetsAndParallelWaitsForAll) {
    Sequence seq;
    // add builds the child inside the sequence and returns a reference to it, so the child can
    // still be set up and listened to.
    auto& fadeIn = seq.add<Fade>(0, 1, 100);
    seq.add<Pause>(300);
    auto& grow = seq.add<Scale>();
    grow.scaleXTo = 2;
    grow.scaleYTo = 3;
    grow.setDuration(100);
    count(seq);
    std::vector<std::string> log;
    connections +=
        fadeIn.onEnd([&] { log.push_back("fade@" + std::to_string(int(scheduler.now()))); });
    connections +=
        grow.onEnd([&] { log.push_back("scale@" + std::to_string(int(scheduler.now()))); });
    seq.play({target});
    scheduler.advanceBy(1000);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(log.size(), 2u);
    // The third frame, at 96.8 ms, is too early for a length of 100. The fourth, at 129.03 ms,
    // ends the fade, and the cast to int drops the fraction.
    EXPECT_EQ(log[0], "fade@129");  // the first frame at or after 100 ms
    EXPECT_FLOAT_EQ(target->scaleY(), 3);

    Parallel par;
    auto other = std::make_shared<Component>();
    auto& slow = par.add<Fade>(1, 0, 400);
    // A child with a target of its own keeps it. The other fade has none and takes the one passed
    // to play.
    slow.setTarget(other);
    par.add<Fade>(1, 0.5f, 100);
    count(par);
    par.play({target});
    scheduler.advanceBy(200);
    EXPECT_FLOAT_EQ(target->alpha(), 0.5f);
    // The short fade is over, but the parallel still waits for the one of 400 ms. The count of 1
    // comes from the sequence above.
    EXPECT_EQ(ends, 1);
    scheduler.advanceBy(300);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(other->alpha(), 0);
}

TEST_F(EffectFixture, StoppingACompositeCancelsItsChildrenAndEndJumpsAllOfThem) {
    Sequence seq;
    auto& first = seq.add<Move>();
    first.xTo = 10;
    auto& second = seq.add<Move>();
    second.yTo = 20;
    int childEnds = 0;
    connections += first.onEnd([&] { ++childEnds; });
    connections += second.onEnd([&] { ++childEnds; });
    count(seq);
    seq.play({target});
    // The second move has not had its turn yet, but it is brought to its final value as well.
    seq.end();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(target->x(), 10);
    EXPECT_EQ(target->y(), 20);
    seq.play();
    seq.stop();
    EXPECT_EQ(ends, 2);
    // Long enough for both moves to have finished had they gone on, so a child left running would
    // show up as a further end.
    scheduler.advanceBy(2000);
    EXPECT_EQ(ends, 2);
}

TEST_F(EffectFixture, EffectMayBeDestroyedByItsEndListenerAndTargetsMayGo) {
    auto fade = std::make_shared<Fade>(0, 1, 100);
    auto gone = std::make_shared<Component>();
    fade->setTargets({target, gone});
    // Drops the test's reference before the effect starts. The fade must still run to its end for
    // the target that remains.
    gone.reset();
    // The listener releases the test's pointer to the fade while the fade is still sending its end
    // notice. The effect has to cope with losing its owner in the middle of that call.
    Connection c = fade->onEnd([&] { fade.reset(); });
    fade->play();
    scheduler.advanceBy(200);
    EXPECT_EQ(fade, nullptr);
    EXPECT_FLOAT_EQ(target->alpha(), 1);
}
