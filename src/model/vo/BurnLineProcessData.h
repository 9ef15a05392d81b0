#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/entity/CellItemData.h"
#include "model/entity/rpg/Action.h"

namespace vellodrim {

// One burned run on its way from the board rules through the battle and the board view and
// back: the turn cycle calls completeFunction with this very record when the run is done.
class BurnLineProcessData {
  public:
    std::function<void(const std::shared_ptr<BurnLineProcessData>&)> completeFunction;
    // The start cell first, then the cells to its right or below it.
    std::vector<std::shared_ptr<CellItemData>> burnItems;
    std::vector<int> burnItemsIndexes;
    // The run's number within the move, 1 for the first; it goes on counting across refills.
    int burnLineCount = 0;
    int experience = 0;
    // The move's experience so far, this run included.
    int experienceInCombo = 0;
    std::shared_ptr<Action> action;
    int burnItemsLength = 0;
};

}  // namespace vellodrim
