#pragma once

#include <memory>

#include "model/entity/ExperienceTable.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/Observable.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"

namespace vellodrim {

// The hero's way from the current level to the next: a 200 x 24 bar whose fill is 190 pixels
// wide at the next level, with what the fill shows written on it: the experience earned since
// the level began, out of the level's step to the next one ("13 / 123").
// It refreshes itself whenever its table, its personage or the personage's experience or level
// changes; at the table's last level, where there is no next level, it shows full with "max".
class ExpProgresBar : public platform::ui::Group {
  public:
    static constexpr float BAR_WIDTH = 200;
    static constexpr float BAR_HEIGHT = 24;
    static constexpr float FULL_WIDTH = 190;

    ExpProgresBar();
    ~ExpProgresBar() override;

    platform::Property<std::shared_ptr<ExperienceTable>> experienceTable{this, "experienceTable"};
    platform::Property<std::shared_ptr<Personage>> personage{this, "personage"};
    platform::Property<int> nextLevelExp{this, "nextLevelExp", 0};

    // The fill's width in pixels (0 to 190). Writing any value brings the bar up to date; the
    // value written is not kept.
    double currentExperiencePercent() const { return fillWidth_(); }
    void setCurrentExperiencePercent(double);
    // True at the table's last level.
    bool atMaximum() const { return atMaximum_; }

    const platform::ui::Label& label() const { return *label_; }
    const platform::ui::FilledRect& fill() const { return *fill_; }

  private:
    void refresh();
    void showLabel();

    platform::Property<double> fillWidth_{this, "currentExperiencePercent", 0.0};
    std::shared_ptr<platform::ui::FilledRect> fill_;
    std::shared_ptr<platform::ui::Label> label_;
    std::unique_ptr<platform::ui::LocalizedText> maxText_;
    // The experience at which the personage's level began.
    int levelStart_ = 0;
    bool atMaximum_ = false;
    platform::ConnectionSet personageConnections_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
