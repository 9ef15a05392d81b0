#pragma once

#include <memory>

#include "model/entity/rpg/Unit.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"

namespace vellodrim {

// A small panel with one unit: its portrait in a framed box and five values (level, maximum
// health, damage, armour, intelligence), each following the unit as it changes. It only shows
// what it is given.
class CompactUnitInformation : public platform::ui::Group {
  public:
    static constexpr float PANEL_HEIGHT = 96;
    static constexpr float PORTRAIT_SIZE = 80;

    CompactUnitInformation();
    ~CompactUnitInformation() override;

    platform::Property<std::shared_ptr<Unit>> unit{this, "unit"};
    // Whether the portrait box shows; without it the values move to the left edge.
    platform::Property<bool> enabledIcon{this, "enabledIcon", true};

    const platform::ui::Label& levelLabel() const { return *levelLabel_; }
    const platform::ui::Label& healthLabel() const { return *values_[0]; }
    const platform::ui::Label& damageLabel() const { return *values_[1]; }
    const platform::ui::Label& armorLabel() const { return *values_[2]; }
    const platform::ui::Label& intelligenceLabel() const { return *values_[3]; }
    const platform::ui::Component& portraitBox() const { return *portraitBox_; }
    const platform::ui::BitmapImage& portrait() const { return *portrait_; }

  protected:
    void measure(float& width, float& height) override;
    void layoutChildren(float width, float height) override;

  private:
    void unitChanged(const std::shared_ptr<Unit>& unit);

    std::shared_ptr<platform::ui::FilledRect> backdrop_;
    std::shared_ptr<platform::ui::Group> portraitBox_;
    std::shared_ptr<platform::ui::BitmapImage> portrait_;
    std::shared_ptr<platform::ui::Label> levelLabel_;
    std::shared_ptr<platform::ui::BitmapImage> icons_[4];
    std::shared_ptr<platform::ui::Label> values_[4];
    std::unique_ptr<platform::ui::LocalizedText> levelText_;
    int level_ = 0;
    platform::ConnectionSet unitConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
