// The battle screen and the campaign simulation's headless battle share the board rules, the
// turn cycle and the end-of-move rules; what the screen adds is its own order of events: the
// real board view's animations ending frame by frame, the swaps made with the finger, and the
// moments at which the screen hands each run and each move's end to the shared rules. Here a
// won and a lost battle are each played twice with the same deal, refills and player: once
// headless, once on the real screen of the whole game on the manual clock. The two must go the
// same way move for move and end with the same result.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "events/CreatePersonageEvent.h"
#include "events/LevelPlayingEvent.h"
#include "events/MainManagerEvent.h"
#include "model/Const.h"
#include "model/MainModel.h"
#include "model/entity/GameSharedObject.h"
#include "platform/core/EventBus.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "simulation/CampaignSimulation.h"
#include "simulation/HeadlessBattle.h"
#include "support/GameHarness.h"
#include "view/GameArea.h"

using namespace vellodrim;
using testsupport::GameHarness;

namespace {

struct Case {
    const char* name;
    int level;
    std::size_t templateIndex;
    std::uint64_t seed;
    // Each case takes one of the screen's two ways out of a battle.
    bool won;
    // Stat points a hero of about the level would have spent; the two sides get the same hero.
    int extraHealth = 0;
    int extraDamage = 0;
    int extraIntelligence = 0;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Where a battle stands at the end of one move, the player's or the monster's.
struct MoveEnd {
    bool heroMoved = false;
    int runs = 0;
    int experienceInCombo = 0;
    int score = 0;
    int heroHealth = 0;
    int heroBonusArmor = 0;
    int monsterHealth = 0;
    int monsterBonusArmor = 0;
    std::string board;

    bool operator==(const MoveEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MoveEnd& m) {
    return out << (m.heroMoved ? "hero" : "monster") << " move: " << m.runs << " runs ("
               << m.experienceInCombo << " experience), score " << m.score << ", hero "
               << m.heroHealth << "+" << m.heroBonusArmor << ", monster " << m.monsterHealth << "+"
               << m.monsterBonusArmor << "\n"
               << m.board;
}

struct Battle {
    bool won = false;
    int score = 0;
    int experience = 0;
    int stars = 0;
    int playerMoves = 0;
    std::vector<MoveEnd> moves;
};

// The board, one line per row, each kind named by its place in the level's list ('A' first).
std::string boardText(const LevelPlayingData& board) {
    const auto& kinds = *board.levelData()->itemTypes();
    const int columns = board.levelData()->columnCount();
    std::string text;
    for (std::size_t i = 0; i < board.items.length(); ++i) {
        char letter = '.';
        for (std::size_t k = 0; k < kinds.length(); ++k) {
            letter = kinds[k] == board.items[i]->itemType() ? static_cast<char>('A' + k) : letter;
        }
        text += letter;
        if (static_cast<int>(i) % columns == columns - 1) {
            text += '\n';
        }
    }
    return text;
}

// Follows one battle's board rules: whose move burned the runs, and the state at each end.
class MoveRecorder {
  public:
    MoveRecorder(LevelPlayingData& board, const LevelBattleData& battle, std::function<int()> score,
                 std::vector<MoveEnd>& out) {
        connections_ += board.addEventListener(
            LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE, [&battle, this](platform::Event&) {
                heroMoving_ = battle.currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
            });
        connections_ += board.addEventListener(
            LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE,
            [&board, &battle, score = std::move(score), &out, this](platform::Event& e) {
                const auto& end = *e.as<LevelPlayingEvent>();
                const auto& hero = *battle.personage();
                const auto& monster = *battle.monster();
                out.push_back({heroMoving_, end.burnLineCount, end.experienceInCombo, score(),
                               hero.health(), hero.addArmorValue(), monster.health(),
                               monster.addArmorValue(), boardText(board)});
            });
    }

  private:
    bool heroMoving_ = false;
    platform::ConnectionSet connections_;
};

constexpr int MAX_PLAYER_MOVES = 200;

class ScreenSimulationParity : public ::testing::TestWithParam<Case> {
  protected:
    ScreenSimulationParity() {
        const Case& c = GetParam();
        MainManagerEvent start(MainManagerEvent::START_NEW_GAME);
        platform::EventBus::post(start);
        auto templates = h.model().mainLibrary()->personageForCreateChoseType();
        CreatePersonageEvent chosen(CreatePersonageEvent::CREATE_PERSONAGE,
                                    templates->getItemAt(c.templateIndex));
        platform::EventBus::post(chosen);
        h.advanceFrames(2);
        auto& hero = *h.model().currentGame()->personage();
        hero.maxHealth = hero.maxHealth() + c.extraHealth;
        hero.damage = hero.damage() + c.extraDamage;
        hero.intelligence = hero.intelligence() + c.extraIntelligence;
        h.model().currentGame()->currentOpenLevel = c.level;
    }

    // The simulation's battle, on a clock of its own, with a copy of the game's hero.
    Battle playHeadless() {
        const Case& c = GetParam();
        platform::Scheduler scheduler;
        platform::Scheduler::ScopedInstall install(scheduler);
        auto model = std::make_shared<MainModel>();
        model->mainLibrary = h.model().mainLibrary();
        auto game = std::make_shared<GameSharedObject>();
        game->personage = h.model().currentGame()->personage()->clone();
        game->currentLevel = c.level;
        model->currentGame = game;

        HeadlessBattle headless(model);
        Battle battle;
        MoveRecorder recorder(
            headless.board, headless.battle, [&headless] { return headless.experience(); },
            battle.moves);
        const auto result =
            headless.play([](const HeadlessBattle& b) { return CampaignSimulation::naiveMove(b); },
                          std::make_shared<platform::SeededRandom>(c.seed), MAX_PLAYER_MOVES);
        EXPECT_FALSE(result.drawn) << "no winner after " << MAX_PLAYER_MOVES << " moves";
        battle.won = result.won;
        battle.score = result.experience;
        battle.experience = result.experience;
        battle.stars = result.stars;
        battle.playerMoves = result.playerMoves;
        return battle;
    }

    // The real battle screen, entered from the level map as a player would.
    Battle playOnScreen() {
        const Case& c = GetParam();
        auto* area = h.view().gameArea.get();
        area->levelPlayingData().setRandom(std::make_shared<platform::SeededRandom>(c.seed));
        MainManagerEvent play(MainManagerEvent::GO_TO_PLAY_LEVEL, c.level);
        platform::EventBus::post(play);
        h.advanceFrames(1);
        EXPECT_EQ(h.state(), MobileGame::STATE_LEVEL_PLAY);
        EXPECT_EQ(area->levelData()->levelId(), c.level);

        Battle battle;
        MoveRecorder recorder(
            area->levelPlayingData(), area->battle(), [area] { return area->playerScore(); },
            battle.moves);
        const auto atRest = [area] {
            return !area->boardView().lock() &&
                   area->battle().currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
        };
        while (!area->gameFinish() && battle.playerMoves < MAX_PLAYER_MOVES) {
            const MoveItem move = CampaignSimulation::naiveMove(area->levelPlayingData());
            auto& board = area->levelPlayingData();
            const auto centre = [&](const Coordinates& at) {
                return area->boardView()
                    .cellRenderer(static_cast<std::size_t>(board.getItemIdByCoordinates(at)))
                    .localToGlobal({Const::ITEM_WIDTH / 2.f, Const::ITEM_HEIGHT / 2.f});
            };
            const auto a = centre(move.coordinatesA);
            const auto b = centre(move.coordinatesB);
            // Swipes and taps in turn: a swipe need not reach the neighbour's centre.
            if (battle.playerMoves % 2 == 0) {
                h.swipe(a.x, a.y, a.x + (b.x - a.x) * 0.8f, a.y + (b.y - a.y) * 0.8f);
            } else {
                h.tap(a.x, a.y);
                h.tap(b.x, b.y);
            }
            ++battle.playerMoves;
            EXPECT_TRUE(area->boardView().lock())
                << "move " << battle.playerMoves << " did not start";
            for (int i = 0; i < 1200 && !atRest() && !area->gameFinish(); ++i) {
                h.advance(100);
            }
            if (!atRest() && !area->gameFinish()) {
                ADD_FAILURE() << "the battle got stuck after move " << battle.playerMoves;
                break;
            }
        }
        EXPECT_TRUE(area->gameFinish()) << "no winner after " << MAX_PLAYER_MOVES << " moves";
        EXPECT_EQ(h.state(), MobileGame::STATE_FINISH_LEVEL);
        const auto& game = *h.model().currentGame();
        battle.won = game.playerWin();
        battle.score = game.playScore();
        battle.experience = game.playerExperience();
        battle.stars = game.playStar();
        EXPECT_EQ(area->playerExperience(), battle.experience);
        return battle;
    }

    GameHarness h;
};

TEST_P(ScreenSimulationParity, BothPlayTheSameBattleToTheSameResult) {
    const Battle simulated = playHeadless();
    const Battle played = playOnScreen();

    const std::size_t common = std::min(simulated.moves.size(), played.moves.size());
    for (std::size_t i = 0; i < common; ++i) {
        ASSERT_EQ(played.moves[i], simulated.moves[i])
            << "the battles part at the end of move " << i + 1 << " (screen first, then "
            << "simulation)";
    }
    EXPECT_EQ(played.moves.size(), simulated.moves.size());
    EXPECT_EQ(played.playerMoves, simulated.playerMoves);
    EXPECT_EQ(played.won, simulated.won);
    EXPECT_EQ(played.won, GetParam().won);
    EXPECT_EQ(played.score, simulated.score);
    EXPECT_EQ(played.experience, simulated.experience);
    EXPECT_EQ(played.stars, simulated.stars);
    // The screen holds score and experience apart; they receive the same amounts.
    EXPECT_EQ(played.score, played.experience);
    EXPECT_GT(played.score, 0);
    // Every row plays combos of the hero's, so the bonus is always compared.
    EXPECT_TRUE(std::any_of(played.moves.begin(), played.moves.end(),
                            [](const MoveEnd& m) { return m.heroMoved && m.runs > 1; }));
}

// The solver's swaps, as the monster plays them.
const Case CASES[] = {
    // Won against the first monster: a long battle with many combos.
    {"Level1WarriorWins", 1, 0, 11, true},
    // The trial without heals: the mage falls.
    {"Level30MageLoses", 30, 3, 14, false, 90, 10, 10},
};

INSTANTIATE_TEST_SUITE_P(Levels, ScreenSimulationParity, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
