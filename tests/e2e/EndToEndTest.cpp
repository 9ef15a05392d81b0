/*
 * Plays the game from the first page to a continued save using taps and advancing time, then
 * compares the hero and map before and after a restart. A helper fights each battle by tapping the
 * swaps the board's solver finds, while the others read the save file from disk and copy the map's
 * statuses. The steps build on each other: levels are won until there is a point to spend, the
 * point is saved, and every value to compare is copied before the restart. The harness carries the
 * application state through all of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/ADConst.h"
#include "model/LevelBattleData.h"
#include "model/LevelPlayingData.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/LevelMapItem.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/Random.h"
#include "support/GameHarness.h"
#include "view/CreatePersonage.h"
#include "view/GameArea.h"
#include "view/LevelFinish.h"

using testsupport::GameHarness;
using vellodrim::LevelMapItem;
using vellodrim::MobileGame;

namespace {

// A player who plays only with the finger: every swap is two taps on neighbouring cells, the
// swap the board's own solver would pick.
class Player {
  public:
    explicit Player(GameHarness& h) : h_(h) {}

    // Taps on until the battle on screen is over; true when it was won.
    bool fightToTheEnd() {
        auto& area = *h_.view().gameArea;
        // Each battle gets the next seed, 11, then 12, then 13, so a replay after a defeat does
        // not draw the same random sequence, while the whole test stays repeatable.
        area.levelPlayingData().setRandom(std::make_shared<platform::SeededRandom>(seed_++));
        for (int move = 0; move < 300 && !area.gameFinish(); ++move) {
            waitForTurn(area);
            // The battle can end during the wait, for example on the opponent's turn, and then
            // there is no move left to make.
            if (area.gameFinish()) {
                break;
            }
            // Asked afresh for every move, since the previous swap has changed the board.
            const auto swap = area.levelPlayingData().findMoveItemResolve();
            if (!swap) {
                ADD_FAILURE() << "no swap on the board";
                return false;
            }
            tapCell(area, swap->coordinatesA);
            tapCell(area, swap->coordinatesB);
        }
        EXPECT_TRUE(area.gameFinish()) << "the battle did not end";
        return h_.model().currentGame()->playerWin();
    }

  private:
    void tapCell(vellodrim::GameArea& area, const vellodrim::Coordinates& at) {
        auto& board = area.levelPlayingData();
        // Renderers are indexed by item id, not by row and column, so the coordinates are
        // translated first. This is done for each tap.
        auto& cell = area.boardView().cellRenderer(
            static_cast<std::size_t>(board.getItemIdByCoordinates(at)));
        h_.tap(cell);
    }
    void waitForTurn(vellodrim::GameArea& area) {
        for (int i = 0; i < 600 && !area.gameFinish(); ++i) {
            // Both conditions are needed: an unlocked board alone does not mean it is the hero's
            // turn, and on the hero's turn the board may still be locked.
            if (!area.boardView().lock() &&
                area.battle().currentTurn() == vellodrim::LevelBattleData::CURRENT_TURN_PERSONAGE) {
                return;
            }
            h_.advance(100);
        }
    }

    GameHarness& h_;
    int seed_ = 11;
};

// Reads the file instead of the model, so a value that was changed in memory but not written is
// noticed.
nlohmann::json savedRecord(GameHarness& h) {
    std::ifstream in(h.dataFolder() / (std::string(vellodrim::ADConst::UNIQUE_ID) + ".json"));
    return nlohmann::json::parse(in)["saveObject"];
}

// Copies the statuses as strings, so the result stays valid when the restart replaces the map.
std::vector<std::string> statuses(GameHarness& h, std::size_t count) {
    std::vector<std::string> result;
    const auto& map = h.model().levelMapCollection();
    for (std::size_t i = 0; i < count; ++i) {
        result.push_back(map->getItemAt(i)->status());
    }
    return result;
}

}  // namespace

TEST(EndToEnd, ANewHeroWinsLevelsSpendsAPointAndContinuesAfterARestart) {
    GameHarness h;
    Player player(h);

    // The start page without a save: play, then the first hero.
    ASSERT_EQ(h.state(), MobileGame::STATE_START_GAME);
    h.tap("playButton");
    ASSERT_EQ(h.state(), MobileGame::STATE_CREATE_PERSONAGE);
    h.tap(h.view().createPersonage->selectPersonageList().rendererAt(0));
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    h.advanceFrames(2);
    EXPECT_EQ(h.view().levelMap->levelContainer->selectedIndex(), 0);

    // Level 1 from the map, fought by taps until it is won (a lost try is replayed).
    h.tap("levelMapFightBtn");
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    bool won = player.fightToTheEnd();
    // Five tries at most: the first fight above plus replays while tries runs from 1 to 4.
    for (int tries = 1; !won && tries < 5; ++tries) {
        ASSERT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
        h.tap("levelFinishReplayBtn");
        won = player.fightToTheEnd();
    }
    ASSERT_TRUE(won);
    ASSERT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
    auto& finish = *h.view().levelFinish;
    h.advance(500);
    EXPECT_TRUE(GameHarness::showing(finish));
    EXPECT_EQ(finish.resultPicture(), vellodrim::LevelFinish::WIN);
    EXPECT_TRUE(finish.nextLevelEnabled());
    h.renderPng("e2e_level_1_won");

    // Next level, and on by the next-level button until the hero has points to spend.
    auto hero = h.model().currentGame()->personage();
    // Level 2 is played even if level 1 already gave points, so at least level 3 is open
    // afterwards. If the first point comes with level 3, the loop ends on that level's result page
    // and level 4 is not started.
    for (int level = 2; level <= 6 && (level == 2 || hero->freePoints() == 0); ++level) {
        h.tap("levelFinishNextBtn");
        ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
        ASSERT_EQ(h.model().currentGame()->currentLevel(), level);
        while (!player.fightToTheEnd()) {
            h.tap("levelFinishReplayBtn");
        }
    }
    ASSERT_GT(hero->freePoints(), 0);
    const int openLevel = h.model().currentGame()->currentOpenLevel();
    ASSERT_GE(openLevel, 3);

    // The character page from the result: one point on damage, saved.
    h.tap("levelFinishCharacterBtn");
    ASSERT_EQ(h.state(), MobileGame::STATE_CHARACTER);
    // Read before the taps, as the checks below compare against the old values plus and minus one.
    const int damage = hero->damage();
    const int freePoints = hero->freePoints();
    h.tap("damagePointPlus");
    h.tap("characterSaveBtn");
    EXPECT_EQ(hero->damage(), damage + 1);
    EXPECT_EQ(hero->freePoints(), freePoints - 1);
    EXPECT_EQ(savedRecord(h)["gameSharedObject"]["personage"]["damage"], damage + 1);
    h.renderPng("e2e_character_saved");
    h.tap("characterMapBtn");
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    // Eight entries cover the furthest case, level 6 won and level 7 open, with one level beyond
    // it.
    const auto mapBefore = statuses(h, 8);
    const int level = hero->level();
    const int experience = hero->experience();
    const int maxHealth = hero->maxHealth();
    const int armor = hero->armor();
    const int idPersonage = hero->idPersonage();
    const int score = h.model().currentGame()->score();
    std::vector<int> stars;
    // Only levels below the open one are compared: with openLevel 3 these are indices 0 and 1,
    // levels 1 and 2.
    for (int i = 0; i < openLevel - 1; ++i) {
        stars.push_back(h.model().levelMapCollection()->getItemAt(i)->stars());
    }

    // A fresh start of the program: continue, and the same hero, stats and map.
    h.restart();
    ASSERT_EQ(h.state(), MobileGame::STATE_START_GAME);
    h.tap("continueButton");
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    h.advanceFrames(2);
    // The hero is fetched again from the model, because the pointer from before the restart would
    // only show the old object.
    const auto again = h.model().currentGame()->personage();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->idPersonage(), idPersonage);
    EXPECT_EQ(again->level(), level);
    EXPECT_EQ(again->experience(), experience);
    EXPECT_EQ(again->damage(), damage + 1);
    EXPECT_EQ(again->freePoints(), freePoints - 1);
    EXPECT_EQ(again->maxHealth(), maxHealth);
    EXPECT_EQ(again->armor(), armor);
    // The picture is only checked for presence: a loaded hero must have one again.
    EXPECT_NE(again->unitImage(), nullptr);
    EXPECT_EQ(h.model().currentGame()->score(), score);
    EXPECT_EQ(h.model().currentGame()->currentOpenLevel(), openLevel);
    EXPECT_EQ(statuses(h, 8), mapBefore);
    for (int i = 0; i < openLevel - 1; ++i) {
        EXPECT_EQ(h.model().levelMapCollection()->getItemAt(i)->stars(), stars[i]) << i;
    }
    // The list counts from 0, so with level 3 open the selected index is 2. A new hero started at
    // index 0.
    EXPECT_EQ(h.view().levelMap->levelContainer->selectedIndex(), openLevel - 1);
    EXPECT_EQ(h.model().levelMapCollection()->getItemAt(openLevel - 1)->status(),
              LevelMapItem::STATUS_LEVEL_OPEN);
    h.renderPng("e2e_continued_map");
}
