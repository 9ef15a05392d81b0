#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/ui/Group.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Stage.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform;
using namespace platform::ui;

namespace {
struct ScrollerFixture : testing::Test {
    Scheduler scheduler;
    Scheduler::ScopedInstall install{scheduler};
    Stage stage;
    std::shared_ptr<Scroller> scroller = std::make_shared<Scroller>();
    std::shared_ptr<Group> content = std::make_shared<Group>(std::make_unique<VerticalLayout>());
    int clicks = 0;
    ConnectionSet connections;

    void SetUp() override {
        content->layout().setGap(0);
        for (int i = 0; i < 10; ++i) {
            auto& row = content->add<Component>();
            row.setSize(400, 100);
        }
        scroller->setViewport(content);
        scroller->setSize(400, 500);  // content 1000 high: positions 0..500
        stage.content().addChild(scroller);
        connections +=
            content->childAt(0).addEventListener(TouchEvent::CLICK, [this](Event&) { ++clicks; });
    }
    // A drag from y0 to y1 in `steps` moves of one frame each.
    void drag(float y0, float y1, int steps, bool release = true) {
        stage.touchBegin(0, 100, y0);
        for (int i = 1; i <= steps; ++i) {
            scheduler.advanceFrames(1);
            stage.touchMove(0, 100,
                            y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps));
        }
        if (release) {
            stage.touchEnd(0, 100, y1);
        }
    }
};
}  // namespace

TEST_F(ScrollerFixture, SmallMovesStillClickAndADragDoesNot) {
    drag(50, 55, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), 0);
    scheduler.advanceFrames(10);
    drag(80, 50, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scroller->isMoving()) << "released with speed: a fling";
}

TEST_F(ScrollerFixture, FlingSlowsDownAndStopsWithinBounds) {
    std::vector<float> positions;
    auto c = scroller->onScroll([&](float, float y) { positions.push_back(y); });
    drag(400, 200, 4);
    float atRelease = scroller->verticalScrollPosition();
    EXPECT_FLOAT_EQ(atRelease, 200);
    scheduler.advanceFrames(200);
    EXPECT_FALSE(scroller->isMoving());
    float end = scroller->verticalScrollPosition();
    EXPECT_GT(end, atRelease);
    EXPECT_LE(end, 500);
    // Each step of the fling is smaller than the one before.
    std::size_t i = 4;
    for (; i + 2 < positions.size() && positions[i + 2] < 500; ++i) {
        EXPECT_LE(positions[i + 2] - positions[i + 1], positions[i + 1] - positions[i] + 1e-3);
    }
}

TEST_F(ScrollerFixture, PullingBeyondTheTopMovesHalfAndSpringsBack) {
    drag(100, 300, 2, false);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), -100);
    scheduler.advanceBy(500);  // held still: no fling speed
    stage.touchEnd(0, 100, 300);
    scheduler.advanceFrames(60);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), 0);
    EXPECT_FALSE(scroller->isMoving());
}

TEST_F(ScrollerFixture, TouchDuringAFlingStopsItWithoutAClick) {
    drag(400, 100, 3);
    ASSERT_TRUE(scroller->isMoving());
    float y = scroller->verticalScrollPosition();
    stage.touchBegin(0, 100, 10);
    stage.touchEnd(0, 100, 10);
    scheduler.advanceFrames(10);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), y);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollerFixture, HorizontalOnlyIgnoresVerticalDrags) {
    scroller->setScrollEnabled(true, false);
    drag(300, 100, 3);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), 0);
    EXPECT_FLOAT_EQ(scroller->horizontalScrollPosition(), 0);
}
