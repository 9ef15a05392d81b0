#pragma once

#include "platform/core/Observable.h"

namespace vellodrim {

// One row of the experience table: the level it leads to, the experience that step costs
// (from the previous level, not a running total) and the stat points it grants.
class ExperienceTableItem : public platform::Observable {
  public:
    ExperienceTableItem() = default;
    ExperienceTableItem(int levelValue, int experienceValue, int pointValue) {
        level = levelValue;
        experience = experienceValue;
        point = pointValue;
    }

    platform::Property<int> level{this, "level", 0};
    platform::Property<int> experience{this, "experience", 0};
    platform::Property<int> point{this, "point", 0};
};

}  // namespace vellodrim
