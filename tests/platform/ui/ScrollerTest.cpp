/*
 * Sends touches and wheel turns through a stage to a scroller and checks where the content ends
 * up. A drag sets the position directly, and its speed at release may start a fling that runs on
 * the scheduler's frames; a wheel turn moves at once and starts none. Tests therefore advance the
 * scheduler during a drag as well as after it. The last test nests two scrollers and checks which
 * of them takes a turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
        // Without a gap the ten rows of 100 make exactly 1000, on which the expected positions
        // rest.
        content->layout().setGap(0);
        for (int i = 0; i < 10; ++i) {
            auto& row = content->add<Component>();
            row.setSize(400, 100);
        }
        scroller->setViewport(content);
        scroller->setSize(400, 500);  // content 1000 high: positions 0..500
        stage.content().addChild(scroller);
        // Only the first row reports clicks. With the content at position 0 that is the top 100 of
        // the scroller.
        connections +=
            content->childAt(0).addEventListener(TouchEvent::CLICK, [this](Event&) { ++clicks; });
    }
    // A drag from y0 to y1 in `steps` moves of one frame each.
    void drag(float y0, float y1, int steps, bool release = true) {
        stage.touchBegin(0, 100, y0);
        for (int i = 1; i <= steps; ++i) {
            // Time has to pass between moves for the drag to have a speed. For example, drag(400,
            // 200, 4) puts the finger at 350, 300, 250 and 200, a frame apart.
            scheduler.advanceFrames(1);
            stage.touchMove(0, 100,
                            y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps));
        }
        // Without the release the touch stays down, and the caller has to send the touchEnd
        // itself.
        if (release) {
            stage.touchEnd(0, 100, y1);
        }
    }
};
}  // namespace

TEST_F(ScrollerFixture, SmallMovesStillClickAndADragDoesNot) {
    // A move of 5 is too small to begin a drag, so the content stays where it is and the row is
    // clicked.
    drag(50, 55, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), 0);
    scheduler.advanceFrames(10);
    // A move of 30 is a drag. It starts and ends on the same row, yet gives no click.
    drag(80, 50, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scroller->isMoving()) << "released with speed: a fling";
}

TEST_F(ScrollerFixture, FlingSlowsDownAndStopsWithinBounds) {
    std::vector<float> positions;
    auto c = scroller->onScroll([&](float, float y) { positions.push_back(y); });
    drag(400, 200, 4);
    float atRelease = scroller->verticalScrollPosition();
    // The content follows the finger one for one: 400 - 200 = 200.
    EXPECT_FLOAT_EQ(atRelease, 200);
    scheduler.advanceFrames(200);
    EXPECT_FALSE(scroller->isMoving());
    float end = scroller->verticalScrollPosition();
    EXPECT_GT(end, atRelease);
    EXPECT_LE(end, 500);
    // Each step of the fling is smaller than the one before.
    std::size_t i = 4;
    // The first four positions can come from the drag's four moves, so the comparison starts after
    // them. It ends when a position reaches 500, where the bound may cut a step short; 1e-3 allows
    // for float rounding.
    for (; i + 2 < positions.size() && positions[i + 2] < 500; ++i) {
        EXPECT_LE(positions[i + 2] - positions[i + 1], positions[i + 1] - positions[i] + 1e-3);
    }
}

TEST_F(ScrollerFixture, PullingBeyondTheTopMovesHalfAndSpringsBack) {
    drag(100, 300, 2, false);
    // The finger went down by 200 from the top position. Beyond the edge only half of that counts,
    // so the position is -100.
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
    // Frames pass with no touch down, so a fling that was merely paused would show here as a
    // changed position.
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

TEST_F(ScrollerFixture, WheelNotchesMoveByTheStepWithinTheContentAndNoFling) {
    // A notch moves 60: 2.5 of them take 60 to 210, and 10 would take 165 to 765 but stop at 500.
    // A further turn at each end covers the case where nothing can move.
    const struct {
        float notches;
        float position;
    } turns[] = {
        {1, 60}, {2.5f, 210}, {-1, 150}, {0.25f, 165}, {10, 500}, {1, 500}, {-20, 0}, {-1, 0},
    };
    std::vector<float> positions;
    auto c = scroller->onScroll([&](float, float y) { positions.push_back(y); });
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.notches);
        // Taken even at an end, so an outer scroller does not move instead.
        EXPECT_TRUE(stage.wheel(100, 250, 0, turn.notches));
        EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), turn.position);
        EXPECT_FALSE(scroller->isMoving());
        // Twenty quiet frames would reveal any movement still running after the turn.
        scheduler.advanceFrames(20);
        EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), turn.position);
    }
    // One change per turn that moved, none for the turns at an end.
    EXPECT_EQ(positions, (std::vector<float>{60, 210, 150, 165, 500, 0}));
    // A sideways turn on a vertical scroller is not its to take; nor a turn off the scroller.
    EXPECT_FALSE(stage.wheel(100, 250, 1, 0));
    // The point at x 450 lies to the right of the scroller, which is 400 wide.
    EXPECT_FALSE(stage.wheel(450, 250, 0, 1));
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ScrollerFixture, TheWheelEndsAFlingAndLeavesAHeldContentAlone) {
    drag(400, 100, 3);
    ASSERT_TRUE(scroller->isMoving());
    const float y = scroller->verticalScrollPosition();
    EXPECT_TRUE(stage.wheel(100, 250, 0, -1));
    EXPECT_FALSE(scroller->isMoving());
    // The drag left the position at 400 - 100 = 300 and one notch back gives 240; the max keeps
    // the expected value from going above the top.
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), std::max(0.0f, y - Scroller::WHEEL_STEP));

    // Pulled past the top and held: the wheel neither moves it nor reaches anything else.
    drag(100, 300, 2, false);
    // The touch is still down here. The wheel turn is reported as taken, but the finger keeps
    // control of the position.
    const float held = scroller->verticalScrollPosition();
    EXPECT_TRUE(stage.wheel(100, 250, 0, 1));
    EXPECT_FLOAT_EQ(scroller->verticalScrollPosition(), held);
    stage.touchEnd(0, 100, 300);
}

TEST(ScrollerWheel, TheInnermostScrollerThatCanMoveTakesTheTurn) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install{scheduler};
    Stage stage;
    // An outer list 480 x 400 over 1200 of content, whose first row holds an inner scroller.
    const auto column = [](float width, int rows, float rowHeight) {
        auto group = std::make_shared<Group>(std::make_unique<VerticalLayout>());
        group->layout().setGap(0);
        for (int i = 0; i < rows; ++i) {
            group->add<Component>().setSize(width, rowHeight);
        }
        return group;
    };
    // Eleven rows plus the inner scroller, added later at index 0, make 12 * 100 = 1200, so the
    // outer one can go to 800. The inner one shows 100 of its 600 and can go to 500.
    auto outerContent = column(480, 11, 100);
    auto outer = std::make_shared<Scroller>();
    outer->setViewport(outerContent);
    outer->setSize(480, 400);
    stage.content().addChild(outer);
    auto innerContent = column(200, 6, 100);
    auto inner = std::make_shared<Scroller>();
    inner->setViewport(innerContent);
    inner->setSize(200, 100);
    outerContent->addChildAt(inner, 0);

    const struct {
        const char* name;
        // Runs after both scrollers are put back to the same start, since a size or direction set
        // by one case would otherwise carry over into the next.
        std::function<void()> prepare;
        float x, y, notchesX, notchesY;
        float innerY, outerY;
    } cases[] = {
        {"over the inner list", [] {}, 100, 50, 0, 1, 60, 0},
        {"beside the inner list", [] {}, 300, 50, 0, 1, 0, 60},
        {"the inner list at its end still takes it", [&] { inner->setVerticalScrollPosition(500); },
         100, 50, 0, 1, 500, 0},
        {"an inner list whose rows fit leaves it to the outer one",
         [&] { inner->setSize(200, 600); }, 100, 50, 0, 1, 0, 60},
        {"a sideways-only inner list leaves a vertical turn to the outer one",
         [&] { inner->setScrollEnabled(true, false); }, 100, 50, 0, 1, 0, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outer->setVerticalScrollPosition(0);
        inner->setVerticalScrollPosition(0);
        inner->setSize(200, 100);
        inner->setScrollEnabled(false, true);
        c.prepare();
        EXPECT_TRUE(stage.wheel(c.x, c.y, c.notchesX, c.notchesY));
        EXPECT_FLOAT_EQ(inner->verticalScrollPosition(), c.innerY);
        EXPECT_FLOAT_EQ(outer->verticalScrollPosition(), c.outerY);
    }

    // A modal pop-up over the lists takes the turn from both.
    auto window = std::make_shared<Component>();
    window->setSize(100, 100);
    stage.popUpManager().addPopUp(window, true);
    // The point is off the 100 x 100 window, yet the modal pop-up still keeps the turn from the
    // lists. The outer position is the 60 left by the last case.
    EXPECT_FALSE(stage.wheel(300, 200, 0, 1));
    EXPECT_FLOAT_EQ(outer->verticalScrollPosition(), 60);
}
