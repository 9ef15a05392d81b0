#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "events/MainManagerEvent.h"
#include "support/GameFlows.h"
#include "support/GameHarness.h"

using testsupport::GameFlows;
using testsupport::GameHarness;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

namespace {

// Every label that shows below `root`: its text is no wider than its box, and its box keeps
// within its parent's width (a caption within its panel, a button's text on the button's face).
// Gives one line per text that does not fit.
void collectMisfits(const platform::ui::Component& c, const std::string& where,
                    std::vector<std::string>& misfits) {
    if (!c.visible()) {
        return;
    }
    constexpr float SLACK = 0.5f;
    const auto* label = dynamic_cast<const platform::ui::Label*>(&c);
    if (label && !label->text().empty()) {
        std::ostringstream misfit;
        if (label->textWidth() > label->width() + SLACK) {
            misfit << where << ": \"" << label->text() << "\" is " << label->textWidth()
                   << " wide in a box of " << label->width();
        } else if (const auto* parent = label->parent();
                   parent &&
                   (label->x() < -SLACK || label->x() + label->width() > parent->width() + SLACK)) {
            misfit << where << ": \"" << label->text() << "\" has its box at " << label->x()
                   << " to " << label->x() + label->width() << " in a parent " << parent->width()
                   << " wide";
        }
        if (!misfit.str().empty()) {
            misfits.push_back(misfit.str());
        }
    }
    for (const auto& child : c.children()) {
        collectMisfits(*child, where, misfits);
    }
}

void expectTextsFit(GameHarness& h, platform::ui::Component& screen, const std::string& where) {
    h.stage().validate();
    std::vector<std::string> misfits;
    collectMisfits(screen, where, misfits);
    collectMisfits(h.stage().popUpLayer(), where, misfits);
    for (const auto& misfit : misfits) {
        ADD_FAILURE() << misfit;
    }
}

}  // namespace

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
