#include <gtest/gtest.h>

#include <algorithm>

#include "events/MainManagerEvent.h"
#include "model/entity/ExperienceTable.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/rpg/Personage.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/ShownTexts.h"
#include "view/LevelFinish.h"

using testsupport::GameFlows;
using testsupport::GameHarness;
using vellodrim::LevelFinish;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

namespace {

std::size_t count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const auto& c) { return c.rfind(prefix, 0) == 0; }));
}

// The experience that takes the hero to its next level.
int toNextLevel(GameHarness& h) {
    const auto& hero = *h.model().currentGame()->personage();
    return h.model().experienceTable()->getLevelExperienceIncludingPrevious(hero.level() + 1) -
           hero.experience();
}

}  // namespace

TEST(LevelFinishResult, AWinShowsItsStarsAndTheLevelUpMarkOnlyAfterALevelUp) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& panel = *h.view().levelFinish;
    const auto* caption = h.find("levelFinishLevelUpCaption");
    ASSERT_NE(caption, nullptr);
    const auto levelUpShown = [&] {
        // The mark and its caption come and go together.
        EXPECT_EQ(GameHarness::showing(*caption), panel.levelUpShown());
        return panel.levelUpShown();
    };

    // Enough experience for a level-up.
    GameFlows::playLevel(h, 1, true, 2, 340, toNextLevel(h));
    ASSERT_TRUE(h.model().currentGame()->hasLevelUp());
    EXPECT_EQ(panel.resultPicture(), LevelFinish::WIN);
    EXPECT_EQ(panel.starPicture(1), LevelFinish::STAR);
    EXPECT_EQ(panel.starPicture(2), LevelFinish::STAR);
    EXPECT_EQ(panel.starPicture(3), LevelFinish::STAR_DISABLE);
    EXPECT_TRUE(levelUpShown());
    EXPECT_EQ(static_cast<const platform::ui::Label*>(caption)->text(), "Level up!");
    // The panel fades in.
    EXPECT_LT(panel.alpha(), 1.0f);
    h.advance(500);
    EXPECT_FLOAT_EQ(panel.alpha(), 1.0f);
    h.renderPng("level_finish_win_en");

    // No level-up this time, nor after a play without experience that follows a level-up.
    GameFlows::playLevel(h, 2, true, 3, 300, 1);
    EXPECT_FALSE(h.model().currentGame()->hasLevelUp());
    EXPECT_FALSE(levelUpShown());
    GameFlows::playLevel(h, 3, false, 0, 0, toNextLevel(h));
    ASSERT_TRUE(h.model().currentGame()->hasLevelUp());
    EXPECT_TRUE(levelUpShown());
    GameFlows::playLevel(h, 3, false, 0, 0, 0);
    EXPECT_FALSE(levelUpShown());
    EXPECT_EQ(panel.resultPicture(), LevelFinish::LOSE);
    EXPECT_EQ(panel.starPicture(1), LevelFinish::STAR_DISABLE);
    h.advance(500);
    h.renderPng("level_finish_lose_en");
}

// The help arrow: to the hero button while the hero has points to spend, whatever the result;
// otherwise after a win to the next level while there is one; else nowhere.
TEST(LevelFinishResult, TheArrowPointsAtTheHeroWhileItHasPointsElseAtTheNextLevelAfterAWin) {
    const struct {
        int level;
        bool win;
        int freePoints;
        bool levelUp;
        const char* target;
    } cases[] = {
        {1, true, 0, false, "levelFinishNextBtn"},
        {1, true, 0, true, "levelFinishCharacterBtn"},
        {1, true, 2, false, "levelFinishCharacterBtn"},
        {1, false, 2, false, "levelFinishCharacterBtn"},
        {1, false, 0, false, nullptr},
        {120, true, 0, false, nullptr},
        {120, true, 1, false, "levelFinishCharacterBtn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << (c.win ? " won" : " lost") << ", " << c.freePoints
                     << " free points" << (c.levelUp ? ", a level-up" : ""));
        GameHarness h;
        GameFlows::newGame(h);
        auto& panel = *h.view().levelFinish;
        h.model().currentGame()->personage()->freePoints = c.freePoints;
        GameFlows::playLevel(h, c.level, c.win, c.win ? 2 : 0, 100, c.levelUp ? toNextLevel(h) : 0);
        ASSERT_EQ(h.model().currentGame()->hasLevelUp(), c.levelUp);
        const auto* target = panel.arrowTarget();
        EXPECT_EQ(target ? target->name() : std::string("none"),
                  c.target ? std::string(c.target) : std::string("none"));
        if (target) {
            // Just above the button, centred on it.
            const auto* arrow = h.find("levelFinishHelpArrow");
            ASSERT_NE(arrow, nullptr);
            EXPECT_FLOAT_EQ(arrow->x() + arrow->width() / 2, target->x() + target->width() / 2);
            EXPECT_LE(arrow->y() + arrow->height(), target->y() + 8);
        }
    }
}

TEST(LevelFinishButtons, ReplayNextAndTheLastLevel) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& panel = *h.view().levelFinish;

    // A lost level 1: next level is still there and plays level 2, whatever its status.
    GameFlows::playLevel(h, 1, false, 0, 0, 5);
    EXPECT_TRUE(panel.nextLevelEnabled());
    EXPECT_TRUE(panel.nextLevelBtn->enabled());
    h.tap("levelFinishNextBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    EXPECT_EQ(h.model().currentGame()->currentLevel(), 2);

    // Replay plays the level just played, not the open one.
    GameFlows::finishBattle(h, false, 0, 0, 5);
    h.tap("levelFinishReplayBtn");
    EXPECT_EQ(h.model().currentGame()->currentLevel(), 2);

    // After level 120 there is no next level.
    GameFlows::playLevel(h, 120, true, 3, 100, 5);
    EXPECT_FALSE(panel.nextLevelEnabled());
    EXPECT_FALSE(panel.nextLevelBtn->enabled());
    h.tap("levelFinishNextBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
    GameFlows::playLevel(h, 119, true, 3, 100, 5);
    EXPECT_TRUE(panel.nextLevelEnabled());

    h.tap("levelFinishCharacterBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_CHARACTER);
    GameFlows::playLevel(h, 1, true, 3, 100, 5);
    h.tap("levelFinishMenuBtn");
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    GameFlows::playLevel(h, 1, true, 3, 100, 5);
    h.pressBack();
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
}

TEST(LevelFinishServices, AdvertisementAfterAWinOnlyAndTheScoreAlwaysSubmittedSilently) {
    GameHarness h;
    GameFlows::newGame(h);
    auto& calls = h.advertising->calls;

    // A loss: no full-screen advertisement, the score goes in without the leaderboard.
    calls.clear();
    GameFlows::playLevel(h, 1, false, 0, 0, 5);
    EXPECT_EQ(count(calls, "submitScore"), 1u);
    EXPECT_EQ(count(calls, "showLeaderboard"), 0u);
    EXPECT_EQ(count(calls, "showInterstitial") + count(calls, "showRevMobFullScreen"), 0u);

    // A win asks for one. The harness's network draw makes it one of the two networks; the
    // interstitial of the first is shown only once loaded.
    h.advertising->interstitialLoaded.emit();
    calls.clear();
    GameFlows::playLevel(h, 1, true, 3, 400, 5);
    EXPECT_EQ(count(calls, "showInterstitial") + count(calls, "showRevMobFullScreen"), 1u);
    EXPECT_EQ(count(calls, "submitScore"), 1u);
    EXPECT_NE(calls.back().find("showBanner"), std::string::npos);
    EXPECT_EQ(count(calls, "showLeaderboard"), 0u);

    // Another win within three minutes: the banner instead.
    calls.clear();
    h.advance(60000);
    h.advertising->interstitialLoaded.emit();
    GameFlows::playLevel(h, 2, true, 3, 400, 5);
    EXPECT_EQ(count(calls, "showInterstitial") + count(calls, "showRevMobFullScreen"), 0u);
}

TEST(LevelFinishButtons, ShareAndTheMakersPages) {
    GameHarness h;
    GameFlows::newGame(h);
    GameFlows::playLevel(h, 1, true, 3, 100, 5);
    h.tap("levelFinishShareBtn");
    ASSERT_EQ(h.sharing->shares.size(), 1u);
    EXPECT_EQ(h.sharing->shares[0].chooserTitle, "Share:");

    h.tap("levelFinishAndroidBtn");
    h.tap("levelFinishStoreBtn");
    h.tap("levelFinishQuillfenBtn");
    EXPECT_EQ(h.browser->opened.size(), 3u);

    // Not the mobile application: the share button does nothing.
    h.model().mobileGame = false;
    h.tap("levelFinishShareBtn");
    EXPECT_EQ(h.sharing->shares.size(), 1u);
}

TEST(LevelFinishPictures, RussianTexts) {
    GameHarness h({.languageCode = "ru"});
    GameFlows::newGame(h);
    GameFlows::playLevel(h, 1, true, 3, 340, toNextLevel(h));
    h.advance(500);
    h.renderPng("level_finish_win_ru");
    testsupport::expectTextsInLanguage(h, *h.view().levelFinish, "ru");
}
