#pragma once

#include <memory>

#include "events/ChoseMoveEvent.h"
#include "events/LevelPlayingEvent.h"
#include "model/BattleScore.h"
#include "model/Const.h"
#include "model/IGameArea.h"
#include "model/LevelBattleData.h"
#include "model/LevelPlayingData.h"
#include "model/MainModel.h"
#include "model/entity/LevelData.h"
#include "platform/core/Observable.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataList.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PicturePreparation.h"
#include "view/game/EffectContainer.h"
#include "view/game/EffectTextContainer.h"
#include "view/game/EffectUnitContainer.h"
#include "view/game/HpProgresBar.h"
#include "view/game/MainContainer.h"
#include "view/game/UnitInformation.h"

namespace vellodrim {

// The battle screen. It owns the board rules and the battle for the whole run and hosts the
// board view, the fighters' panels and bars and the effect layers; it runs the 100 ms timer
// (the bursts' ageing and the idle hint) and the per-frame step, passes the player's swaps to
// the rules, shows the battle's score with the combo bonus (BattleScore keeps both), and hands
// the result to the progression rules when a fighter falls.
//
// A battle left with back is only marked over: its pending steps are dropped at once (the
// rules' callbacks are stale from then on), so nothing of it reaches the next battle.
class GameArea : public platform::ui::Group, public IGameArea {
  public:
    // The layout's design size; the whole battle is shown at wrapperContainerScale.
    static constexpr float DESIGN_WIDTH = 480;
    static constexpr float DESIGN_HEIGHT = 800;
    static constexpr double TIMER_INTERVAL = 100;
    // Room the board takes on screen, whatever its column and row counts.
    static constexpr float BOARD_SIZE = 380;

    GameArea();
    ~GameArea() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    platform::Property<std::shared_ptr<LevelData>> levelData{this, "levelData",
                                                             std::make_shared<LevelData>()};
    platform::Property<int> playerScore{this, "playerScore", 0};

    // Opens a new battle on the model's current level.
    void open();
    // Leaves the battle for the level map (the back button, or BACK).
    void backButton_clickHandler();
    void pauseButton_clickHandler();

    // IGameArea
    IMainContainer& mainContainer() override { return *mainContainer_; }
    IEffectContainer& effectContainer() override { return *effectContainer_; }
    IEffectTextContainer& effectTextContainer() override { return *effectTextContainer_; }
    IEffectUnitContainer& battleEffectPersonage() override { return *battleEffectPersonage_; }
    IEffectUnitContainer& battleEffectMonster() override { return *battleEffectMonster_; }
    LevelPlayingData& levelPlayingData() override { return levelPlayingData_; }
    ILevelBattle& levelBattleData() override { return levelBattleData_; }
    void dispatchBattleEvent(platform::Event& event) override { dispatchEvent(event); }

    // The parts, for the layout's neighbours and for tests.
    MainContainer& boardView() { return *mainContainer_; }
    EffectContainer& particles() { return *effectContainer_; }
    EffectTextContainer& texts() { return *effectTextContainer_; }
    EffectUnitContainer& personageEffects() { return *battleEffectPersonage_; }
    EffectUnitContainer& monsterEffects() { return *battleEffectMonster_; }
    UnitInformation& personageUnitInformation() { return *personageUnitInformation_; }
    UnitInformation& monsterUnitInformation() { return *monsterUnitInformation_; }
    HpProgresBar& personageHpBar() { return *personageHpBar_; }
    HpProgresBar& monsterHpBar() { return *monsterHpBar_; }
    LevelBattleData& battle() { return levelBattleData_; }
    platform::ui::Group& wrapperContainer() { return *wrapperContainer_; }
    platform::ui::Component& boardArea() { return *boardArea_; }
    platform::ui::DataList<std::shared_ptr<ItemType>>& itemList() { return *list_; }

    int playerExperience() const { return battleScore_.experience(); }
    bool gameFinish() const { return gameFinish_; }
    double idleCountdown() const { return timeForRespawn(); }
    double wrapperContainerScale() const { return wrapperContainerScale_(); }
    bool timerStarted() const { return timer_.active(); }

  protected:
    // The idle countdown, in seconds.
    platform::Property<double> timeForRespawn{this, "timeForRespawn",
                                              static_cast<double>(Const::RESPAWN_TIME)};
    void startRespawnTime();
    // The pictures the level's battle will show, made ready in its first frame.
    void prepareLevelPictures();
    void finishGame();

    void creationCompleteHandler();
    void enterFrameHandler();
    void timer_timerHandler();
    void buttonSuggest_clickHandler();
    void mainContainer_choseMoveEventHandler(ChoseMoveEvent& event);
    void levelPlayingData_levelPlayingBurnLineHandler(LevelPlayingEvent& event);
    void levelPlayingData_levelPlayingCancelMovieHandler(LevelPlayingEvent& event);

  private:
    void buildLayout();
    void levelChanged(const std::shared_ptr<LevelData>& level);
    void fitLegend();
    void layoutBoard(const LevelData& level);
    void turnChanged(int turn);

    LevelPlayingData levelPlayingData_{this};
    LevelBattleData levelBattleData_{this};
    // The battle's score and experience, and its end.
    BattleScore battleScore_;
    bool gameFinish_ = false;
    bool created_ = false;
    platform::ScopedTimer timer_;
    platform::Property<double> wrapperContainerScale_{this, "wrapperContainerScale", 1.0};

    std::shared_ptr<platform::ui::BitmapImage> background_;
    std::shared_ptr<platform::ui::Group> wrapperContainer_;
    std::shared_ptr<platform::ui::Group> mainWrapper_;
    std::shared_ptr<platform::ui::Group> boardHolder_;
    std::shared_ptr<platform::ui::Group> boardArea_;
    std::shared_ptr<platform::ui::PicturePreparation> boardPictures_;
    std::shared_ptr<platform::ui::BitmapImage> gridBackground_;
    std::shared_ptr<MainContainer> mainContainer_;
    std::shared_ptr<EffectContainer> effectContainer_;
    std::shared_ptr<EffectTextContainer> effectTextContainer_;
    std::shared_ptr<EffectUnitContainer> battleEffectPersonage_;
    std::shared_ptr<EffectUnitContainer> battleEffectMonster_;
    std::shared_ptr<UnitInformation> personageUnitInformation_;
    std::shared_ptr<UnitInformation> monsterUnitInformation_;
    std::shared_ptr<HpProgresBar> personageHpBar_;
    std::shared_ptr<HpProgresBar> monsterHpBar_;
    std::shared_ptr<platform::ui::Group> listHolder_;
    std::shared_ptr<platform::ui::DataList<std::shared_ptr<ItemType>>> list_;
    std::shared_ptr<platform::ui::Button> pauseButton_;
    std::shared_ptr<platform::ui::Button> backButton_;
    std::shared_ptr<platform::ui::Label> turnLabel_;
    std::shared_ptr<platform::ui::Label> scoreLabel_;
    std::shared_ptr<platform::ui::Label> levelLabel_;
    std::unique_ptr<platform::ui::LocalizedText> turnText_;
    std::unique_ptr<platform::ui::LocalizedText> scoreText_;
    std::unique_ptr<platform::ui::LocalizedText> levelText_;
    platform::Connection frameConnection_;
    platform::ConnectionSet connections_;
    // The legend's texts at one size that fits every row.
    platform::ConnectionSet legendFit_;
};

}  // namespace vellodrim
