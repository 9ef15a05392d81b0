#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/ChoseMoveEvent.h"
#include "events/CreatePersonageEvent.h"
#include "events/LevelPlayingEvent.h"
#include "events/MainManagerEvent.h"
#include "events/PauseEvent.h"
#include "model/emitters/ComboEmitter.h"
#include "model/emitters/ErrorClickEmitter.h"
#include "model/emitters/RevealEmitter.h"
#include "model/entity/LevelData.h"
#include "platform/core/EventBus.h"
#include "platform/core/Random.h"
#include "support/GameHarness.h"
#include "view/BattleRowItemRenderer.h"
#include "view/GameArea.h"
#include "view/game/ComboLabel.h"

using namespace vellodrim;
using testsupport::GameHarness;

namespace {

void post(const std::string& type, int level = 0) {
    MainManagerEvent event(type, level);
    platform::EventBus::post(event);
}

void setPause(bool pause) {
    PauseEvent event(PauseEvent::SET_GAME_PAUSE, pause);
    platform::EventBus::post(event);
}

template <class E>
int countEmitters(GameArea& area) {
    int n = 0;
    for (const auto& emitter : area.particles().emitters()) {
        n += dynamic_cast<const E*>(emitter.get()) != nullptr;
    }
    return n;
}

// The whole game, headless, in a battle of level 1 with the first hero template. Every swap
// is made with the finger: a tap on each cell, or a swipe from the first toward the second.
class BattleScreenTest : public ::testing::Test {
  protected:
    BattleScreenTest() {
        post(MainManagerEvent::START_NEW_GAME);
        auto templates = h.model().mainLibrary()->personageForCreateChoseType();
        CreatePersonageEvent chosen(CreatePersonageEvent::CREATE_PERSONAGE,
                                    templates->getItemAt(0));
        platform::EventBus::post(chosen);
        openBattle();
    }

    void openBattle() {
        area = h.view().gameArea.get();
        // The deal and the refills are drawn from a stream of the test's own.
        area->levelPlayingData().setRandom(std::make_shared<platform::SeededRandom>(seed++));
        post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
        // A monster that stands for as long as a test needs it; the tests that end the
        // battle set the fighters they want.
        area->battle().monster()->maxHealth = 1000;
        area->battle().monster()->setHealth(1000);
        h.advanceFrames(1);
        events = area->levelPlayingData().addEventListener(
            LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE,
            [this](platform::Event& e) { burned(static_cast<LevelPlayingEvent&>(e)); });
        endings = area->levelPlayingData().addEventListener(
            LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE,
            [this](platform::Event& e) { moveEnded(static_cast<LevelPlayingEvent&>(e)); });
    }

    void burned(const LevelPlayingEvent& e) {
        if (heroMoving) {
            expectedScore += e.experience;
        }
    }
    void moveEnded(const LevelPlayingEvent& e) {
        if (heroMoving) {
            lastHeroRuns = e.burnLineCount;
            if (e.burnLineCount > 1) {
                lastBonus = (e.experienceInCombo + 1) / 2;
                expectedScore += lastBonus;
                ++combos;
            }
        }
        heroMoving = false;
    }

    const std::vector<std::shared_ptr<ItemType>>& kinds() {
        return *area->levelData()->itemTypes()->source();
    }
    // Every cell's kind from a text of letters, 'A' the level's first kind.
    void setBoard(const std::vector<std::string>& rows) {
        auto& board = area->levelPlayingData();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                board.items[r * rows[r].size() + c]->setItemType(kinds().at(rows[r][c] - 'A'));
            }
        }
        ASSERT_TRUE(board.findBurnItems().empty()) << "the board holds a ready run";
    }
    // A board with no run and no swap that makes one (kinds in diagonal stripes).
    std::vector<std::string> stripes() {
        std::vector<std::string> rows(10, std::string(10, 'A'));
        const int n = static_cast<int>(kinds().size());
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                rows[r][c] = static_cast<char>('A' + (c + 2 * r) % n);
            }
        }
        return rows;
    }
    // The stripes, but swapping (3, 7) and (4, 7) (TWO_RUNS_SWAP) drops an A onto two As and a
    // B onto two Bs.
    std::vector<std::string> twoRunsAtOnce() {
        auto rows = stripes();
        rows[7][3] = 'A';
        rows[7][4] = 'B';
        rows[8][3] = 'B';
        rows[9][3] = 'B';
        rows[8][4] = 'A';
        rows[9][4] = 'A';
        return rows;
    }
    inline static const MoveItem TWO_RUNS_SWAP{Coordinates(3, 7), Coordinates(4, 7)};
    std::string boardText() {
        std::string text;
        for (const auto& cell : *area->levelPlayingData().items.source()) {
            text += cell->itemType() ? std::to_string(cell->itemType()->itemId()) + "," : ".,";
        }
        return text;
    }

    platform::ui::Point cellCentre(const Coordinates& at) {
        auto& board = area->levelPlayingData();
        auto& cell = area->boardView().cellRenderer(
            static_cast<std::size_t>(board.getItemIdByCoordinates(at)));
        return cell.localToGlobal({40, 40});
    }
    void swipeMove(const MoveItem& move) {
        heroMoving = true;
        const auto a = cellCentre(move.coordinatesA);
        const auto b = cellCentre(move.coordinatesB);
        h.swipe(a.x, a.y, a.x + (b.x - a.x) * 0.8f, a.y + (b.y - a.y) * 0.8f);
    }
    void tapMove(const MoveItem& move) {
        heroMoving = true;
        const auto a = cellCentre(move.coordinatesA);
        const auto b = cellCentre(move.coordinatesB);
        h.tap(a.x, a.y);
        h.tap(b.x, b.y);
    }
    bool playersTurnAtRest() {
        return !area->boardView().lock() &&
               area->battle().currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
    }
    // Lets time pass until the player may move again or the battle is over.
    void waitForPlayer() {
        for (int i = 0; i < 600 && !playersTurnAtRest() && !area->gameFinish(); ++i) {
            h.advance(100);
        }
        ASSERT_TRUE(playersTurnAtRest() || area->gameFinish()) << "the battle got stuck";
    }
    // Plays the solver's swaps, by swipes and taps in turn, until the battle is over.
    void playToTheEnd() {
        for (int move = 0; move < 200 && !area->gameFinish(); ++move) {
            auto swap = area->levelPlayingData().findMoveItemResolve();
            ASSERT_TRUE(swap);
            if (move % 2 == 0) {
                swipeMove(*swap);
            } else {
                tapMove(*swap);
            }
            ASSERT_TRUE(area->boardView().lock()) << "the swap did not start";
            waitForPlayer();
        }
        ASSERT_TRUE(area->gameFinish());
    }
    std::vector<std::string> helpCells() {
        std::vector<std::string> found;
        auto& view = area->boardView();
        for (std::size_t i = 0; i < view.numRenderers(); ++i) {
            if (view.cellRenderer(i).currentState() == CellItemRender::STATE_HELP) {
                found.push_back(std::to_string(i));
            }
        }
        return found;
    }

    GameHarness h;
    GameArea* area = nullptr;
    int seed = 5;
    bool heroMoving = false;
    int expectedScore = 0;
    int combos = 0;
    int lastHeroRuns = 0;
    int lastBonus = 0;
    platform::Connection events;
    platform::Connection endings;
};

TEST_F(BattleScreenTest, OpensABattleOfTheCurrentLevelAtRestForThePlayer) {
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    EXPECT_EQ(area->levelData(), h.model().currentLevelData());
    EXPECT_TRUE(playersTurnAtRest());
    EXPECT_EQ(area->playerScore(), 0);
    EXPECT_DOUBLE_EQ(area->idleCountdown(), 5);
    EXPECT_TRUE(area->timerStarted());
    EXPECT_DOUBLE_EQ(area->wrapperContainerScale(), 1);
    EXPECT_EQ(area->boardView().numRenderers(), 100u);
    EXPECT_EQ(area->itemList().numRenderers(), kinds().size());
    EXPECT_TRUE(area->personageUnitInformation().select());
    EXPECT_FALSE(area->monsterUnitInformation().select());
    EXPECT_EQ(area->personageHpBar().unit(), area->battle().personage());
    // Both layers lie exactly over the board view.
    for (auto* layer : {static_cast<platform::ui::Component*>(&area->particles()),
                        static_cast<platform::ui::Component*>(&area->texts())}) {
        EXPECT_EQ(layer->parent(), area->boardView().parent());
        EXPECT_EQ(layer->x(), area->boardView().x());
        EXPECT_EQ(layer->width(), area->boardView().width());
    }
    h.renderPng("battle_open");
}

TEST_F(BattleScreenTest, AWholeBattleWonByTapsAndSwipesHandsItsResultOver) {
    // A hero strong enough to win against anything the monster does.
    area->battle().monster()->maxHealth = 150;
    area->battle().monster()->setHealth(150);
    area->battle().personage()->damage = 40;
    area->battle().personage()->intelligence = 40;
    const int experienceBefore = h.model().currentGame()->personage()->experience();
    playToTheEnd();

    const auto& game = *h.model().currentGame();
    EXPECT_TRUE(game.playerWin());
    EXPECT_GT(expectedScore, 0);
    EXPECT_EQ(game.playScore(), expectedScore);
    EXPECT_EQ(game.playerExperience(), expectedScore);
    const auto& hero = *area->battle().personage();
    EXPECT_EQ(game.playStar(), LevelData::countStars(hero.health(), hero.maxHealth()));
    EXPECT_TRUE(area->battle().monster()->lose());
    // The progression rules took it: the finish panel and the hero's experience.
    EXPECT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
    EXPECT_EQ(game.personage()->experience(), experienceBefore + expectedScore);
    // Over: the board stays locked and the countdown stands.
    const double countdown = area->idleCountdown();
    h.advance(10000);
    EXPECT_TRUE(area->boardView().lock());
    EXPECT_DOUBLE_EQ(area->idleCountdown(), countdown);
}

TEST_F(BattleScreenTest, AWholeBattleLostGivesNoStarsAndNoWin) {
    area->battle().monster()->maxHealth = 5000;
    area->battle().monster()->setHealth(5000);
    area->battle().monster()->damage = 90;
    area->battle().monster()->intelligence = 90;
    playToTheEnd();

    const auto& game = *h.model().currentGame();
    EXPECT_FALSE(game.playerWin());
    EXPECT_EQ(game.playStar(), 0);
    EXPECT_EQ(game.playScore(), expectedScore);
    EXPECT_EQ(game.playerExperience(), expectedScore);
    EXPECT_TRUE(area->battle().personage()->lose());
    EXPECT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
}

TEST_F(BattleScreenTest, TheHintShowsAtThe51stCountedTickAndNeverWhileLockedOrPaused) {
    const auto swap = area->levelPlayingData().findMoveItemResolve();
    ASSERT_TRUE(swap);
    h.advance(50 * 100);
    EXPECT_TRUE(helpCells().empty());
    EXPECT_GT(area->idleCountdown(), 0);
    EXPECT_LT(area->idleCountdown(), 1e-9);
    h.advance(100);
    const auto& board = area->levelPlayingData();
    EXPECT_EQ(helpCells(), (std::vector<std::string>{
                               std::to_string(board.getItemIdByCoordinates(swap->coordinatesA)),
                               std::to_string(board.getItemIdByCoordinates(swap->coordinatesB))}));
    EXPECT_EQ(countEmitters<RevealEmitter>(*area), 1);
    EXPECT_DOUBLE_EQ(area->idleCountdown(), 5);
    // Again after 51 more idle ticks: the same swap.
    h.advance(50 * 100);
    EXPECT_EQ(countEmitters<RevealEmitter>(*area), 0);
    h.advance(100);
    EXPECT_EQ(countEmitters<RevealEmitter>(*area), 1);

    // Paused: the countdown stands, the bursts play on.
    h.advance(20 * 100);
    const double before = area->idleCountdown();
    setPause(true);
    h.advance(200 * 100);
    EXPECT_DOUBLE_EQ(area->idleCountdown(), before);
    EXPECT_EQ(countEmitters<RevealEmitter>(*area), 0);
    setPause(false);
    h.advance(100);
    EXPECT_NEAR(area->idleCountdown(), before - 0.1, 1e-9);

    // Locked (a move, then the monster's turn): no tick counts, and the move restarts it.
    swipeMove(*area->levelPlayingData().findMoveItemResolve());
    EXPECT_DOUBLE_EQ(area->idleCountdown(), 5);
    int hintsDuringTheTurns = 0;
    for (int i = 0; i < 600 && !playersTurnAtRest(); ++i) {
        h.advance(100);
        if (!playersTurnAtRest()) {
            EXPECT_DOUBLE_EQ(area->idleCountdown(), 5);
        }
        hintsDuringTheTurns += countEmitters<RevealEmitter>(*area);
    }
    ASSERT_TRUE(playersTurnAtRest());
    EXPECT_EQ(hintsDuringTheTurns, 0);
    // At most the one tick since the board came back to the player has counted.
    EXPECT_GE(area->idleCountdown(), 4.9 - 1e-9);
}

TEST_F(BattleScreenTest, ARefusedSwapGoesThereAndBackWithRedStarsAndTheTurnStays) {
    setBoard(stripes());
    const std::string before = boardText();
    h.advance(3000);
    const MoveItem refused(Coordinates(4, 4), Coordinates(5, 4));
    ASSERT_FALSE(area->levelPlayingData().checkBurnByMove(refused));
    tapMove(refused);
    EXPECT_TRUE(area->boardView().lock());
    EXPECT_DOUBLE_EQ(area->idleCountdown(), 5);
    EXPECT_EQ(countEmitters<ErrorClickEmitter>(*area), 1);
    h.advanceFrames(4);
    auto& a = area->boardView().cellRenderer(44);
    EXPECT_GT(a.moveTarget().x(), 0);  // on its way to the neighbour
    waitForPlayer();
    EXPECT_TRUE(playersTurnAtRest());
    EXPECT_EQ(a.moveTarget().x(), 0);
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(area->playerScore(), 0);
    EXPECT_EQ(area->battle().monster()->health(), area->battle().monster()->maxHealth());
}

TEST_F(BattleScreenTest, ASwapMakingTwoRunsAddsTheComboBonusAndShowsTheBanner) {
    setBoard(twoRunsAtOnce());
    swipeMove(TWO_RUNS_SWAP);
    ASSERT_TRUE(area->boardView().lock());
    // The first run fades in its outline of stars, its experience floating up.
    h.advance(520);
    h.renderPng("battle_in_progress");
    // Applied: the action's clip over a fighter and its amount rising.
    h.advance(400);
    EXPECT_TRUE(area->monsterEffects().animationEffectMC() ||
                area->personageEffects().animationEffectMC());
    h.renderPng("battle_hit");

    // Wait for the end of the hero's move, then look at the banner.
    for (int i = 0; i < 300 && heroMoving; ++i) {
        h.advance(50);
    }
    ASSERT_FALSE(heroMoving);
    ASSERT_GE(lastHeroRuns, 2);
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(area->playerScore(), expectedScore);
    EXPECT_EQ(area->playerExperience(), expectedScore);
    EXPECT_EQ(countEmitters<ComboEmitter>(*area), 2);
    h.advance(450);
    ComboLabel* banner = nullptr;
    for (const auto& child : area->texts().children()) {
        banner = banner ? banner : dynamic_cast<ComboLabel*>(child.get());
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->label().text(), "COMBO x" + std::to_string(lastHeroRuns));
    EXPECT_EQ(banner->score().text(), "Score +" + std::to_string(lastBonus));
    h.renderPng("battle_combo");
}

// The battle's pictures are made ready as it opens: once its first frames have laid it out, a
// move of two runs with its bursts and clips, every action's clip on both fighters, the hint
// and a refused swap draw frame after frame without rasterising a single picture.
TEST_F(BattleScreenTest, AfterTheFirstFrameTheBattleRasterisesNoPicture) {
    auto& frames = h.renderer().stageRenderer();
    auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            h.advanceFrames(1);
            h.renderer().renderChanges(h.stage());
        }
    };
    setBoard(twoRunsAtOnce());
    drawFrames(3);
    const long rasterised = frames.textures().rasterisations();
    const long sources = frames.turned().sourcesMade();
    ASSERT_GT(sources, 0) << "the stars' pictures are prepared";

    swipeMove(TWO_RUNS_SWAP);
    for (int i = 0; i < 400 && heroMoving; ++i) {
        drawFrames(1);
    }
    ASSERT_FALSE(heroMoving);
    ASSERT_EQ(combos, 1);
    for (const auto& kind : kinds()) {
        for (bool armoured : {false, true}) {
            area->personageEffects().playAnimationEffect(kind->action()->effect(armoured), 3,
                                                         0x1BEE5D);
            area->monsterEffects().playAnimationEffect(kind->action()->effect(armoured), -3,
                                                       0xEE2B1B);
            drawFrames(20);
        }
    }
    auto& view = area->boardView();
    area->particles().revealRectArea(view.getItemsRect({0, 1}));
    area->particles().errorClick({40, 40});
    drawFrames(40);
    EXPECT_EQ(frames.textures().rasterisations(), rasterised);
    EXPECT_EQ(frames.turned().sourcesMade(), sources);
}

// Leaving at each pending step: the step must not reach the next battle, end the left one or
// move the screen.
enum class Pending { BurnWait, MonsterSwap };

class LeftBattleTest : public BattleScreenTest, public ::testing::WithParamInterface<Pending> {};

TEST_P(LeftBattleTest, LeavesNoTraceInTheNextBattle) {
    const auto& game = *h.model().currentGame();
    const int scoreBefore = game.playScore();
    const int experienceBefore = game.personage()->experience();
    swipeMove(*area->levelPlayingData().findMoveItemResolve());
    if (GetParam() == Pending::BurnWait) {
        // The first run has faded and its 1000 ms wait runs.
        h.advance(700);
        ASSERT_EQ(area->battle().currentTurn(), LevelBattleData::CURRENT_TURN_PERSONAGE);
    } else {
        for (int i = 0;
             i < 300 && area->battle().currentTurn() != LevelBattleData::CURRENT_TURN_MONSTER;
             ++i) {
            h.advance(50);
        }
        ASSERT_EQ(area->battle().currentTurn(), LevelBattleData::CURRENT_TURN_MONSTER);
        ASSERT_EQ(helpCells().size(), 2u);  // the monster's swap is shown, due in 1000 ms
    }
    ASSERT_TRUE(area->boardView().lock());
    const std::string leftBoard = boardText();
    h.pressBack();
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    EXPECT_TRUE(area->gameFinish());
    h.advance(10000);
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    EXPECT_EQ(game.playScore(), scoreBefore);
    EXPECT_EQ(game.personage()->experience(), experienceBefore);
    EXPECT_EQ(boardText(), leftBoard);

    // A swap reaching the left battle is ignored.
    ChoseMoveEvent late(*area->levelPlayingData().findMoveItemResolve());
    area->boardView().dispatchEvent(late);
    h.advance(3000);
    EXPECT_EQ(boardText(), leftBoard);

    events.disconnect();
    endings.disconnect();
    openBattle();
    const std::string dealt = boardText();
    EXPECT_TRUE(playersTurnAtRest());
    EXPECT_EQ(area->playerScore(), 0);
    EXPECT_EQ(area->playerExperience(), 0);
    EXPECT_EQ(area->battle().monster()->health(), area->battle().monster()->maxHealth());
    h.advance(3000);
    EXPECT_EQ(boardText(), dealt);
    EXPECT_TRUE(playersTurnAtRest());
    EXPECT_TRUE(helpCells().empty());
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    // And it plays: a swap starts a move at once.
    swipeMove(*area->levelPlayingData().findMoveItemResolve());
    EXPECT_TRUE(area->boardView().lock());
    waitForPlayer();
    EXPECT_TRUE(playersTurnAtRest() || area->gameFinish());
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LeftBattleTest,
                         ::testing::Values(Pending::BurnWait, Pending::MonsterSwap));

}  // namespace

namespace {

TEST_F(BattleScreenTest, PauseAsksForThePauseAndBackStillLeavesWhilePaused) {
    const int scoreBefore = h.model().currentGame()->playScore();
    h.tap("pauseButton");
    EXPECT_TRUE(h.model().isPause());
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    // The pause window keeps the board from being touched.
    const auto swap = area->levelPlayingData().findMoveItemResolve();
    ASSERT_TRUE(swap);
    swipeMove(*swap);
    EXPECT_FALSE(area->boardView().lock());
    h.pressBack();
    EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_MAP);
    EXPECT_TRUE(area->gameFinish());
    EXPECT_EQ(h.model().currentGame()->playScore(), scoreBefore);
}

TEST_F(BattleScreenTest, ACellTappedInALeftBattleIsNotSelectedOnTheNextBoard) {
    const Coordinates tapped(4, 4);
    const auto& view = area->boardView();
    const auto cellState = [&](const Coordinates& at) {
        return view
            .cellRenderer(
                static_cast<std::size_t>(area->levelPlayingData().getItemIdByCoordinates(at)))
            .currentState();
    };
    const auto a = cellCentre(tapped);
    h.tap(a.x, a.y);
    ASSERT_EQ(cellState(tapped), CellItemRender::STATE_SELECT);
    h.pressBack();
    events.disconnect();
    endings.disconnect();
    openBattle();
    EXPECT_FALSE(view.coordinatesA());
    // A tap beside the old cell selects it; it swaps nothing the player never picked.
    const Coordinates beside(5, 4);
    const auto b = cellCentre(beside);
    h.tap(b.x, b.y);
    EXPECT_FALSE(view.lock());
    EXPECT_EQ(cellState(beside), CellItemRender::STATE_SELECT);
    EXPECT_EQ(cellState(tapped), CellItemRender::STATE_HIGHLIGHT);
}

TEST(BattleScreenLanguage, TheScreensTextsFollowTheLocaleWhileTheComboStaysTheSame) {
    GameHarness h({.languageCode = "ru"});
    post(MainManagerEvent::START_NEW_GAME);
    auto templates = h.model().mainLibrary()->personageForCreateChoseType();
    CreatePersonageEvent chosen(CreatePersonageEvent::CREATE_PERSONAGE, templates->getItemAt(0));
    platform::EventBus::post(chosen);
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
    auto* area = h.view().gameArea.get();
    h.advanceFrames(1);
    EXPECT_EQ(h.find<platform::ui::Label>("turnLabel")->text(), "Ваш ход");
    EXPECT_EQ(area->personageUnitInformation().nameLabel().text(), "Воин");
    EXPECT_EQ(area->monsterUnitInformation().nameLabel().text(), "Монстр");
    EXPECT_EQ(area->personageUnitInformation().label(2).text(),
              "Урон " + std::to_string(area->battle().personage()->damage()));
    auto& row = static_cast<BattleRowItemRenderer&>(area->itemList().rendererAt(0));
    EXPECT_NE(row.description().text().find("за фишку"), std::string::npos);
    area->texts().showComboEffect(3, 12);
    ComboLabel* banner = nullptr;
    for (const auto& child : area->texts().children()) {
        banner = banner ? banner : dynamic_cast<ComboLabel*>(child.get());
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->label().text(), "COMBO x3");
    EXPECT_EQ(banner->score().text(), "Score +12");
    h.advance(600);
    h.renderPng("battle_ru");
}

// Every hero's name keeps beside its portrait in each language.
TEST(BattleScreenLanguage, EveryHerosNameFitsInEachLanguage) {
    for (const std::string language : {"en", "ru"}) {
        GameHarness h({.languageCode = language});
        post(MainManagerEvent::START_NEW_GAME);
        auto templates = h.model().mainLibrary()->personageForCreateChoseType();
        for (std::size_t i = 0; i < templates->length(); ++i) {
            SCOPED_TRACE(language + ", template " + std::to_string(i));
            CreatePersonageEvent chosen(CreatePersonageEvent::CREATE_PERSONAGE,
                                        templates->getItemAt(i));
            platform::EventBus::post(chosen);
            post(MainManagerEvent::GO_TO_PLAY_LEVEL, 1);
            h.advanceFrames(1);
            const auto& name = h.view().gameArea->personageUnitInformation().nameLabel();
            EXPECT_FALSE(name.text().empty());
            EXPECT_LE(name.textWidth(), name.width() + 0.5f) << name.text();
            post(MainManagerEvent::START_NEW_GAME);
        }
    }
}

}  // namespace

namespace {

TEST(BattleScreenScale, OnTheDesktopTheBattleFillsTheLetterboxedStageAtAnyDensity) {
    // The desktop scales the whole stage to its window, menus and battle alike.
    for (const double dpi : {96.0, 326.0, 652.0}) {
        GameHarness h({.screenDpi = dpi});
        auto* area = h.view().gameArea.get();
        EXPECT_DOUBLE_EQ(area->wrapperContainerScale(), 1) << dpi;
        EXPECT_FLOAT_EQ(area->wrapperContainer().x(), 0) << dpi;
        EXPECT_FLOAT_EQ(area->wrapperContainer().y(), 0) << dpi;
    }
}

TEST(BattleScreenScale, WithoutLetterboxTheBoardAreaShrinksOnADenseScreenOnce) {
    // 652 dots per inch: twice the reference density, on a stage at the display's own pixels.
    GameHarness h({.screenDpi = 652, .stageLetterboxed = false});
    auto* area = h.view().gameArea.get();
    EXPECT_DOUBLE_EQ(area->wrapperContainerScale(), 0.5);
    EXPECT_FLOAT_EQ(area->wrapperContainer().scaleX(), 0.5f);
    // Centred in the screen.
    EXPECT_FLOAT_EQ(area->wrapperContainer().x(), 120);
    EXPECT_FLOAT_EQ(area->wrapperContainer().y(), 200);
}

}  // namespace

namespace {

TEST_F(BattleScreenTest, ALevelOfSixKindsListsThemAllInsideTheLegend) {
    h.pressBack();
    h.model().currentGame()->currentOpenLevel = 35;
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, 35);
    ASSERT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
    ASSERT_EQ(area->levelData()->levelId(), 35);
    ASSERT_EQ(area->levelData()->itemTypes()->length(), 6u);
    EXPECT_EQ(area->itemList().numRenderers(), 6u);
    // Every row inside the legend's frame.
    auto& list = area->itemList();
    const auto bottom = list.localToGlobal({0, list.height()}).y;
    EXPECT_LE(bottom, 800.f);
    h.advanceFrames(1);
    h.renderPng("battle_six_kinds");
}

}  // namespace
