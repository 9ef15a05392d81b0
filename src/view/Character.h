#pragma once

#include <memory>

#include "model/MainModel.h"
#include "model/entity/rpg/Personage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioButtonGroup.h"
#include "platform/ui/ViewStates.h"
#include "view/control/StatPoinControl.h"
#include "view/game/CompactUnitInformation.h"
#include "view/game/ExpProgresBar.h"

namespace vellodrim {

// The hero's page: its stats and progress, and the one place where free stat points are spent.
// Points are put aside on four controls and become the hero's only on save, which also writes
// the game. A bar switches among the "points", "shop" and "dressUp" views.
class Character : public platform::ui::Group {
  public:
    static constexpr const char* POINTS = "points";
    static constexpr const char* SHOP = "shop";
    static constexpr const char* DRESS_UP = "dressUp";

    Character();
    ~Character() override;

    platform::Property<std::shared_ptr<MainModel>> mainModel{this, "mainModel"};
    // The points pending on the four controls together.
    platform::Property<int> reservePoints{this, "reservePoints", 0};

    std::shared_ptr<StatPoinControl> maxHealthPoint;
    std::shared_ptr<StatPoinControl> damagePoint;
    std::shared_ptr<StatPoinControl> armorPoint;
    std::shared_ptr<StatPoinControl> intelligencePoint;
    platform::ui::RadioButtonGroup navigateBar;
    std::shared_ptr<platform::ui::DataList<std::string>> shopList;
    std::shared_ptr<platform::ui::Button> saveBtn;
    std::shared_ptr<platform::ui::Button> mapBtn;
    std::shared_ptr<platform::ui::Button> leaderboardBtn;
    std::shared_ptr<ExpProgresBar> expProgresBar;

    // Drops what an earlier visit left pending and shows the points view.
    void open();
    void mapClickHandler();
    void savePointsClickHandler();
    void sendScore_clickHandler();
    void navigateBar_changeHandler();

    const std::string& currentState() const { return states_.currentState(); }

  private:
    void bindModel(const std::shared_ptr<MainModel>& model);
    void bindGame(const std::shared_ptr<GameSharedObject>& game);
    void bindPersonage(const std::shared_ptr<Personage>& personage);
    // A view with nothing in it yet: a panel in the stat panel's place with a short message.
    std::shared_ptr<platform::ui::Group> quietPanel(const char* name, const char* messageKey);
    // Shows one of the shop and dress-up panels, or neither.
    void showOnly(const std::shared_ptr<platform::ui::Group>& shown);
    void showShop();
    void showDressUp();
    void refreshTexts();

    std::shared_ptr<CompactUnitInformation> unitInformation_;
    std::shared_ptr<platform::ui::Group> mainGroup_;
    std::shared_ptr<platform::ui::Group> statPanel_;
    std::shared_ptr<platform::ui::Group> shopPanel_;
    std::shared_ptr<platform::ui::Group> dressUpPanel_;
    std::shared_ptr<platform::ui::Label> pointsLabel_;
    std::vector<std::shared_ptr<platform::ui::RadioButton>> tabs_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    std::shared_ptr<Personage> personage_;
    platform::ui::ViewStates states_{*this};
    platform::ConnectionSet modelConnections_;
    platform::ConnectionSet gameConnections_;
    platform::ConnectionSet personageConnections_;
    std::vector<platform::ConnectionSet> personageLinks_;
    std::vector<platform::ConnectionSet> links_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
