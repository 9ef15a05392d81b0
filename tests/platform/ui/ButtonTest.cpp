/*
 * Drives buttons through a Stage with simulated touches and checks three results: the state their
 * skin shows, the click and change events they send, and the selection they hold. A templated
 * fixture runs the same setup for push and toggle buttons, with a skin that logs each state it
 * enters. The remaining tests cover a component that is not a button and a group of radio buttons.
 * Assigning a property such as enabled or selected must show in the skin at once, with no frame
 * step between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/PlainButtonSkin.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioButtonGroup.h"
#include "platform/ui/Stage.h"
#include "platform/ui/ToggleButton.h"

using namespace platform::ui;
using platform::Event;

namespace {
// Records every state the host gives it; declares the eight toggle states.
class RecordingSkin : public Skin {
  public:
    RecordingSkin() {
        setMinimumSize(21, 21);
        for (const char* s : {"up", "over", "down", "disabled", "upAndSelected", "overAndSelected",
                              "downAndSelected", "disabledAndSelected"}) {
            // The log grows on entering a state, so it keeps the order and the repeats that
            // skinState() alone would not show.
            states().add(s).onEnter([this, s] { log.push_back(s); });
        }
    }
    std::vector<std::string> log;
};

template <class B>
struct ButtonFixture : testing::Test {
    Stage stage;
    std::shared_ptr<B> button = std::make_shared<B>("Play");
    std::shared_ptr<RecordingSkin> skin = std::make_shared<RecordingSkin>();
    int clicks = 0;
    int changes = 0;
    // Declared last and therefore destroyed first, before the counters and the button that the
    // listeners refer to.
    platform::ConnectionSet connections;

    void SetUp() override {
        button->setSkin(skin);
        button->move(100, 100);
        // With the move above, the button covers x 100 to 200 and y 100 to 150: the default tap at
        // (150, 125) hits its centre and (10, 10) misses it.
        button->setSize(100, 50);
        stage.content().addChild(button);
        connections += button->addEventListener(TouchEvent::CLICK, [this](Event&) { ++clicks; });
        connections += button->addEventListener("change", [this](Event&) { ++changes; });
    }
    void tap(float x = 150, float y = 125) {
        stage.touchBegin(0, x, y);
        stage.touchEnd(0, x, y);
    }
};
using PushButton = ButtonFixture<Button>;
using Toggle = ButtonFixture<ToggleButton>;
}  // namespace

TEST_F(PushButton, SkinFollowsHoverPressDragAndRelease) {
    EXPECT_EQ(skin->skinState(), "up");
    EXPECT_EQ(skin->hostLabel(), "Play");
    stage.touchMove(0, 150, 125);  // hover
    stage.touchBegin(0, 150, 125);
    stage.touchMove(0, 10, 10);    // dragged off while pressed
    stage.touchMove(0, 150, 125);  // and back
    stage.touchEnd(0, 150, 125);
    // Five touch steps give six entries: dragging off while pressed shows "over" rather than "up",
    // and the release passes through "over" before settling on "up". The initial "up" is not
    // logged.
    EXPECT_EQ(skin->log, (std::vector<std::string>{"over", "down", "over", "down", "over", "up"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButton, ReleasedOutsideMakesNoClickAndComesBackUp) {
    stage.touchBegin(0, 150, 125);
    stage.touchEnd(0, 10, 10);
    EXPECT_EQ(skin->skinState(), "up");
    EXPECT_EQ(clicks, 0);
}

TEST_F(PushButton, DisabledTakesNoTouchesAndShowsDisabled) {
    button->enabled = false;
    EXPECT_EQ(skin->skinState(), "disabled");
    tap();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(skin->skinState(), "disabled");
    button->enabled = true;
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PushButton, LabelReachesTheSkinAndTheSkinKeepsItsMinimumSize) {
    button->label = "Fight";
    EXPECT_EQ(skin->hostLabel(), "Fight");
    // This button is never given a size, so it takes the skin's minimum of 21 by 21, unlike the
    // fixture's button.
    Button bare;
    bare.setSkin(std::make_shared<RecordingSkin>());
    EXPECT_FLOAT_EQ(bare.width(), 21);
    EXPECT_FLOAT_EQ(bare.height(), 21);
}

TEST_F(Toggle, ClickFlipsAndAnnouncesButCodeDoesNot) {
    tap();
    EXPECT_TRUE(button->selected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(skin->skinState(), "upAndSelected");
    // Selecting from code updates the skin but sends no "change", so the count stays at 1 from the
    // tap.
    button->selected = false;
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(skin->skinState(), "up");
    button->selected = true;
    button->enabled = false;
    EXPECT_EQ(skin->skinState(), "disabledAndSelected");
}

TEST_F(Toggle, PressedSelectedShowsDownAndSelected) {
    button->selected = true;
    stage.touchBegin(0, 150, 125);
    EXPECT_EQ(skin->skinState(), "downAndSelected");
    stage.touchEnd(0, 150, 125);
    // The release counts as a click and flips the selection, so the skin ends on "up" and not
    // "upAndSelected".
    EXPECT_EQ(skin->skinState(), "up") << "the click unselected it";
}

TEST(SkinnableComponent, ShowsNormalOrDisabledAndGivesItsPicture) {
    SkinnableComponent logo;
    auto skin = std::make_shared<Skin>();
    skin->states().add("normal");
    // The alpha belongs to the disabled state, so it reaches the skin only when that state is
    // entered below.
    skin->states().add("disabled").setAlpha(*skin, 0.5f);
    logo.icon = "images/ui/logo";
    logo.setSkin(skin);
    EXPECT_EQ(skin->skinState(), "normal");
    EXPECT_EQ(skin->hostIcon(), "images/ui/logo");
    logo.enabled = false;
    EXPECT_EQ(skin->skinState(), "disabled");
    EXPECT_FLOAT_EQ(skin->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(logo.width(), 0) << "no minimum size unless the skin sets one";
}

TEST(RadioButtonGroup, OneSelectedAndOnlyPlayerChangesAnnounce) {
    Stage stage;
    RadioButtonGroup group;
    std::vector<std::shared_ptr<RadioButton>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<RadioButton>();
        b->setSkin(std::make_shared<PlainButtonSkin>());
        // The buttons span x 0 to 80, 100 to 180 and 200 to 280, so a tap at x 150 lands on the
        // second.
        b->move(static_cast<float>(i) * 100, 0);
        b->setSize(80, 40);
        b->setGroup(&group);
        stage.content().addChild(b);
        buttons.push_back(b);
    }
    int changes = 0;
    auto c = group.addEventListener(RadioButtonGroup::CHANGE, [&](Event&) { ++changes; });
    group.selectedIndex = 0;
    EXPECT_TRUE(buttons[0]->selected());
    EXPECT_EQ(changes, 0);
    auto tap = [&](float x) {
        stage.touchBegin(0, x, 20);
        stage.touchEnd(0, x, 20);
    };
    tap(150);
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_FALSE(buttons[0]->selected());
    EXPECT_TRUE(buttons[1]->selected());
    EXPECT_EQ(changes, 1);
    // Unlike a toggle button, a selected radio button stays selected when tapped, and nothing is
    // announced because the selection did not change.
    tap(150);  // the selected one again
    EXPECT_TRUE(buttons[1]->selected());
    EXPECT_EQ(changes, 1);
    buttons[1]->value = "shop";
    EXPECT_EQ(group.selectedValue(), "shop");
    // Taking out button 0 moves the selected button from index 1 to index 0, while the selection
    // itself remains the same button.
    buttons[0]->setGroup(nullptr);
    EXPECT_EQ(group.selectedIndex(), 0) << "the index follows the selected button";
    EXPECT_EQ(group.selection(), buttons[1].get());
}
