#pragma once

#include <memory>

#include "model/MainModel.h"
#include "model/entity/LevelMapItem.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataList.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Scroller.h"
#include "view/control/HelpArrow.h"
#include "view/game/CompactUnitInformation.h"

namespace vellodrim {

// The hub between battles: the levels in a scrolling list over a large map picture that pans
// as the list scrolls, the hero, and the ways on: fight the selected level, the character
// page, the leaderboard and back to the start page. It holds no game rules.
class LevelMap : public platform::ui::Group {
  public:
    // The map keeps this far from its edges while it pans.
    static constexpr float MAP_MARGIN = 100;

    LevelMap();
    ~LevelMap() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    // The model's level map itself, the very entries.
    platform::Property<LevelMapCollection> levelMapCollection{this, "levelMapCollection"};

    std::shared_ptr<platform::ui::DataList<std::shared_ptr<LevelMapItem>>> levelContainer;
    std::shared_ptr<platform::ui::Scroller> levelScroller;
    std::shared_ptr<platform::ui::BitmapImage> mapBG;
    std::shared_ptr<platform::ui::Scroller> mapScroller;
    std::shared_ptr<platform::ui::Button> fightBtn;
    std::shared_ptr<platform::ui::Button> characterBtn;
    std::shared_ptr<platform::ui::Button> leaderboardBtn;
    std::shared_ptr<platform::ui::Button> backBtn;

    // Selects the highest open level and, on the next frame, scrolls it into view.
    void open();
    void backToMainMenu();

    // The panning rule: where the map goes for a list position y on an axis whose map and
    // scroller sizes are given; none when the map is too small to pan on that axis.
    static std::optional<float> mapPosition(float y, float mapSize, float scrollerSize);

  private:
    void bindModel(const std::shared_ptr<MainModel>& model);
    void bindGame(const std::shared_ptr<GameSharedObject>& game);
    void levelContainer_scrollHandler(float y);
    void fightBtn_clickHandler();
    void characterBtn_clickHandler();
    void leaderboardBtn_clickHandler();
    void selectionChanged();
    void updateFightEnabled();
    void showScore();
    void showArrows();
    void placeSelectionMarker();

    std::shared_ptr<platform::ui::Label> titleLabel_;
    std::shared_ptr<platform::ui::Label> scoreLabel_;
    std::shared_ptr<platform::ui::Group> listFrame_;
    std::shared_ptr<platform::ui::FilledRect> selectionMarker_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    std::shared_ptr<CompactUnitInformation> unitInformation_;
    std::shared_ptr<HelpArrow> fightArrow_;
    std::shared_ptr<HelpArrow> characterArrow_;
    platform::ScopedTimer revealSelection_;
    platform::ConnectionSet modelConnections_;
    platform::ConnectionSet gameConnections_;
    platform::ConnectionSet personageConnections_;
    platform::ConnectionSet selectedConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
