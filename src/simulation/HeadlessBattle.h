#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/BattleScore.h"
#include "model/IEffectContainer.h"
#include "model/IEffectTextContainer.h"
#include "model/IEffectUnitContainer.h"
#include "model/IGameArea.h"
#include "model/IMainContainer.h"
#include "model/LevelBattleData.h"
#include "model/LevelPlayingData.h"
#include "model/MainModel.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"

namespace vellodrim {

// A battle played with the real board rules, turn cycle and end-of-move rules but nothing
// drawn: every animation ends on the next frame of the current scheduler. The campaign
// simulation plays it on a manual clock as fast as the machine runs.
class HeadlessBattle : public IGameArea,
                       public IMainContainer,
                       public IEffectContainer,
                       public IEffectTextContainer,
                       public IEffectUnitContainer {
  public:
    struct Result {
        bool won = false;
        // The battle's experience, which is also its score.
        int experience = 0;
        int stars = 0;
        int playerMoves = 0;
        // True when the battle reached the move limit without a winner: the player leaves it,
        // so it counts as lost and earns nothing.
        bool drawn = false;
        // Runs burned by each finished move, the chained ones included: every run holds the
        // battle for the turn cycle's wait, so these say how long each side's move lasts.
        std::vector<int> playerRuns;
        std::vector<int> monsterRuns;
    };
    // Picks the player's swap on a board at rest; the battle's fighters are those of this battle.
    using Player = std::function<MoveItem(const HeadlessBattle&)>;

    explicit HeadlessBattle(std::shared_ptr<MainModel> model);

    // Plays the model's current level with the current game's personage to its end.
    Result play(const Player& player, std::shared_ptr<platform::Random> boardRandom,
                int maxPlayerMoves);

    LevelPlayingData board{this};
    LevelBattleData battle{this};
    // The experience of the battle under way so far (its score too).
    int experience() const { return score_.experience(); }

    // IGameArea
    IMainContainer& mainContainer() override { return *this; }
    IEffectContainer& effectContainer() override { return *this; }
    IEffectTextContainer& effectTextContainer() override { return *this; }
    IEffectUnitContainer& battleEffectPersonage() override { return *this; }
    IEffectUnitContainer& battleEffectMonster() override { return *this; }
    LevelPlayingData& levelPlayingData() override { return board; }
    ILevelBattle& levelBattleData() override { return battle; }
    void dispatchBattleEvent(platform::Event&) override {}

    // IMainContainer
    bool lock() const override { return lock_; }
    void setLock(bool lock) override { lock_ = lock; }
    void relocation(int, int, Callback callback) override { endLater(std::move(callback)); }
    void relocationFault(int, int, Callback callback) override { endLater(std::move(callback)); }
    void animateAllCellsMove(Callback callback) override { endLater(std::move(callback)); }
    void burnItems(BurnCallback callback,
                   const std::shared_ptr<BurnLineProcessData>& record) override;
    BoardRect getItemsRect(const std::vector<int>&) const override { return {}; }
    void showHelpMove(int, int) override {}
    void hideHelpAll() override {}

    // IEffectContainer, IEffectTextContainer, IEffectUnitContainer: nothing to show.
    void errorClick(BoardPoint) override {}
    void openRectArea(BoardRect, bool) override {}
    void showEffect(int, BoardRect) override {}
    void playAnimationEffect(const std::string&, int, std::uint32_t) override {}

  private:
    void endLater(Callback callback);
    void burnLineHandler(const platform::Event& event);
    void cancelMovieHandler(const platform::Event& event);

    std::shared_ptr<MainModel> model_;
    bool lock_ = false;
    bool finished_ = false;
    BattleScore score_;
    std::vector<int> playerRuns_;
    std::vector<int> monsterRuns_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
