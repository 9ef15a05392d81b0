/*
 * Checks what a pop-up does to touches, events and the stage's tree while it is up and once it is
 * gone. Touches find their target by position, so counters on the component beneath and on the
 * pop-up layer show who received them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/Group.h"
#include "platform/ui/Stage.h"

using namespace platform::ui;
using platform::Event;

TEST(PopUpManager, ModalPopUpIsCentredBlocksWhatIsBeneathAndBubblesThroughItsLayer) {
    Stage stage;
    auto& below = stage.content().add<Component>();
    below.setSize(480, 800);
    int belowTouches = 0;
    auto c1 = below.addEventListener(TouchEvent::TOUCH_BEGIN, [&](Event&) { ++belowTouches; });

    auto window = std::make_shared<Group>();
    window->add<Component>().setSize(200, 100);
    auto& manager = stage.popUpManager();
    manager.addPopUp(window);
    manager.centerPopUp(*window);
    // The group is given no size of its own. It takes 200 x 100 from its child, which makes (480 -
    // 200) / 2 = 140 and (800 - 100) / 2 = 350.
    EXPECT_FLOAT_EQ(window->x(), 140);
    EXPECT_FLOAT_EQ(window->y(), 350);

    int layerClicks = 0;
    auto c2 =
        stage.popUpLayer().addEventListener(TouchEvent::CLICK, [&](Event&) { ++layerClicks; });
    stage.touchBegin(0, 10, 10);  // outside the window: the overlay takes it
    stage.touchEnd(0, 10, 10);
    stage.touchBegin(0, 200, 400);  // on the window
    stage.touchEnd(0, 200, 400);
    EXPECT_EQ(belowTouches, 0);
    EXPECT_EQ(layerClicks, 2);

    // The second argument makes the event bubble, from the child through the window to the layer.
    Event custom("set_game_pause", true);
    int heard = 0;
    auto c3 = stage.popUpLayer().addEventListener("set_game_pause", [&](Event&) { ++heard; });
    window->childAt(0).dispatchEvent(custom);
    EXPECT_EQ(heard, 1);

    manager.addPopUp(window);  // again: still one
    EXPECT_EQ(manager.count(), 1u);
    EXPECT_EQ(stage.popUpLayer().numChildren(), 2u);
    manager.removePopUp(*window);
    // Removing a pop-up that is already gone does nothing; the overlay left with the first call.
    manager.removePopUp(*window);
    EXPECT_EQ(stage.popUpLayer().numChildren(), 0u);
    stage.touchBegin(0, 10, 10);
    EXPECT_EQ(belowTouches, 1);
}

TEST(PopUpManager, NonModalPopUpLetsTouchesThroughAroundIt) {
    Stage stage;
    auto& below = stage.content().add<Component>();
    below.setSize(480, 800);
    auto tip = std::make_shared<Component>();
    tip->setSize(50, 50);
    stage.popUpManager().addPopUp(tip, false);
    // No touch is sent here, so the layout is brought up to date by hand before hitTest.
    stage.validate();
    EXPECT_EQ(stage.hitTest({10, 10}), tip.get());
    EXPECT_EQ(stage.hitTest({100, 100}), &below);
}
