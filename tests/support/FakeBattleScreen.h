#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/IEffectContainer.h"
#include "model/IEffectTextContainer.h"
#include "model/IEffectUnitContainer.h"
#include "model/IGameArea.h"
#include "model/ILevelBattle.h"
#include "model/IMainContainer.h"
#include "model/LevelPlayingData.h"

namespace vellodrim::testing {

// A battle screen without a screen: every call is written to log, and every animation ends
// through the current Scheduler one frame later, as the board view's do.
class FakeBattleScreen : public IGameArea,
                         public IMainContainer,
                         public IEffectContainer,
                         public IEffectTextContainer {
  public:
    class UnitEffects : public IEffectUnitContainer {
      public:
        UnitEffects(FakeBattleScreen& screen, std::string name)
            : screen_(screen), name_(std::move(name)) {}
        void playAnimationEffect(const std::string& clip, int value, std::uint32_t colour) override;

      private:
        FakeBattleScreen& screen_;
        std::string name_;
    };

    FakeBattleScreen();

    LevelPlayingData board{this};
    // The battle the board hands its runs to; a test sets it (the real turn cycle or a fake).
    ILevelBattle* battle = nullptr;
    std::vector<std::string> log;
    // Sound ids dispatched from the screen.
    std::vector<std::string> sounds;
    int animationsStarted = 0;

    // Log entries starting with the prefix.
    std::vector<std::string> entries(const std::string& prefix) const;

    // IGameArea
    IMainContainer& mainContainer() override { return *this; }
    IEffectContainer& effectContainer() override { return *this; }
    IEffectTextContainer& effectTextContainer() override { return *this; }
    IEffectUnitContainer& battleEffectPersonage() override { return personage_; }
    IEffectUnitContainer& battleEffectMonster() override { return monster_; }
    LevelPlayingData& levelPlayingData() override { return board; }
    ILevelBattle& levelBattleData() override { return *battle; }
    void dispatchBattleEvent(platform::Event& event) override;

    // IMainContainer
    bool lock() const override { return lock_; }
    void setLock(bool lock) override;
    void relocation(int indexA, int indexB, Callback callback) override;
    void relocationFault(int indexA, int indexB, Callback callback) override;
    void animateAllCellsMove(Callback callback) override;
    void burnItems(BurnCallback callback,
                   const std::shared_ptr<BurnLineProcessData>& record) override;
    BoardRect getItemsRect(const std::vector<int>& indexes) const override;
    void showHelpMove(int indexA, int indexB) override;
    void hideHelpAll() override;

    // IEffectContainer
    void errorClick(BoardPoint point) override;
    void openRectArea(BoardRect rect, bool monster) override;

    // IEffectTextContainer
    void showEffect(int value, BoardRect rect) override;

  private:
    void endLater(Callback callback);

    bool lock_ = false;
    UnitEffects personage_{*this, "personage"};
    UnitEffects monster_{*this, "monster"};
};

}  // namespace vellodrim::testing
