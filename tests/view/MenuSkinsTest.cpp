/*
 * Pins down what the menu skins draw and how they change with their state. Most checks go through
 * drawIn, which puts a skin in a state, renders it on a recording canvas and returns the result as
 * a comparable value. One parameterised suite holds the rules shared by the button skins; separate
 * tests cover selected states, animated symbols, the logo and sizing. Tests that involve animation
 * move a test clock by hand, so frame numbers are exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"
#include "platform/ui/Stage.h"
#include "platform/ui/ToggleButton.h"
#include "view/MenuTestClock.h"
#include "view/skin/GameLogoSkin.h"
#include "view/skin/buttons/AndroidButtonSkin.h"
#include "view/skin/buttons/BitmapButtonSkin.h"
#include "view/skin/buttons/ButtonSkin.h"
#include "view/skin/buttons/CorvaneButtonSkin.h"
#include "view/skin/buttons/IconButtonSkin.h"
#include "view/skin/buttons/MusicToggleButtonSkin.h"
#include "view/skin/buttons/PlayButtonSkin.h"
#include "view/skin/buttons/QuillfenAdButtonSkin.h"
#include "view/skin/buttons/SoundToggleButtonSkin.h"

using platform::ui::RecordingCanvas;
using platform::ui::Skin;
using namespace vellodrim;

namespace {

// Equality covers image names and texts in drawing order plus the one alpha. Two states that
// differ only in position or size compare as equal.
struct Drawn {
    std::vector<std::string> images;
    std::vector<std::string> texts;
    float alpha = 1;  // of the first thing drawn
    bool operator==(const Drawn&) const = default;
};

// What the skin draws in a state, at a fixed size.
Drawn drawIn(Skin& skin, const std::string& state) {
    // The skin stays in this state after the call, so consecutive calls on one skin also test the
    // change from one state to the next.
    skin.setSkinState(state);
    skin.setSize(120, 80);
    RecordingCanvas canvas;
    canvas.begin({0, 0, 480, 800});
    platform::ui::render(skin, canvas);
    Drawn drawn{canvas.images(), canvas.texts()};
    // When nothing is drawn, alpha stays 1, so a check of alpha alone does not prove that anything
    // showed.
    if (!canvas.commands().empty()) {
        drawn.alpha = canvas.commands().front().alpha;
    }
    return drawn;
}

struct SkinCase {
    const char* name;
    // A factory instead of a ready skin: the case list is built when the tests are registered,
    // before a fixture with its clock exists, and each test gets a skin of its own.
    std::function<std::shared_ptr<Skin>()> make;
    bool toggle;
    std::vector<std::string> upImages;  // what "up" shows
};

// The image lists follow drawing order, background before icon. They assume the host icon set by
// the test below: map_icon appears only for the skins that show their host's icon. A new button
// skin joins the shared tests by getting an entry here.
std::vector<SkinCase> skinCases() {
    return {
        {"ButtonSkin",
         [] { return std::make_shared<ButtonSkin>(); },
         false,
         {"images/ui/button_bg"}},
        {"IconButtonSkin",
         [] { return std::make_shared<IconButtonSkin>(); },
         false,
         {"images/ui/button_bg", "images/ui/map_icon"}},
        {"BitmapButtonSkin",
         [] { return std::make_shared<BitmapButtonSkin>(); },
         false,
         {"images/ui/map_icon"}},
        {"PlayButtonSkin",
         [] { return std::make_shared<PlayButtonSkin>(); },
         false,
         {"images/ui/play_button"}},
        {"CorvaneButtonSkin",
         [] { return std::make_shared<CorvaneButtonSkin>(); },
         false,
         {"images/ui/promo_corvane/00"}},
        {"AndroidButtonSkin",
         [] { return std::make_shared<AndroidButtonSkin>(); },
         false,
         {"images/ui/promo_android/00"}},
        {"QuillfenAdButtonSkin",
         [] { return std::make_shared<QuillfenAdButtonSkin>(); },
         false,
         {"images/ui/promo_quillfen", "images/ui/promo_quillfen_anim/00"}},
        {"SoundToggleButtonSkin",
         [] { return std::make_shared<SoundToggleButtonSkin>(); },
         true,
         {"images/ui/sound_button"}},
        {"MusicToggleButtonSkin",
         [] { return std::make_shared<MusicToggleButtonSkin>(); },
         true,
         {"images/ui/music_button"}},
    };
}

// Gives each case its own test clock, built before the test body makes the skin and destroyed
// after the skin is gone.
class SkinFamily : public testing::TestWithParam<SkinCase> {
  protected:
    MenuTestClock time;
    // Refers into time, so it has to stay declared after it.
    platform::Scheduler& clock = time.clock;
};

}  // namespace

TEST_P(SkinFamily, StartsUpShowsTheSameInUpOverDownAndOnlyDimsWhenDisabled) {
    auto skin = GetParam().make();
    // Each skin gets the same label and icon, even those that draw neither; their expected lists
    // then show that they ignore them.
    skin->setHostLabel("Play");
    skin->setHostIcon("images/ui/map_icon");
    EXPECT_EQ(skin->skinState(), "up");

    const Drawn up = drawIn(*skin, "up");
    EXPECT_EQ(up.images, GetParam().upImages);
    EXPECT_EQ(up.alpha, 1.0f);
    // Only these two skins write the label. BitmapButtonSkin, for one, takes the host's icon but
    // draws no text.
    const bool labelled = std::string(GetParam().name) == "ButtonSkin" ||
                          std::string(GetParam().name) == "IconButtonSkin";
    EXPECT_EQ(up.texts, labelled ? std::vector<std::string>{"Play"} : std::vector<std::string>{});
    EXPECT_EQ(drawIn(*skin, "over"), up);
    EXPECT_EQ(drawIn(*skin, "down"), up);

    Drawn disabled = drawIn(*skin, "disabled");
    EXPECT_FLOAT_EQ(disabled.alpha, 0.5f);
    // The alpha has been checked on its own; setting it back to 1 lets the comparison with "up"
    // prove that images and texts are unchanged.
    disabled.alpha = 1;
    EXPECT_EQ(disabled, up);
}

TEST_P(SkinFamily, IsNeverSmallerThanTwentyOnePixels) {
    auto skin = GetParam().make();
    // This path adds no size that could hide a missing minimum: the logo test uses the same path
    // and measures under 21.
    skin->setHostIcon("images/ui/no_such_picture");
    skin->validate();
    EXPECT_GE(skin->measuredWidth(), 21.0f);
    EXPECT_GE(skin->measuredHeight(), 21.0f);
}

// The skin's name becomes the end of the test name, as in
// Skins/SkinFamily.IsNeverSmallerThanTwentyOnePixels/PlayButtonSkin. GoogleTest wants these names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Skins, SkinFamily, testing::ValuesIn(skinCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One skin object runs through all the states in a row, so the order matters: "disabled" comes
// straight after "disabledAndSelected" and must both swap the picture and dim it.
TEST(ToggleSkins, SelectedStatesShowTheSelectedPictureAndDisabledAndSelectedStaysOpaque) {
    MenuTestClock time;
    struct Case {
        std::shared_ptr<Skin> skin;
        std::string off, on;
    };
    std::vector<Case> cases{
        {std::make_shared<SoundToggleButtonSkin>(), "images/ui/sound_button",
         "images/ui/sound_button_select"},
        {std::make_shared<MusicToggleButtonSkin>(), "images/ui/music_button",
         "images/ui/music_button_select"},
    };
    for (auto& c : cases) {
        const Drawn selected = drawIn(*c.skin, "upAndSelected");
        // The whole list is compared, so the plain picture must be gone and not merely covered by
        // the selected one.
        EXPECT_EQ(selected.images, std::vector<std::string>{c.on});
        EXPECT_EQ(drawIn(*c.skin, "overAndSelected"), selected);
        EXPECT_EQ(drawIn(*c.skin, "downAndSelected"), selected);
        EXPECT_EQ(drawIn(*c.skin, "disabledAndSelected"), selected);  // alpha 1, not 0.5
        const Drawn off = drawIn(*c.skin, "disabled");
        EXPECT_EQ(off.images, std::vector<std::string>{c.off});
        EXPECT_FLOAT_EQ(off.alpha, 0.5f);
        // Back from a selected state: the not-selected picture only, opaque again.
        const Drawn up = drawIn(*c.skin, "up");
        EXPECT_EQ(up.images, std::vector<std::string>{c.off});
        EXPECT_FLOAT_EQ(up.alpha, 1.0f);
    }
}

// Here the state comes from the button and is never set on the skin. The checks follow each
// assignment directly, so the skin has to change at once, without a layout pass or a clock step.
TEST(ToggleSkins, FollowTheirHostToggle) {
    MenuTestClock time;
    platform::ui::Stage stage;
    auto toggle = std::make_shared<platform::ui::ToggleButton>();
    auto skin = std::make_shared<SoundToggleButtonSkin>();
    toggle->setSkin(skin);
    stage.content().addChild(toggle);
    toggle->selected = true;
    EXPECT_EQ(skin->skinState(), "upAndSelected");
    // The toggle is still selected, so disabling it must lead to the combined state, which stays
    // opaque. Only when the selection goes, with the button still disabled, does the alpha drop to
    // 0.5.
    toggle->enabled = false;
    EXPECT_EQ(skin->skinState(), "disabledAndSelected");
    EXPECT_FLOAT_EQ(skin->alpha(), 1.0f);
    toggle->selected = false;
    EXPECT_EQ(skin->skinState(), "disabled");
    EXPECT_FLOAT_EQ(skin->alpha(), 0.5f);
}

TEST(PromotionalSkins, QuillfenStandsStillWithoutAnimateAndPlaysWithIt) {
    MenuTestClock time;
    platform::Scheduler& clock = time.clock;
    QuillfenAdButtonSkin still;
    QuillfenAdButtonSkin animated(true);
    EXPECT_EQ(still.loader().name(), "loader");
    // With a single frame, standing still would prove nothing, so the test stops here in that
    // case.
    ASSERT_GT(still.clip().totalFrames(), 1);
    clock.advanceFrames(5);
    EXPECT_FALSE(still.clip().isPlaying());
    // Frames count from 1, so after five steps the still clip has not moved at all.
    EXPECT_EQ(still.clip().currentFrame(), 1);
    EXPECT_TRUE(animated.clip().isPlaying());
    // Asks only for movement, so the check does not depend on the frame rate or the length of the
    // clip.
    EXPECT_GT(animated.clip().currentFrame(), 1);
    // No state starts or stops a symbol.
    animated.setSkinState("disabled");
    still.setSkinState("down");
    clock.advanceFrames(2);
    EXPECT_TRUE(animated.clip().isPlaying());
    EXPECT_FALSE(still.clip().isPlaying());
}

TEST(PromotionalSkins, RavenAndStoreSymbolsAlwaysPlay) {
    MenuTestClock time;
    platform::Scheduler& clock = time.clock;
    CorvaneButtonSkin corvane;
    AndroidButtonSkin android;
    // Only this skin is disabled; the other keeps its first state. Both must reach the same frame,
    // which shows that the disabled state does not hold a symbol back.
    corvane.setSkinState("disabled");
    clock.advanceFrames(3);
    for (Skin* skin : {static_cast<Skin*>(&corvane), static_cast<Skin*>(&android)}) {
        // The cast is unchecked, so the symbol has to remain the first child of both skins.
        auto& clip = static_cast<platform::ui::MovieClip&>(skin->childAt(0));
        EXPECT_TRUE(clip.isPlaying());
        // Starting at frame 1, three steps lead to 1 + 3 = 4.
        EXPECT_EQ(clip.currentFrame(), 4);
    }
}

// The logo has its own pair of states, without the over and down states of the buttons, and may
// shrink below the 21 pixels they keep.
TEST(GameLogo, TwoStatesAndNoMinimumSize) {
    GameLogoSkin logo;
    EXPECT_EQ(logo.skinState(), "normal");
    // Compares the order as well as the names.
    EXPECT_EQ(logo.states().names(), (std::vector<std::string>{"normal", "disabled"}));
    logo.setHostIcon("images/ui/no_such_picture");
    logo.validate();
    EXPECT_LT(logo.measuredWidth(), 21.0f);
    // The same logo now gets a real picture, so this also shows that an icon can be replaced after
    // one that brought no picture.
    logo.setHostIcon("images/ui/logo");
    EXPECT_EQ(drawIn(logo, "normal").images, std::vector<std::string>{"images/ui/logo"});
    EXPECT_FLOAT_EQ(drawIn(logo, "disabled").alpha, 0.5f);
}

// The size is set on the button alone; the skin must take over 280 by 62 during layout instead of
// keeping its measured size.
TEST(ButtonSkins, FillTheSizeTheirButtonIsGiven) {
    MenuTestClock time;
    platform::ui::Stage stage;
    auto button = std::make_shared<platform::ui::Button>("Go");
    button->setSkin(std::make_shared<ButtonSkin>());
    button->setSize(280, 62);
    stage.content().addChild(button);
    // The layout pass has to come before the checks, since it brings the skin to the button's
    // size.
    stage.content().validate();
    EXPECT_EQ(button->skin()->width(), 280.0f);
    EXPECT_EQ(button->skin()->height(), 62.0f);
}
