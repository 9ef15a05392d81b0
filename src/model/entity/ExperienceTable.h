#pragma once

#include "model/entity/ExperienceTableBase.h"

namespace vellodrim {

// The game's experience table: 120 rows, levels 1 to 120.
class ExperienceTable : public ExperienceTableBase {
  public:
    ExperienceTable();
};

}  // namespace vellodrim
