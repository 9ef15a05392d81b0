/*
 * Drives a stage with raw touches, keys and activation calls and checks who hears which events,
 * and in what order. The touch tests share a fixture that logs events as text, so a whole sequence
 * can be compared at once; the stage listens too and thus shows what bubbled up to it. The key
 * tests set pop-ups and key listeners against each other. The last test drops components from
 * inside their own events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/KeyCode.h"
#include "platform/ui/Stage.h"

using namespace platform::ui;
using platform::Event;

namespace {
struct StageFixture : testing::Test {
    Stage stage;
    std::shared_ptr<Component> left = std::make_shared<Component>();
    std::shared_ptr<Component> right = std::make_shared<Component>();
    std::vector<std::string> log;
    platform::ConnectionSet connections;

    void SetUp() override {
        left->setName("left");
        left->setSize(100, 100);
        right->setName("right");
        right->move(200, 0);
        right->setSize(100, 100);
        stage.content().addChild(left);
        stage.content().addChild(right);
        // The stage is itself a component, so the same listener can go on all three.
        for (auto* c : {left.get(), right.get(), static_cast<Component*>(&stage)}) {
            for (const char* type :
                 {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
                  TouchEvent::CLICK, TouchEvent::ROLL_OVER, TouchEvent::ROLL_OUT,
                  TouchEvent::TOUCH_ROLL_OUT}) {
                // An entry reads listener:type@target#touch. For example, "stage:click@left#0"
                // means that the stage heard a click which touch 0 made on left.
                connections += c->addEventListener(type, [this, c](Event& e) {
                    auto* t = e.as<TouchEvent>();
                    log.push_back(c->name() + ":" + e.type() + "@" +
                                  static_cast<Component*>(e.target())->name() + "#" +
                                  std::to_string(t->touchId()));
                });
            }
        }
    }
};
}  // namespace

TEST_F(StageFixture, ShortTouchOnOneTargetBubblesAndClicks) {
    // The roll over comes before the begin, and the roll out after the click. The rolls are logged
    // by the target alone, so they do not bubble, while begin, end and click reach the stage as
    // well.
    stage.touchBegin(0, 10, 10);
    stage.touchEnd(0, 12, 12);
    EXPECT_EQ(log, (std::vector<std::string>{"left:rollOver@left#0", "left:touchBegin@left#0",
                                             "stage:touchBegin@left#0", "left:touchEnd@left#0",
                                             "stage:touchEnd@left#0", "left:click@left#0",
                                             "stage:click@left#0", "left:rollOut@left#0"}));
}

TEST_F(StageFixture, TouchEndingOnAnotherTargetMakesNoClick) {
    stage.touchBegin(3, 10, 10);
    // The target changes before the move is reported: left is rolled out, right is rolled over,
    // and touchMove already goes to right. The end then lands on another target than the begin
    // did, so there is no click.
    stage.touchMove(3, 250, 10);
    stage.touchEnd(3, 250, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"left:rollOver@left#3", "left:touchBegin@left#3",
                                             "stage:touchBegin@left#3", "left:rollOut@left#3",
                                             "right:rollOver@right#3", "right:touchMove@right#3",
                                             "stage:touchMove@right#3", "right:touchEnd@right#3",
                                             "stage:touchEnd@right#3", "right:rollOut@right#3"}));
}

TEST_F(StageFixture, HoverOnlyRollsAndRollOutEndsThePressedTouch) {
    stage.touchMove(0, 10, 10);  // mouse with no button
    EXPECT_EQ(log, (std::vector<std::string>{"left:rollOver@left#0"}));
    log.clear();
    // The hover has already rolled over left, so this begin adds no second rollOver.
    stage.touchBegin(0, 10, 10);
    stage.touchRollOut(0);
    stage.touchEnd(0, 10, 10);  // nothing: the touch is over
    EXPECT_EQ(log, (std::vector<std::string>{"left:touchBegin@left#0", "stage:touchBegin@left#0",
                                             "left:rollOut@left#0", "left:touchRollOut@left#0",
                                             "stage:touchRollOut@left#0"}));
    EXPECT_FALSE(stage.isTouchDown(0));
}

TEST_F(StageFixture, TouchesOnEmptySpaceGoToTheStageAndTouchesAreSeparate) {
    // Neither component lies at (400, 700), so the stage is the target. The two touches overlap in
    // time and each still gets its own click, because their targets are kept apart by touch id.
    stage.touchBegin(1, 400, 700);
    stage.touchBegin(2, 10, 10);
    stage.touchEnd(1, 400, 700);
    stage.touchEnd(2, 10, 10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stage:click@stage#1"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "left:click@left#2"), 1);
}

TEST_F(StageFixture, TargetRemovedDuringTheTouchGetsNoClick) {
    // The fixture still holds left, so this takes it out of the tree without destroying it. It
    // could still log an event if one were sent to it.
    auto c = left->addEventListener(TouchEvent::TOUCH_BEGIN,
                                    [&](Event&) { stage.content().removeChild(*left); });
    stage.touchBegin(0, 10, 10);
    log.clear();
    stage.touchEnd(0, 10, 10);
    // The end lands on what is there now; the removed target hears nothing and there is no
    // click, since the touch did not begin on the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"stage:rollOver@stage#0", "stage:touchEnd@stage#0",
                                             "stage:rollOut@stage#0"}));
}

TEST(StageKeys, ListenersRunInOrderUntilOneHandlesTheKey) {
    Stage stage;
    std::vector<std::string> log;
    // The code of 'x' is 120, so this listener writes "a120" for it. The second listener handles
    // only BACK, which is why the third hears 'x' and nothing else.
    auto a = stage.onKeyDown(
        [&](KeyboardEvent& e) { log.push_back("a" + std::to_string(e.keyCode())); });
    auto b = stage.onKeyDown([&](KeyboardEvent& e) {
        log.push_back("b");
        if (e.keyCode() == KeyCode::BACK) {
            e.markHandled();
        }
    });
    auto c = stage.onKeyDown([&](KeyboardEvent&) { log.push_back("c"); });
    EXPECT_TRUE(stage.keyDown(KeyCode::BACK));
    EXPECT_FALSE(stage.keyDown('x'));
    EXPECT_EQ(log, (std::vector<std::string>{"a" + std::to_string(KeyCode::BACK), "b", "a120", "b",
                                             "c"}));
    // Only key-down listeners are registered, so a key going up is not handled.
    EXPECT_FALSE(stage.keyUp(KeyCode::BACK));
}

TEST(StageKeys, PopUpsHearKeysBeforeTheListenersTheTopOneFirst) {
    Stage stage;
    std::vector<std::string> log;
    auto app = stage.onKeyDown([&](KeyboardEvent& e) {
        log.push_back("app");
        e.markHandled();
    });
    auto lower = std::make_shared<Component>();
    auto upper = std::make_shared<Component>();
    // The pop-up added last is on top and is asked first, so upper comes before lower in the log.
    stage.popUpManager().addPopUp(lower, true);
    stage.popUpManager().addPopUp(upper, false);
    platform::ConnectionSet connections;
    // The lower window closes itself on BACK; the upper one hears every key and leaves it.
    connections += lower->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto* key = dynamic_cast<KeyboardEvent*>(&e);
        log.push_back("lower");
        if (key->keyCode() == KeyCode::BACK) {
            // The window leaves the manager in the middle of its own event; the test's own pointer
            // keeps it alive while the handler runs.
            stage.popUpManager().removePopUp(*lower);
            key->markHandled();
        }
    });
    connections +=
        upper->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { log.push_back("upper"); });
    // The key is not a bubbling event: the pop-up layer and the stage do not hear it as such.
    connections +=
        stage.addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { log.push_back("bubbled"); });

    EXPECT_TRUE(stage.keyDown(KeyCode::BACK));
    // Once lower has handled the key, the app listener is not called, though it would have handled
    // it too.
    EXPECT_EQ(log, (std::vector<std::string>{"upper", "lower"}));
    EXPECT_FALSE(stage.popUpManager().isPopUp(*lower));

    log.clear();
    // With lower gone, BACK passes upper unhandled and reaches the app listener, just as 'x' does.
    EXPECT_TRUE(stage.keyDown(KeyCode::BACK));
    EXPECT_TRUE(stage.keyDown('x'));
    EXPECT_EQ(log, (std::vector<std::string>{"upper", "app", "upper", "app"}));

    // Without pop-ups the listeners alone hear it.
    stage.popUpManager().removePopUp(*upper);
    log.clear();
    EXPECT_TRUE(stage.keyDown(KeyCode::BACK));
    EXPECT_EQ(log, (std::vector<std::string>{"app"}));
}

TEST(StageActivation, SendsOneNoticePerChange) {
    Stage stage;
    std::vector<std::string> log;
    auto a = stage.addEventListener(Stage::ACTIVATE, [&](Event& e) { log.push_back(e.type()); });
    auto d = stage.addEventListener(Stage::DEACTIVATE, [&](Event& e) { log.push_back(e.type()); });
    // The stage starts active, so this call changes nothing and sends no notice. The second
    // deactivate is silent for the same reason.
    stage.activate();
    stage.deactivate();
    stage.deactivate();
    stage.activate();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

// Listeners that tear the tree down in the middle of a touch must not leave the stage holding
// a dead component (the sanitizer build catches any use after free).
TEST(StageTeardown, ListenersMayDropTheWholeChainAtAnyPhase) {
    // Each phase gets a new stage and tree, since the listener takes the previous tree apart.
    for (const char* phase : {TouchEvent::ROLL_OVER, TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END,
                              TouchEvent::CLICK, TouchEvent::ROLL_OUT}) {
        Stage stage;
        auto outer = std::make_shared<Component>();
        outer->setSize(100, 100);
        auto& inner = outer->add<Component>();
        inner.setSize(50, 50);
        stage.content().addChild(outer);
        // A weak pointer does not keep outer alive, so it can tell at the end whether something
        // else still does.
        std::weak_ptr<Component> watch = outer;
        auto c = inner.addEventListener(phase, [&](platform::Event&) {
            // Two owners hold the chain, the stage's content and the local pointer. Once both let
            // go, nothing in the test keeps inner alive, though its own event is still being sent.
            stage.content().removeAllChildren();
            outer.reset();
        });
        stage.touchBegin(0, 10, 10);
        // The point stays within the 50 x 50 of inner, so as long as the tree stands the end still
        // makes a click, and this one touch reaches each of the five phases.
        stage.touchMove(0, 20, 20);
        stage.touchEnd(0, 20, 20);
        // A second touch at the same place runs on the emptied stage, where a target remembered
        // from the first would come to light.
        stage.touchBegin(0, 10, 10);
        stage.touchEnd(0, 10, 10);
        EXPECT_TRUE(watch.expired()) << phase;
    }
}
