#pragma once

#include <memory>
#include <vector>

#include "model/entity/rpg/Unit.h"
#include "platform/core/Observable.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Fade.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"

namespace vellodrim {

// A fighter's panel: portrait, name, level and fighting stats, with the bonus armour won in
// this battle beside the armour icon. The selected panel (whose turn it is) glows; the glow
// fades in each time the panel becomes selected. Its portrait stands on the outer side:
// left for a left-side panel, right otherwise.
class UnitInformation : public platform::ui::Group {
  public:
    static constexpr float WIDTH = 232;
    static constexpr float HEIGHT = 120;
    static constexpr const char* ARMOR_ICON = "images/ui/armor_icon";

    UnitInformation();
    ~UnitInformation() override;

    platform::Property<bool> isLeftSide{this, "isLeftSide", true};
    platform::Property<std::shared_ptr<Unit>> unit{this, "unit"};
    platform::Property<bool> enabledIcon{this, "enabledIcon", true};
    bool select() const { return select_(); }
    void setSelect(bool value);

    platform::ui::Label& nameLabel() { return *labels_[0]; }
    platform::ui::Label& label(std::size_t index) { return *labels_.at(index); }
    platform::ui::BitmapImage& picture() { return *picture_; }
    platform::ui::BitmapImage& armorIcon() { return *armorIcon_; }
    platform::ui::FilledRect& rectSelect() { return *rectSelect_; }
    platform::ui::Fade& fadeUp() { return fadeUp_; }
    int fadeUpPlays() const { return fadeUpPlays_; }

  private:
    void follow(const std::shared_ptr<Unit>& unit);
    void refresh();
    void arrange();
    void placeBonus();
    float textX() const;

    platform::Property<bool> select_{this, "select", false};
    std::shared_ptr<platform::ui::FilledRect> box_;
    std::shared_ptr<platform::ui::FilledRect> rectSelect_;
    std::shared_ptr<platform::ui::BitmapImage> picture_;
    std::shared_ptr<platform::ui::BitmapImage> armorIcon_;
    // name, level, damage, armour, bonus armour, intelligence
    std::vector<std::shared_ptr<platform::ui::Label>> labels_;
    std::vector<std::unique_ptr<platform::ui::LocalizedText>> texts_;
    platform::ui::Fade fadeUp_;
    int fadeUpPlays_ = 0;
    platform::ConnectionSet unitConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
