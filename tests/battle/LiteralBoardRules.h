#pragma once

#include <optional>
#include <vector>

#include "model/KindGrid.h"
#include "model/entity/MoveItem.h"

namespace vellodrim::testing {

// The run search, the swap test and the solver exactly as the rules state them, with no
// shortcut: a reference for the fast paths. grid[column][row], KindGrid::EMPTY for none.
using LiteralGrid = std::vector<std::vector<int>>;

LiteralGrid literalGridOf(const KindGrid& grid);
std::optional<std::vector<Coordinates>> literalFindBurnItems(const LiteralGrid& grid);
bool literalCheckBurnByMove(const MoveItem& move, LiteralGrid& grid);
std::optional<MoveItem> literalFindMoveItemResolve(const LiteralGrid& grid);

}  // namespace vellodrim::testing
