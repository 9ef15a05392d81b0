#pragma once

#include <memory>

#include "model/entity/rpg/Unit.h"
#include "platform/core/Observable.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace vellodrim {

// A fighter's health: a 200 x 20 frame whose bar is 190 pixels wide at full health, with the
// health as "health / maxHealth" over it. It follows every change of the unit's health.
class HpProgresBar : public platform::ui::Group {
  public:
    static constexpr double MAX_HP_WIDTH = 190;

    HpProgresBar();

    double maxHpWidth = MAX_HP_WIDTH;
    platform::Property<std::shared_ptr<Unit>> unit{this, "unit"};

    double currentHpWidth() const { return currentHpWidth_(); }
    // Takes the unit's health and keeps the bar's width for it.
    void setCurrentHpWidth(int health);

    platform::ui::Label& label() { return *label_; }

  private:
    void follow(const std::shared_ptr<Unit>& unit);

    platform::Property<double> currentHpWidth_{this, "currentHpWidth", MAX_HP_WIDTH};
    std::shared_ptr<platform::ui::FilledRect> background_;
    std::shared_ptr<platform::ui::FilledRect> bar_;
    std::shared_ptr<platform::ui::Label> label_;
    platform::ConnectionSet unitConnections_;
    platform::Connection unitConnection_;
    platform::Connection widthConnection_;
};

}  // namespace vellodrim
