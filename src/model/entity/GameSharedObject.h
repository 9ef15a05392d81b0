#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "model/entity/rpg/Personage.h"
#include "platform/core/Observable.h"

namespace vellodrim {

// The game being played and saved: the hero, the total score, the level being played, the
// highest open level and the results of the last battle.
class GameSharedObject : public platform::Observable {
  public:
    GameSharedObject() = default;

    platform::Property<std::shared_ptr<Personage>> personage{this, "personage"};
    platform::Property<int> currentLevel{this, "currentLevel", 0};
    platform::Property<int> currentOpenLevel{this, "currentOpenLevel", 0};
    platform::Property<int> playScore{this, "playScore", 0};
    platform::Property<int> playStar{this, "playStar", 0};
    platform::Property<int> playerExperience{this, "playerExperience", 0};
    platform::Property<bool> playerWin{this, "playerWin", false};
    platform::Property<bool> hasLevelUp{this, "hasLevelUp", false};

    // The total score, never below 0.
    int score() const { return score_(); }
    void setScore(int value) { score_ = value < 0 ? 0 : value; }

    // Rebuilds a game from its stored record: the levels, the last play's score and stars and
    // the total score are read back, the last play's experience, win and level-up are not.
    static std::shared_ptr<GameSharedObject> castToGameSharedObject(const nlohmann::json& record);
    nlohmann::json toRecord() const;

  private:
    platform::Property<int> score_{this, "score", 0};
};

}  // namespace vellodrim
