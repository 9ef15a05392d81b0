/*
 * Describes a swap of two board cells and the direction in which each cell's partner lies. A move
 * is made either from two positions, with the directions worked out from their difference, or from
 * one cell and a named shift, which is refused when it would leave the board. Columns grow to the
 * right and rows grow downward throughout.
 */
#include "model/entity/MoveItem.h"

#include <cstdlib>

#include "model/entity/LevelData.h"

namespace vellodrim {

MoveItem::MoveItem(Coordinates a, Coordinates b, std::string directionA, std::string directionB)
    : coordinatesA(a),
      coordinatesB(b),
      moveDirectionA(directionA.empty() ? getDirection(a, b) : std::move(directionA)),
      moveDirectionB(directionB.empty() ? getDirection(b, a) : std::move(directionB)) {}

// Columns are compared before rows, so for cells that differ in both the horizontal direction
// wins: one column right and one row down gives DIRECTION_TO_RIGHT.
std::string MoveItem::getDirection(const Coordinates& from, const Coordinates& to) {
    const int dc = to.column - from.column;
    const int dr = to.row - from.row;
    if (dc > 0) {
        return DIRECTION_TO_RIGHT;
    }
    if (dc < 0) {
        return DIRECTION_TO_LEFT;
    }
    if (dr > 0) {
        return DIRECTION_TO_BOTTOM;
    }
    if (dr < 0) {
        return DIRECTION_TO_TOP;
    }
    return {};
}

std::optional<MoveItem> MoveItem::createMoveByShift(const Coordinates& coordinates, int columnCount,
                                                    int rowsCount, const std::string& shift) {
    Coordinates b = coordinates;
    const char* directionA = nullptr;
    const char* directionB = nullptr;
    if (shift == SHIFT_TOP) {
        b.row -= 1;
        directionA = DIRECTION_TO_TOP;
        directionB = DIRECTION_TO_BOTTOM;
    } else if (shift == SHIFT_RIGHT) {
        b.column += 1;
        directionA = DIRECTION_TO_RIGHT;
        directionB = DIRECTION_TO_LEFT;
    } else if (shift == SHIFT_BOTTOM) {
        b.row += 1;
        directionA = DIRECTION_TO_BOTTOM;
        directionB = DIRECTION_TO_TOP;
    } else if (shift == SHIFT_LEFT) {
        b.column -= 1;
        directionA = DIRECTION_TO_LEFT;
        directionB = DIRECTION_TO_RIGHT;
    } else {
        // An unknown shift must leave here, since both direction pointers are still null and a
        // std::string cannot be built from them.
        return std::nullopt;
    }
    // Only the neighbour is tested, not the starting cell. On a board of 8 columns, shifting right
    // from column 7 gives column 8 and no move.
    if (b.column < 0 || b.column >= columnCount || b.row < 0 || b.row >= rowsCount) {
        return std::nullopt;
    }
    return MoveItem(coordinates, b, directionA, directionB);
}

std::optional<MoveItem> MoveItem::createMoveByShift(const Coordinates& coordinates,
                                                    const LevelData& level,
                                                    const std::string& shift) {
    return createMoveByShift(coordinates, level.columnCount(), level.rowsCount(), shift);
}

bool MoveItem::validMove(const Coordinates& a, const Coordinates& b) {
    const int dc = std::abs(a.column - b.column);
    const int dr = std::abs(a.row - b.row);
    // One distance must be exactly 1 and the other 0, so the same cell (0, 0) and a diagonal (1,
    // 1) both fail. Board limits are not considered here.
    return (dc == 0 && dr == 1) || (dc == 1 && dr == 0);
}

}  // namespace vellodrim
