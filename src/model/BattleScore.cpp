/*
 * Adds up what the player's moves earn in one running total, which serves as both score and
 * experience. The battle itself is only read, so passing the turn is left to the caller.
 */
#include "model/BattleScore.h"

#include "model/LevelBattleData.h"
#include "model/entity/LevelData.h"

namespace vellodrim {

namespace {
bool personageTurn(const LevelBattleData& battle) {
    return battle.currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
}
}  // namespace

void BattleScore::reset() {
    earned_ = 0;
}

void BattleScore::burnLine(const LevelBattleData& battle, int experience) {
    if (personageTurn(battle)) {
        earned_ += experience;
    }
}

BattleScore::MoveEnd BattleScore::moveEnd(const LevelBattleData& battle, int burnLineCount,
                                          int experienceInCombo) {
    MoveEnd end;
    // Depends on the current turn, so the caller must not pass the turn before this runs.
    end.combo = burnLineCount > 1 && personageTurn(battle);
    if (end.combo) {
        // Adding 1 before the integer division rounds up: 25 gives 13, 24 gives 12.
        end.comboBonus = (experienceInCombo + 1) / 2;
        earned_ += end.comboBonus;
    }
    end.battleOver = battle.monster()->lose() || battle.personage()->lose();
    return end;
}

BattleScore::Result BattleScore::result(const LevelBattleData& battle) const {
    const auto& hero = *battle.personage();
    return {earned_, LevelData::countStars(hero.health(), hero.maxHealth()), earned_, !hero.lose()};
}

}  // namespace vellodrim
