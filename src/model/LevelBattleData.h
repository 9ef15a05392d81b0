#pragma once

#include <memory>
#include <optional>

#include "model/ILevelBattle.h"
#include "model/MainModel.h"
#include "model/entity/MoveItem.h"
#include "model/entity/rpg/Monster.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/Epoch.h"
#include "platform/core/Observable.h"
#include "platform/core/Scheduler.h"

namespace vellodrim {

class BurnLineProcessData;
class IGameArea;

// The battle itself: its copies of the hero and of the level's monster, whose turn it is, the
// monster's move and the effect of every burned run on the two fighters.
class LevelBattleData : public platform::Observable, public ILevelBattle {
  public:
    static constexpr int CURRENT_TURN_PERSONAGE = 1;
    static constexpr int CURRENT_TURN_MONSTER = 2;
    // The wait after each applied run before the board goes on.
    static constexpr double BURN_LINE_WAIT = 1000;

    explicit LevelBattleData(IGameArea* gameArea = nullptr);
    ~LevelBattleData() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    IGameArea* gameArea = nullptr;
    platform::Property<std::shared_ptr<Personage>> personage{this, "personage"};
    platform::Property<std::shared_ptr<Monster>> monster{this, "monster"};
    platform::Property<int> currentTurn{this, "currentTurn", CURRENT_TURN_PERSONAGE};

    // New fighters at full health without bonus armour, the board view unlocked, the player's
    // turn. Whatever the previous battle still had pending is dropped.
    void createNewBattle();
    // At the end of a move that leaves both fighters standing.
    void nextTurn();
    // Shows the run, has the board view fade it, applies it, waits, and gives it back.
    void burnItems(const std::shared_ptr<BurnLineProcessData>& record) override;
    // Drops the pending wait, the monster's pending swap and every pending fade callback: a
    // battle that is left.
    void cancelPending();

  protected:
    void burnLineComplete(const std::shared_ptr<BurnLineProcessData>& record);
    void actionPlayProcessComplete(const std::shared_ptr<BurnLineProcessData>& record);

  private:
    void monsterMakeMove(const MoveItem& move);
    void actionPlayProcess(const BurnLineProcessData& record);

    // Pending steps of this battle; a new battle or cancelPending makes them stale.
    platform::Epoch epoch_;
    platform::ScopedTimer burnLineWait_;
    platform::ScopedTimer monsterMoveDelay_;
};

}  // namespace vellodrim
