#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"

using namespace platform;
using namespace platform::ui;

namespace {
struct MovieClipFixture : testing::Test {
    Scheduler scheduler;
    Scheduler::ScopedInstall install{scheduler};
    FallbackAssetMetrics assets;
    AssetMetrics::ScopedInstall installAssets{assets};
    void SetUp() override {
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
    scheduler.advanceFrames(1);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.setLoop(false);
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
    parent->step();
    EXPECT_EQ(child.currentFrame(), 1);

    Stage stage;
    stage.content().addChild(parent);
    RecordingCanvas canvas;
    renderStage(stage, canvas);
    EXPECT_EQ(canvas.images(), (std::vector<std::string>{"clips/magic/03", "clips/magic/00"}));
}
