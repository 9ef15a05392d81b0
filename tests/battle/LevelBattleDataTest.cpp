/*
 * Checks the battle's turns, its damage and healing sums and its timing without a real screen or
 * real time. The fixture builds a model with one level and one hero, then starts a battle that
 * reports to a fake screen, which logs what it is told as text. Tests hand a run to burnItems()
 * and move a manual scheduler: the run is applied when its fade ends a frame later, and its
 * completion function is called 1000 ms after that. Assertions therefore sit between clock steps,
 * and the log is often cleared first so that a comparison covers a single step.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "model/LevelBattleData.h"
#include "model/MainModel.h"
#include "model/entity/rpg/Action.h"
#include "model/vo/BurnLineProcessData.h"
#include "platform/core/Scheduler.h"
#include "support/BattleFixtures.h"
#include "support/FakeBattleScreen.h"

using namespace vellodrim;
using namespace vellodrim::testing;

namespace {

// Holds one started battle for each test. The fighters' odd starting values, such as 30 health of
// 120, are there so that a fresh battle can be told from a plain copy of the saved state.
class BattleTest : public ::testing::Test {
  protected:
    // The scheduler is installed before the body runs, so whatever the battle schedules later
    // waits for the test to advance the clock.
    BattleTest() : install_(scheduler_) {
        // Screen and battle refer to each other. The battle receives the screen's address when the
        // members are initialised, so the link back has to be set here, once both exist.
        screen_.battle = &battle_;
        battle_.mainModel = model_;
        auto library = std::make_shared<MainLibrary>();
        level_ = makeLevel(10, 10, 5);
        // The same 7 goes into the game's currentLevel below; the two must agree for this level to
        // be the one being played.
        level_->levelId = 7;
        auto monster = std::make_shared<Monster>();
        monster->maxHealth = 200;
        // Below the maximum on purpose, and with bonus armour: a new battle has to show 200 health
        // and no bonus, while this object keeps its 150.
        monster->setHealth(150);
        monster->damage = 4;
        monster->addArmorValue = 6;
        level_->monster = monster;
        library->setLevels(std::make_shared<std::vector<std::shared_ptr<LevelData>>>(
            std::vector<std::shared_ptr<LevelData>>{level_}));
        model_->mainLibrary = library;
        auto game = std::make_shared<GameSharedObject>();
        hero_ = std::make_shared<Personage>();
        hero_->maxHealth = 120;
        hero_->setHealth(30);
        hero_->addArmorValue = 5;
        hero_->battleType = std::string(Personage::BATTLE_TYPE_WARRIOR);
        game->personage = hero_;
        game->currentLevel = 7;
        model_->currentGame = game;
        // The fixed seed has to be set before the deal, so that the board, and with it the
        // solver's swap, is the same on each run.
        screen_.board.setRandom(std::make_shared<platform::SeededRandom>(11));
        screen_.board.createNewItems(level_);
        // Comes last because the battle takes its fighters from the model filled in above.
        battle_.createNewBattle();
    }

    // A burned run handed to the battle as the board rules hand it.
    std::shared_ptr<BurnLineProcessData> run(int type, int value, int length, int experience = 4) {
        // The amount a run is worth grows with both value and length: value 2 over 3 cells gives 6
        // before the fighters' stats are counted.
        auto record = std::make_shared<BurnLineProcessData>();
        record->action = std::make_shared<Action>(type, value, 1);
        record->burnItemsLength = length;
        record->experience = experience;
        // The indexes run from 0, so on the board of ten columns the run lies at the start of the
        // top row.
        for (int i = 0; i < length; ++i) {
            record->burnItemsIndexes.push_back(i);
        }
        // Completion is seen as growth of completed_. The callback holds a pointer to the fixture,
        // so the record must not be completed after the test has ended.
        record->completeFunction = [this](const std::shared_ptr<BurnLineProcessData>& r) {
            completed_.push_back(r);
        };
        return record;
    }

    // Burns the run to its end: the fade (a frame), then the 1000 ms wait.
    void burn(const std::shared_ptr<BurnLineProcessData>& record) {
        // Applied and completed once this returns; a test that needs to look between the two steps
        // calls burnItems() and moves the clock itself.
        battle_.burnItems(record);
        scheduler_.advanceBy(1100);
    }

    // Asks the battle on each call, so that after another createNewBattle() the tests reach the
    // fighters of the new battle and not those of the old one.
    Personage& hero() { return *battle_.personage(); }
    Monster& monster() { return *battle_.monster(); }

    // Declared ahead of install_, which is built from it, and so destroyed after it.
    platform::Scheduler scheduler_;
    platform::Scheduler::ScopedInstall install_;
    std::shared_ptr<MainModel> model_ = std::make_shared<MainModel>();
    FakeBattleScreen screen_;
    // Must stay below screen_, whose address it takes.
    LevelBattleData battle_{&screen_};
    std::shared_ptr<LevelData> level_;
    std::shared_ptr<Personage> hero_;
    std::vector<std::shared_ptr<BurnLineProcessData>> completed_;
};

}  // namespace

// Changes made to the battle's fighters are followed by a second battle, which proves that neither
// the saved hero nor the level's monster is written to.
TEST_F(BattleTest, NewBattleFightsFullHealthCopiesWithoutBonusArmour) {
    EXPECT_NE(&hero(), hero_.get());
    EXPECT_EQ(hero().health(), 120);
    EXPECT_EQ(hero().addArmorValue(), 0);
    EXPECT_EQ(monster().health(), 200);
    EXPECT_EQ(monster().addArmorValue(), 0);
    EXPECT_EQ(battle_.currentTurn(), LevelBattleData::CURRENT_TURN_PERSONAGE);
    EXPECT_EQ(screen_.log.back(), "lock false");

    // Nothing of a battle reaches the saved personage, the level's monster or the next battle.
    hero().setHealth(10);
    hero().addArmorValue = 9;
    // The second battle starts from the model again: the hero is back at 120 although the last one
    // left him at 10.
    battle_.createNewBattle();
    EXPECT_EQ(hero().health(), 120);
    EXPECT_EQ(hero().addArmorValue(), 0);
    EXPECT_EQ(hero_->health(), 30);
    EXPECT_EQ(hero_->addArmorValue(), 5);
    EXPECT_EQ(level_->monster()->health(), 150);
}

// Follows one run through its steps, stopping the clock just before and just after the 1000 ms
// wait ends: 990 ms gives nothing, 20 ms more gives the same record back.
TEST_F(BattleTest, ARunIsShownFadedAppliedThenGivenBackAfterItsWait) {
    monster().armor = 2;
    hero().damage = 3;
    auto record = run(Action::ACTION_ATTACK_DAMAGE, 2, 3, 12);
    battle_.burnItems(record);
    // Three cells span 240x80, and the experience number floats up at the middle of that area,
    // 120,40. Health has not changed yet.
    EXPECT_EQ(screen_.log,
              (std::vector<std::string>{"lock false", "showEffect 12 at 120,40",
                                        "openRectArea 0,0 240x80", "burnItems 0,1,2"}));
    screen_.log.clear();
    scheduler_.advanceFrames(1);
    // 3 + 2 x 3 - 2
    EXPECT_EQ(monster().health(), 193);
    EXPECT_EQ(screen_.log,
              (std::vector<std::string>{"monster clips/damage -7 #EE2B1B", "sound sounds/damage"}));
    scheduler_.advanceBy(990);
    EXPECT_TRUE(completed_.empty());
    scheduler_.advanceBy(20);
    ASSERT_EQ(completed_.size(), 1u);
    EXPECT_EQ(completed_[0], record);

    // The monster's run: its own stars, no number.
    battle_.currentTurn = LevelBattleData::CURRENT_TURN_MONSTER;
    screen_.log.clear();
    // A money run still burns its cells. On the monster's turn the area is marked for it and no
    // showEffect entry appears, although the record carries experience.
    battle_.burnItems(run(Action::ACTION_ADD_MONEY, 5, 3));
    EXPECT_EQ(screen_.log,
              (std::vector<std::string>{"openRectArea 0,0 240x80 monster", "burnItems 0,1,2"}));
}

// Each row sets both fighters' stats, burns one run and compares what the screen showed with what
// the fighters have left. The shown amount and the change in health are checked apart because they
// can differ, as with a heal at full health.
TEST_F(BattleTest, ActionArithmetic) {
    struct Case {
        const char* name;
        // Decides who is attacker and who is defender; the columns below are named by role, not by
        // fighter.
        bool personageTurn;
        int attackerDamage, attackerIntelligence, defenderArmor, defenderBonusArmor;
        int attackerHealth, defenderHealth;
        const char* mover;  // battle type of the personage
        int type, value, length;
        int expectDefenderHealth, expectAttackerHealth, expectDefenderBonus, expectAttackerBonus;
        // Entries logged when the run is applied; empty when the action shows and sounds nothing.
        std::vector<std::string> log;
    };
    const char* warrior = Personage::BATTLE_TYPE_WARRIOR;
    const char* mage = Personage::BATTLE_TYPE_MAGE;
    // A blow is damage + value x length - armour, at least 1, and bonus armour is spent before
    // health: 10 + 3 x 4 - 5 = 17, a bonus of 10 takes its share and 7 reaches health, 100 to 93.
    // Magic adds intelligence instead and skips both armours: 6 + 2 x 4 = 14. A mage hero's heal
    // is half as large again, rounded up: 3 x 3 = 9 becomes 14, while the monster heals the plain
    // 9 even when the hero is a mage.
    const Case cases[] = {
        {"armour leaves at least 1",
         true,
         5,
         0,
         20,
         0,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_DAMAGE,
         2,
         3,
         99,
         100,
         0,
         0,
         {"monster clips/damage -1 #EE2B1B", "sound sounds/damage"}},
        {"bonus armour absorbs the whole hit",
         true,
         5,
         0,
         20,
         3,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_DAMAGE,
         2,
         3,
         100,
         100,
         2,
         0,
         {"monster clips/damage_armor 0 #EE2B1B", "sound sounds/damage_armor"}},
        {"bonus armour absorbs part",
         true,
         10,
         0,
         5,
         10,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_DAMAGE,
         3,
         4,
         93,
         100,
         0,
         0,
         {"monster clips/damage_armor -7 #EE2B1B", "sound sounds/damage_armor"}},
        {"archer, with its own clip and the damage colour",
         false,
         10,
         0,
         5,
         10,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_ARCHER,
         3,
         4,
         93,
         100,
         0,
         0,
         {"personage clips/archer_armor -7 #EE2B1B", "sound sounds/archer_armor"}},
        {"archer without bonus armour",
         true,
         0,
         0,
         0,
         0,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_ARCHER,
         2,
         3,
         94,
         100,
         0,
         0,
         {"monster clips/archer -6 #EE2B1B", "sound sounds/archer"}},
        {"magic ignores both armours",
         true,
         0,
         0,
         50,
         8,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_MAGIC,
         0,
         3,
         99,
         100,
         8,
         0,
         {"monster clips/magic -1 #EE2B1B", "sound sounds/magic"}},
        {"magic adds intelligence",
         true,
         0,
         6,
         50,
         0,
         100,
         100,
         warrior,
         Action::ACTION_ATTACK_MAGIC,
         2,
         4,
         86,
         100,
         0,
         0,
         {"monster clips/magic -14 #EE2B1B", "sound sounds/magic"}},
        {"mage heal rounded up",
         true,
         0,
         0,
         0,
         0,
         50,
         100,
         mage,
         Action::ACTION_UP_HEALTH,
         3,
         3,
         100,
         64,
         0,
         0,
         {"personage clips/health 14 #1BEE5D", "sound sounds/health"}},
        {"mage heal of 8 makes 12",
         true,
         0,
         0,
         0,
         0,
         50,
         100,
         mage,
         Action::ACTION_UP_HEALTH,
         2,
         4,
         100,
         62,
         0,
         0,
         {"personage clips/health 12 #1BEE5D", "sound sounds/health"}},
        {"the monster's heal is never multiplied",
         false,
         0,
         0,
         0,
         0,
         50,
         100,
         mage,
         Action::ACTION_UP_HEALTH,
         3,
         3,
         100,
         59,
         0,
         0,
         {"monster clips/health 9 #1BEE5D", "sound sounds/health"}},
        {"heal at full health shows the amount",
         true,
         0,
         0,
         0,
         0,
         120,
         100,
         warrior,
         Action::ACTION_UP_HEALTH,
         3,
         3,
         100,
         120,
         0,
         0,
         {"personage clips/health 9 #1BEE5D", "sound sounds/health"}},
        {"armour run",
         true,
         0,
         0,
         0,
         0,
         100,
         100,
         warrior,
         Action::ACTION_UP_ARMOR,
         2,
         5,
         100,
         100,
         0,
         10,
         {"personage clips/armor 10 #1BADEE", "sound sounds/armor"}},
        {"a blow larger than the health left shows in full",
         false,
         50,
         0,
         0,
         0,
         100,
         20,
         warrior,
         Action::ACTION_ATTACK_DAMAGE,
         0,
         3,
         0,
         100,
         0,
         0,
         {"personage clips/damage -50 #EE2B1B", "sound sounds/damage"}},
        {"money changes, shows and sounds nothing",
         true,
         9,
         9,
         0,
         0,
         100,
         100,
         warrior,
         Action::ACTION_ADD_MONEY,
         5,
         3,
         100,
         100,
         0,
         0,
         {}},
        {"an unknown type does nothing",
         true,
         9,
         9,
         0,
         0,
         100,
         100,
         warrior,
         7,
         5,
         3,
         100,
         100,
         0,
         0,
         {}},
    };
    for (const auto& c : cases) {
        // Gives each row new fighters. The attacker's bonus armour is not set below, so the
        // expected bonuses rely on it starting at 0 here.
        battle_.createNewBattle();
        battle_.currentTurn = c.personageTurn ? LevelBattleData::CURRENT_TURN_PERSONAGE
                                              : LevelBattleData::CURRENT_TURN_MONSTER;
        hero().battleType = std::string(c.mover);
        Unit& attacker = c.personageTurn ? static_cast<Unit&>(hero()) : monster();
        Unit& defender = c.personageTurn ? static_cast<Unit&>(monster()) : hero();
        // A shared maximum of 120 lets the row for a heal at full health start at 120 whichever
        // side acts.
        attacker.maxHealth = 120;
        defender.maxHealth = 120;
        attacker.damage = c.attackerDamage;
        attacker.intelligence = c.attackerIntelligence;
        attacker.armor = 0;
        attacker.setHealth(c.attackerHealth);
        defender.armor = c.defenderArmor;
        defender.addArmorValue = c.defenderBonusArmor;
        defender.setHealth(c.defenderHealth);
        // The fixture lives through the whole loop, so the previous row's completed run has to be
        // dropped for the count of 1 to hold.
        completed_.clear();
        battle_.burnItems(run(c.type, c.value, c.length));
        // Drops what was logged as the run was shown, leaving the entries of its application.
        screen_.log.clear();
        // The run is applied when its fade ends, a frame later.
        scheduler_.advanceFrames(1);
        EXPECT_EQ(screen_.log, c.log) << c.name;
        EXPECT_TRUE(completed_.empty()) << c.name;
        // Finishes the wait, so the completion is counted in this row and not left pending for the
        // next.
        scheduler_.advanceBy(1000);
        EXPECT_EQ(defender.health(), c.expectDefenderHealth) << c.name;
        EXPECT_EQ(attacker.health(), c.expectAttackerHealth) << c.name;
        EXPECT_EQ(defender.addArmorValue(), c.expectDefenderBonus) << c.name;
        EXPECT_EQ(attacker.addArmorValue(), c.expectAttackerBonus) << c.name;
        EXPECT_EQ(completed_.size(), 1u) << c.name;
    }
}

// A hero whose stats lie at the edge of what a save may hold: the sums saturate instead of
// wrapping (a heal at full health used to kill the hero with the largest health).
TEST_F(BattleTest, StatsAtTheEdgeOfTheIntRangeNeverWrap) {
    constexpr int MAX = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        bool personageTurn;
        int type;
        int heroStat;  // the stat the action uses: health, intelligence, damage, armour
        int expectHeroHealth, expectMonsterHealth;
    };
    // Value 3 over 5 cells adds 15 to the stat. On MAX that sum must stay at MAX: the heal leaves
    // health there, and magic or a blow takes the monster from 150 to 0. In the last row the
    // monster's 4 + 15 against MAX armour falls to the least blow of 1, hence MAX - 1.
    const Case cases[] = {
        {"a heal at the largest health", true, Action::ACTION_UP_HEALTH, MAX, MAX, 150},
        {"magic from the largest intelligence", true, Action::ACTION_ATTACK_MAGIC, MAX, MAX, 0},
        {"a blow from the largest damage", true, Action::ACTION_ATTACK_DAMAGE, MAX, MAX, 0},
        {"a blow on the largest armour", false, Action::ACTION_ATTACK_DAMAGE, MAX, MAX - 1, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        battle_.createNewBattle();
        battle_.currentTurn = c.personageTurn ? LevelBattleData::CURRENT_TURN_PERSONAGE
                                              : LevelBattleData::CURRENT_TURN_MONSTER;
        hero().maxHealth = MAX;
        hero().setHealth(MAX);
        // Bonus armour would swallow the blow of 1 in the last row and hide the result.
        hero().addArmorValue = 0;
        monster().maxHealth = 200;
        monster().setHealth(150);
        monster().addArmorValue = 0;
        monster().armor = 0;
        // The heal needs no branch, since the stat it uses is the health already set to MAX.
        switch (c.type) {
            case Action::ACTION_ATTACK_MAGIC:
                hero().intelligence = c.heroStat;
                break;
            // Serves two rows: the hero's own blow tests his damage, the monster's blow tests his
            // armour.
            case Action::ACTION_ATTACK_DAMAGE:
                (c.personageTurn ? hero().damage : hero().armor) = c.heroStat;
                break;
        }
        burn(run(c.type, 3, 5));
        EXPECT_EQ(hero().health(), c.expectHeroHealth);
        EXPECT_EQ(monster().health(), c.expectMonsterHealth);
    }
}

// Two equal blows of 10 + 3 x 4 - 5 = 17. The first uses up the bonus of 10 and puts 7 on health;
// the second finds no bonus, so it lands in full and goes back to the plain clip and sound.
TEST_F(BattleTest, ArmourVariantEndsWithTheBonusArmour) {
    battle_.burnItems(run(Action::ACTION_ADD_MONEY, 0, 3));  // a run does not need a change
    scheduler_.advanceBy(1100);
    monster().armor = 5;
    monster().addArmorValue = 10;
    hero().damage = 10;
    burn(run(Action::ACTION_ATTACK_DAMAGE, 3, 4));
    EXPECT_EQ(monster().addArmorValue(), 0);
    screen_.log.clear();
    burn(run(Action::ACTION_ATTACK_DAMAGE, 3, 4));
    EXPECT_EQ(screen_.entries("monster"),
              (std::vector<std::string>{"monster clips/damage -17 #EE2B1B"}));
    EXPECT_EQ(screen_.sounds.back(), "sounds/damage");
}

TEST_F(BattleTest, MonsterShowsTheSolversSwapThenMakesItASecondLater) {
    // Asked before the turn passes, on the same board the monster will see, so its choice can be
    // compared with the solver's.
    const auto expected = *screen_.board.findMoveItemResolve();
    const int a = screen_.board.getItemIdByCoordinates(expected.coordinatesA);
    const int b = screen_.board.getItemIdByCoordinates(expected.coordinatesB);
    screen_.log.clear();
    battle_.nextTurn();
    EXPECT_EQ(battle_.currentTurn(), LevelBattleData::CURRENT_TURN_MONSTER);
    EXPECT_EQ(screen_.log,
              (std::vector<std::string>{
                  "lock true", "showHelpMove " + std::to_string(a) + " " + std::to_string(b)}));
    // One millisecond short of the delay: the log still holds just the lock and the hint.
    scheduler_.advanceBy(999);
    EXPECT_EQ(screen_.log.size(), 2u);
    scheduler_.advanceBy(1);
    // The hint is taken down before the cells move.
    EXPECT_EQ(screen_.log[2], "hideHelpAll");
    EXPECT_EQ(screen_.log[3], "relocation " + std::to_string(a) + " " + std::to_string(b));

    // A second call hands the turn back and unlocks the board.
    battle_.nextTurn();
    EXPECT_EQ(battle_.currentTurn(), LevelBattleData::CURRENT_TURN_PERSONAGE);
    EXPECT_EQ(screen_.log.back(), "lock false");
}

TEST_F(BattleTest, ALeftBattleLeavesNothingThatReachesTheNextOne) {
    // The monster's swap pending when a new battle opens.
    battle_.nextTurn();
    // No cancelPending() here: opening a battle has to drop the waiting swap by itself.
    battle_.createNewBattle();
    screen_.board.createNewItems();
    screen_.log.clear();
    // Well past the 1000 ms at which the old swap was due.
    scheduler_.advanceBy(3000);
    EXPECT_TRUE(screen_.entries("relocation").empty());
    EXPECT_TRUE(screen_.entries("hideHelpAll").empty());

    // A run during its fade, and another during its wait, when the battle is left.
    hero().damage = 50;
    battle_.burnItems(run(Action::ACTION_ATTACK_DAMAGE, 1, 3));
    // Cancelled before the fade ends, so the blow is never applied and the monster keeps its 200.
    battle_.cancelPending();
    scheduler_.advanceBy(3000);
    EXPECT_EQ(monster().health(), 200);
    battle_.burnItems(run(Action::ACTION_ATTACK_DAMAGE, 1, 3));
    scheduler_.advanceFrames(1);
    // The fade has ended, so 50 + 1 x 3 = 53 is already taken from 200. Cancelling now does not
    // undo it; it stops the completion that would have carried the move on.
    EXPECT_EQ(monster().health(), 147);
    battle_.cancelPending();
    scheduler_.advanceBy(3000);
    EXPECT_TRUE(completed_.empty());
}
