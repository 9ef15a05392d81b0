/*
 * Checks how a clip moves through its frames, by the scheduler, by hand or by a direct jump, and
 * when a new frame makes the stage ask for a redraw. Time moves only when a test advances the
 * installed scheduler, so frame numbers can be compared exactly. The redraw tests first draw
 * through renderStage into a recording canvas, which clears the stage's request, then change a
 * clip and ask the stage what it now needs. Without that first draw, the request left from
 * building the tree would hide the one under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Scheduler.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"
#include "platform/ui/Stage.h"

using namespace platform;
using namespace platform::ui;

namespace {
struct MovieClipFixture : testing::Test {
    Scheduler scheduler;
    // Members are built from top to bottom and destroyed in reverse, so each install ends before
    // the object it installed goes away.
    Scheduler::ScopedInstall install{scheduler};
    FallbackAssetMetrics assets;
    AssetMetrics::ScopedInstall installAssets{assets};
    void SetUp() override {
        // Frames count from 1 while image ids count from 00, so frame 1 is clips/magic/00 and
        // frame 4 is clips/magic/03. Only the first image is given a size here, and the clip's
        // width of 200 comes from it.
        assets.setClipFrameCount("clips/magic", 4);
        assets.setImageSize("clips/magic/00", 200, 150);
    }
};
}  // namespace

TEST_F(MovieClipFixture, PlaysOnTheSchedulersFramesAndLoops) {
    MovieClip clip("clips/magic");
    EXPECT_EQ(clip.totalFrames(), 4);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.currentFrameId(), "clips/magic/00");
    EXPECT_FLOAT_EQ(clip.width(), 200);
    scheduler.advanceFrames(3);
    EXPECT_EQ(clip.currentFrame(), 4);
    // The clip already shows 4 of 4, so one more frame wraps it round to 1.
    scheduler.advanceFrames(1);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.setLoop(false);
    // From frame 1 the last is reached after three advances. The other seven leave it there, and
    // the clip has stopped playing by itself.
    scheduler.advanceFrames(10);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(MovieClipFixture, StopGotoAndExplicitFrames) {
    MovieClip clip("clips/magic", 2);
    EXPECT_EQ(clip.totalFrames(), 2) << "the count given wins";
    clip.gotoAndStop(2);
    scheduler.advanceFrames(5);
    EXPECT_EQ(clip.currentFrame(), 2);
    // A number past the end leaves the clip on a valid frame, here 2 of 2.
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.gotoAndPlay(1);
    scheduler.advanceFrames(1);
    EXPECT_EQ(clip.currentFrame(), 2);

    MovieClip listed(std::vector<std::string>{"images/ui/a", "images/ui/b"});
    listed.gotoAndStop(2);
    EXPECT_EQ(listed.currentFrameId(), "images/ui/b");

    MovieClip still("clips/star_gold");  // no frames: the picture itself
    EXPECT_EQ(still.totalFrames(), 1);
    EXPECT_EQ(still.currentFrameId(), "clips/star_gold");
}

TEST_F(MovieClipFixture, ManualSteppingStepsItsManualChildClips) {
    auto parent = std::make_shared<MovieClip>("clips/magic");
    // With manual stepping on, the scheduler no longer moves a clip. Parent and child each need
    // the flag, or the three frames below would move them.
    parent->setManualStepping(true);
    auto& child = parent->add<MovieClip>("clips/magic");
    child.setManualStepping(true);
    scheduler.advanceFrames(3);
    EXPECT_EQ(parent->currentFrame(), 1);
    parent->step();
    parent->step();
    EXPECT_EQ(parent->currentFrame(), 3);
    EXPECT_EQ(child.currentFrame(), 3);
    child.gotoAndStop(1);  // a stopped child stays where it is
    // The parent goes from 3 to 4 while the child holds 1. The canvas below therefore gets image
    // 03 and then, the child being drawn after its parent, image 00.
    parent->step();
    EXPECT_EQ(child.currentFrame(), 1);

    Stage stage;
    stage.content().addChild(parent);
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    EXPECT_EQ(canvas.images(), (std::vector<std::string>{"clips/magic/03", "clips/magic/00"}));
}

namespace {
// The stage's answer after `change`, from a stage just drawn with two clips placed on it: one
// at (40, 300) 88 x 88 in a parent scaled by 2 at (0, 10), the other at (300, 700) 88 x 88.
struct RedrawCase {
    const char* what;
    // Runs after the first draw. It may validate the stage and mark it drawn itself, when only the
    // last part of the change is to be judged.
    std::function<void(MovieClip& scaled, MovieClip& plain, Component& parent)> change;
    bool redraw;
    // The clips the stage names as all that changed ("scaled", "plain", both in the order
    // they asked), or null when something else changed too.
    const char* ownDrawings;
};
}  // namespace

TEST_F(MovieClipFixture, AClipsNewFrameAsksForARedrawOnlyWhereItShows) {
    // In stage coordinates the scaled clip covers (80, 610) to (256, 786): 40 * 2 and 300 * 2 +
    // 10, with sides of 88 * 2 = 176. The plain clip starts at x 300, so the two do not overlap as
    // placed.
    const std::vector<RedrawCase> cases = {
        {"a step that keeps the frame: a stopped clip",
         [](MovieClip& s, MovieClip&, Component&) {
             s.stop();
             s.step();
         },
         false, ""},
        {"going to the frame already shown",
         [](MovieClip& s, MovieClip& p, Component&) {
             s.gotoAndStop(1);
             p.gotoAndPlay(1);
         },
         false, ""},
        {"a clip that does not loop, stepping at its last frame",
         [](MovieClip& s, MovieClip&, Component&) {
             s.setLoop(false);
             s.gotoAndStop(4);
             Stage* stage = s.stage();
             // Going to frame 4 asked for a redraw of its own. This clears it, so only the step at
             // the last frame counts.
             stage->markDrawn();
             s.play();
             s.step();
         },
         false, ""},
        {"the plain clip's next frame", [](MovieClip&, MovieClip& p, Component&) { p.nextFrame(); },
         true, "plain"},
        {"the scaled clip's next frame",
         [](MovieClip& s, MovieClip&, Component&) { s.nextFrame(); }, true, "scaled"},
        {"both clips",
         [](MovieClip& s, MovieClip& p, Component&) {
             // The scaled clip asks first although the plain one was added to the stage content
             // earlier, so the names follow the requests and not the tree.
             s.nextFrame();
             p.nextFrame();
         },
         true, "scaled plain"},
        {"a new frame and a move",
         [](MovieClip& s, MovieClip& p, Component&) {
             p.nextFrame();
             // A move is more than a new drawing in the same place, so the stage can no longer say
             // that only the clips' own drawings changed.
             s.move(41, 300);
         },
         true, nullptr},
        {"the frame changes of a clip off the stage: nothing",
         [](MovieClip& s, MovieClip&, Component& parent) {
             Stage* stage = s.stage();
             // The clip's top edge goes to 900 + 300 * 2 = 1500, below the stage. The move asks
             // for a redraw too, so it is validated and marked drawn before the frame changes.
             parent.move(0, 900);
             stage->validate();
             stage->markDrawn();
             s.nextFrame();
         },
         false, ""},
        {"the frame changes of a clip in a hidden or transparent branch: nothing",
         [](MovieClip& s, MovieClip& p, Component& parent) {
             Stage* stage = s.stage();
             parent.setVisible(false);
             p.setAlpha(0);
             // Hiding the parent covers the scaled clip and alpha 0 the plain one. Both changes
             // are settled here, so that the two new frames are all that is left to judge.
             stage->validate();
             stage->markDrawn();
             s.nextFrame();
             p.nextFrame();
         },
         false, ""},
        {"a whole redraw asked for, then a clip's next frame",
         [](MovieClip&, MovieClip& p, Component&) {
             p.stage()->requestRedraw();
             p.nextFrame();
         },
         true, nullptr},
        {"a clip's next frame, then the clip leaves the stage: no longer named",
         [](MovieClip&, MovieClip& p, Component&) {
             p.nextFrame();
             p.parent()->removeChild(p);
         },
         true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;
        auto parent = std::make_shared<Component>();
        parent->move(0, 10);
        parent->setScale(2);
        auto& scaled = parent->add<MovieClip>("clips/magic");
        scaled.setManualStepping(true);
        scaled.move(40, 300);
        scaled.setSize(88, 88);
        auto& plain = stage.content().add<MovieClip>("clips/magic");
        plain.setManualStepping(true);
        plain.move(300, 700);
        plain.setSize(88, 88);
        stage.content().addChild(parent);
        RecordingCanvas canvas;
        renderStage(stage, canvas);
        ASSERT_FALSE(stage.needsRedraw());

        c.change(scaled, plain, *parent);
        EXPECT_EQ(stage.needsRedraw(), c.redraw);
        // Null stands for a wider change. A case that needs no redraw still expects true here,
        // because a stage on which nothing changed also answers that only own drawings did.
        EXPECT_EQ(stage.onlyOwnDrawingsChanged(), c.ownDrawings != nullptr);
        if (c.ownDrawings && stage.onlyOwnDrawingsChanged()) {
            std::string named;
            for (const Component* own : stage.ownDrawingsChanged()) {
                // Clips are told apart by address. A component that is neither gives "another",
                // which matches no case and so fails the comparison.
                named += std::string(named.empty() ? "" : " ") + (own == &scaled  ? "scaled"
                                                                  : own == &plain ? "plain"
                                                                                  : "another");
            }
            EXPECT_EQ(named, c.ownDrawings);
        }
        // Drawing again has to empty the list as well as the redraw request, or old names would be
        // carried into the next frame.
        renderStage(stage, canvas);
        EXPECT_TRUE(stage.onlyOwnDrawingsChanged() && stage.ownDrawingsChanged().empty());
        EXPECT_FALSE(stage.needsRedraw());
    }
}

TEST_F(MovieClipFixture, ClipsPlayingOnTheirOwnAskForARedrawEveryFrame) {
    Stage stage;
    auto& clip = stage.content().add<MovieClip>("clips/magic");
    clip.move(10, 20);
    clip.setSize(30, 40);
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    // Six frames take the four-frame clip past its wrap. Each turn ends with a draw, so each
    // request seen is a fresh one.
    for (int frame = 0; frame < 6; ++frame) {
        scheduler.advanceFrames(1);
        ASSERT_TRUE(stage.needsRedraw());
        renderStage(stage, canvas);
    }
    clip.stop();
    scheduler.advanceFrames(3);
    EXPECT_FALSE(stage.needsRedraw()) << "a stopped clip costs nothing";
}
