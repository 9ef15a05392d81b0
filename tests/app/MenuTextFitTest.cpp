#include <gtest/gtest.h>

#include <string>

#include "events/MainManagerEvent.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"
#include "support/TextFit.h"

using testsupport::expectTextsFit;
using testsupport::GameFlows;
using testsupport::GameHarness;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

// The menus' texts differ in length from language to language; each must still keep to its place
// on every screen and pop-up of the menus.
TEST(MenuTexts, EveryTextKeepsToItsPlaceInEachLanguage) {
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        GameHarness h({.languageCode = language, .desktopServices = true});
        auto& view = h.view();
        h.advanceFrames(2);
        expectTextsFit(h, *view.startGame, "start page");
        h.tap(*view.startGame->findByName("playButton"));
        h.advanceFrames(2);
        expectTextsFit(h, *view.createPersonage, "personage creation");

        GameFlows::newGame(h);
        h.advanceFrames(2);
        expectTextsFit(h, *view.levelMap, "level map");
        h.tap("levelMapLeaderboardBtn");
        expectTextsFit(h, *view.levelMap, "leaderboard");
        h.tap("leaderboardCloseBtn");

        GameFlows::playLevel(h, 1, true, 3, 300, 100);
        h.advance(500);
        if (auto* adClose = h.find("adCloseBtn"); adClose && GameHarness::showing(*adClose)) {
            h.tap(*adClose);
        }
        ASSERT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
        expectTextsFit(h, *view.levelFinish, "level-finish panel");
        h.tap("levelFinishShareBtn");
        expectTextsFit(h, *view.levelFinish, "share card");
        h.tap("shareCloseBtn");

        h.tap("levelFinishCharacterBtn");
        ASSERT_EQ(h.state(), MobileGame::STATE_CHARACTER);
        for (const char* tab :
             {"characterTab_points", "characterTab_shop", "characterTab_dressUp"}) {
            h.tap(tab);
            expectTextsFit(h, *view.character, std::string("character page, ") + tab);
        }

        GameFlows::post(MainManagerEvent::OPEN_START_PAGE);
        h.tap(*view.startGame->findByName("playButton"));
        expectTextsFit(h, *view.startGame, "confirmation");
    }
}
