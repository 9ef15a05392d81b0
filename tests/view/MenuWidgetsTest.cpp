/*
 * Checks three small menu widgets through what they show: an experience bar, a compact unit panel
 * and a help arrow. The bar and panel tests install a ResourceManager before the widget is built,
 * bind a shared model object to it, write to that object and read the labels back without asking
 * for a refresh. The arrow tests build a MenuTestClock first, so the arrow's clip has a frame
 * count and moves on only when a test advances frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/entity/ExperienceTable.h"
#include "model/entity/rpg/Monster.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/ImageAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TouchEvent.h"
#include "view/MenuTestClock.h"
#include "view/control/HelpArrow.h"
#include "view/game/CompactUnitInformation.h"
#include "view/game/ExpProgresBar.h"

using namespace vellodrim;

namespace {

// Members are built in this order and destroyed in reverse, so the resource manager is installed
// before the bar exists and stays installed until the bar is gone.
struct ExpBarFixture : testing::Test {
    platform::ui::ResourceManager texts;
    platform::ui::ResourceManager::ScopedInstall textsInstall{texts};
    std::shared_ptr<ExperienceTable> table = std::make_shared<ExperienceTable>();
    std::shared_ptr<Personage> hero = std::make_shared<Personage>();
    ExpProgresBar bar;

    // The bar is already built when the bundle arrives, so its texts have to be looked up after
    // construction.
    void SetUp() override {
        texts.addBundle("en_US", {{"expBar.max", "MAX"}});
        texts.setLocaleChain({"en_US"});
        bar.experienceTable = table;
        bar.personage = hero;
    }
    // Total experience at which a level begins, counted from the start of the game. With the
    // built-in steps of 80 and 123, level 2 begins at 80 and level 3 at 203.
    int start(int level) const { return table->getLevelExperienceIncludingPrevious(level); }
    // Takes the total experience, not the part earned within the level. Between the two writes the
    // hero holds a mixed pair, so read the bar only after both.
    void place(int level, int experience) {
        hero->level = level;
        hero->experience = experience;
    }
};

}  // namespace

TEST_F(ExpBarFixture, FillIs190PixelsAtTheNextLevelAndFollowsTheHero) {
    EXPECT_EQ(bar.width(), 200.0f);
    EXPECT_EQ(bar.height(), 24.0f);
    const int from = start(5);
    const int to = start(6);
    ASSERT_GT(to - from, 1);

    place(5, from);
    EXPECT_DOUBLE_EQ(bar.currentExperiencePercent(), 0.0);
    EXPECT_EQ(bar.nextLevelExp(), to);
    EXPECT_EQ(bar.label().text(), "0 / " + std::to_string(to - from));

    hero->experience = from + (to - from) / 2;
    // An odd step has no whole half: for a step of 123, 61 points fill 94.2 pixels instead of 95.
    // The tolerance is the width of one point, 190 / step.
    EXPECT_NEAR(bar.currentExperiencePercent(), 95.0, 190.0 / (to - from));
    EXPECT_FLOAT_EQ(bar.fill().width(), static_cast<float>(bar.currentExperiencePercent()));

    // One point short leaves 190 - 190 / step pixels, which is above 180 only for steps larger
    // than 19.
    hero->experience = to - 1;
    EXPECT_GT(bar.currentExperiencePercent(), 180.0);
    EXPECT_LT(bar.currentExperiencePercent(), 190.0);
    EXPECT_FALSE(bar.atMaximum());
}

TEST_F(ExpBarFixture, AWriteRefreshesWhateverIsWrittenAndReadsBackTheWidth) {
    place(1, 0);
    // The written number is dropped. The getter works from the hero, who has earned nothing at
    // level 1, so it gives 0 and not 77.
    bar.setCurrentExperiencePercent(77);
    EXPECT_DOUBLE_EQ(bar.currentExperiencePercent(), 0.0);

    // A table swapped under the bar without notice shows after the next write, even of the
    // same value.
    place(3, start(3));
    // This bar starts with neither hero nor table, unlike the fixture's.
    ExpProgresBar quiet;
    quiet.setCurrentExperiencePercent(5);  // nothing to show yet: does nothing
    EXPECT_DOUBLE_EQ(quiet.currentExperiencePercent(), 0.0);
    quiet.personage = hero;
    quiet.experienceTable = table;
    // The hero still stands at level 3 from the placement above, so the next level is 4.
    EXPECT_EQ(quiet.nextLevelExp(), start(4));
    quiet.setCurrentExperiencePercent(0);
    quiet.setCurrentExperiencePercent(0);
    EXPECT_EQ(quiet.nextLevelExp(), start(4));
}

TEST_F(ExpBarFixture, TheLastLevelShowsAFullBarMarkedMax) {
    // Ten points past the last level's start: the fill must stay at the full 190 pixels, as there
    // is no further step to take a fraction of.
    place(120, start(120) + 10);
    EXPECT_TRUE(bar.atMaximum());
    EXPECT_DOUBLE_EQ(bar.currentExperiencePercent(), 190.0);
    EXPECT_EQ(bar.label().text(), "MAX");
    // The label follows the language.
    texts.addBundle("ru_RU", {{"expBar.max", "МАКС"}});
    // Only the language changes here; the hero is not written, so the label has to react to the
    // locale by itself.
    texts.setLocaleChain({"ru_RU"});
    EXPECT_EQ(bar.label().text(), "МАКС");
    // Back below the last level the numbers return.
    place(119, start(119));
    EXPECT_FALSE(bar.atMaximum());
    EXPECT_EQ(bar.label().text(), "0 / " + std::to_string(start(120) - start(119)));
}

// The label counts what the fill shows: the experience earned since the level began, out of
// the level's step to the next one (the built-in steps are 80 to level 2, 123 to level 3 and
// 683 from level 10 to 11).
TEST_F(ExpBarFixture, TheLabelCountsTheExperienceWithinTheLevelAsTheFillShowsIt) {
    // The experience is a total and earned is what remains after the level's start: 93 - 80 = 13
    // at level 2, and 3000 - 2772 = 228 at level 10.
    struct Case {
        int level;
        int experience;
        const char* label;
        int earned;
        int step;
    };
    const Case cases[] = {
        {1, 0, "0 / 80", 0, 80},
        {1, 79, "79 / 80", 79, 80},
        {2, 93, "13 / 123", 13, 123},
        {10, 3000, "228 / 683", 228, 683},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        place(c.level, c.experience);
        EXPECT_EQ(bar.label().text(), c.label);
        EXPECT_DOUBLE_EQ(bar.currentExperiencePercent(), 190.0 * c.earned / c.step);
    }
}

TEST(CompactUnitInformation, ShowsTheUnitAndFollowsItsChanges) {
    platform::ui::ResourceManager texts;
    platform::ui::ResourceManager::ScopedInstall install{texts};
    texts.addBundle("en_US", {{"unitInfo.level", "Level {0}"}});
    texts.setLocaleChain({"en_US"});

    CompactUnitInformation panel;
    auto hero = std::make_shared<Personage>();
    hero->maxHealth = 140;
    hero->damage = 12;
    hero->armor = 7;
    hero->intelligence = 3;
    hero->level = 4;
    hero->setUnitImage(platform::ImageAsset("images/personages/mage_woman"));
    panel.unit = hero;
    EXPECT_EQ(panel.levelLabel().text(), "Level 4");
    EXPECT_EQ(panel.healthLabel().text(), "140");
    EXPECT_EQ(panel.damageLabel().text(), "12");
    EXPECT_EQ(panel.armorLabel().text(), "7");
    EXPECT_EQ(panel.intelligenceLabel().text(), "3");
    EXPECT_EQ(panel.portrait().source(), "images/personages/mage_woman");

    // The unit is not assigned again, so new texts can only come from the panel following the
    // hero's fields.
    hero->damage = 13;
    hero->level = 5;
    EXPECT_EQ(panel.damageLabel().text(), "13");
    EXPECT_EQ(panel.levelLabel().text(), "Level 5");

    // Another unit: the old one is no longer followed.
    auto monster = std::make_shared<Monster>();
    monster->damage = 40;
    panel.unit = monster;
    // Written after the switch: a panel still following the hero would show 99.
    hero->damage = 99;
    EXPECT_EQ(panel.damageLabel().text(), "40");

    panel.validate();
    const float withIcon = panel.measuredWidth();
    EXPECT_TRUE(panel.portraitBox().visible());
    panel.enabledIcon = false;
    // Hiding the icon changes the measured width through a layout pass, so both widths are read
    // after validate().
    panel.validate();
    EXPECT_FALSE(panel.portraitBox().visible());
    EXPECT_LT(panel.measuredWidth(), withIcon);
}

TEST(HelpArrow, PlaysFromTheFirstFrameOnEveryShowAndRewindsOnEveryHide) {
    MenuTestClock time;
    HelpArrow arrow;
    EXPECT_EQ(arrow.width(), 60.0f);
    EXPECT_FALSE(arrow.includeInLayout());
    // Before the animation is there, a write only changes the visibility.
    arrow.setVisible(false);
    EXPECT_FALSE(arrow.loaded());
    time.clock.advanceFrames(1);
    ASSERT_TRUE(arrow.loaded());
    auto& clip = *arrow.movingClip();
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 1);

    arrow.setVisible(true);
    // Frames count from 1, so five steps lead to frame 6, well inside the 24-frame clip.
    time.clock.advanceFrames(5);
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 6);
    arrow.setVisible(true);  // already shown: starts again
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(clip.isPlaying());
    // Moves the clip off frame 1; otherwise the rewind on hiding could not be told from no change.
    time.clock.advanceFrames(3);
    arrow.setVisible(false);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_FALSE(clip.isPlaying());
    arrow.setVisible(false);  // already hidden: stays rewound
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(HelpArrow, NeverTakesATouchFromTheButtonBeneath) {
    MenuTestClock time;
    platform::ui::Stage stage;
    auto button = std::make_shared<platform::ui::Button>();
    button->setSize(100, 60);
    button->move(50, 50);
    stage.content().addChild(button);
    auto arrow = std::make_shared<HelpArrow>();
    arrow->move(70, 50);
    // Added after the button, so the arrow lies on top. It starts at x = 70 and is 60 wide, so the
    // touch at x = 90 falls within its width and on the button.
    stage.content().addChild(arrow);
    time.clock.advanceFrames(1);
    arrow->setVisible(true);
    int clicks = 0;
    auto c = button->addEventListener(platform::ui::TouchEvent::CLICK,
                                      [&](platform::Event&) { ++clicks; });
    stage.touchBegin(0, 90, 70);
    stage.touchEnd(0, 90, 70);
    EXPECT_EQ(clicks, 1);
}

TEST(HelpArrow, AVisibilityWrittenFromOutsideAlsoPlaysAndRewinds) {
    MenuTestClock time;
    HelpArrow arrow;
    time.clock.advanceFrames(1);
    arrow.setVisible(false);
    // The qualified name calls Component's own setVisible with no virtual dispatch, so playing and
    // rewinding have to follow from the visibility change itself.
    arrow.platform::ui::Component::setVisible(true);
    EXPECT_TRUE(arrow.movingClip()->isPlaying());
    time.clock.advanceFrames(2);
    arrow.platform::ui::Component::setVisible(false);
    EXPECT_FALSE(arrow.movingClip()->isPlaying());
    EXPECT_EQ(arrow.movingClip()->currentFrame(), 1);
}
