#pragma once

namespace vellodrim {

class LevelBattleData;

// The end-of-move rules of a battle, one copy for the battle screen and the headless battle
// alike: what each burned run and the end of each move add to the battle's score and
// experience, when the battle is over, and the result it hands to the progression rules. The
// callers decide what to show; the amounts and the end are decided here.
class BattleScore {
  public:
    // What the end of one move brought.
    struct MoveEnd {
        // A move of the player's that burned two runs or more.
        bool combo = false;
        // Half the move's experience, rounded up; already added to the score and experience.
        int comboBonus = 0;
        // A fighter has fallen: the battle ends and the turn is not passed.
        bool battleOver = false;
    };
    // What a finished battle hands over.
    struct Result {
        int playScore = 0;
        int playStar = 0;
        int playerExperience = 0;
        bool playerWin = false;
    };

    // A new battle: nothing earned yet.
    void reset();
    // A burned run: in the player's turn its experience goes to the score and the experience; a
    // run of the monster's earns nothing.
    void burnLine(const LevelBattleData& battle, int experience);
    // The end of a move: first the combo bonus, then the end test, so every run of the move
    // counts even when a fighter fell before its last one.
    MoveEnd moveEnd(const LevelBattleData& battle, int burnLineCount, int experienceInCombo);
    // The battle's result as it stands: stars for the hero's share of health left, a win when
    // the hero still stands.
    Result result(const LevelBattleData& battle) const;

    // The score and the experience earn the same amounts; the battle screen hands them over
    // apart.
    int score() const { return earned_; }
    int experience() const { return earned_; }

  private:
    int earned_ = 0;
};

}  // namespace vellodrim
