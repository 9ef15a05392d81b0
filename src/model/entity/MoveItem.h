#pragma once

#include <optional>
#include <string>

#include "model/entity/Coordinates.h"

namespace vellodrim {

class LevelData;

// A swap of two cells, with the side from which each cell's new content slides in.
class MoveItem {
  public:
    static constexpr const char* SHIFT_TOP = "shift_top";
    static constexpr const char* SHIFT_RIGHT = "shift_right";
    static constexpr const char* SHIFT_BOTTOM = "shift_bottom";
    static constexpr const char* SHIFT_LEFT = "shift_left";
    static constexpr const char* DIRECTION_TO_TOP = "direction_to_top";
    static constexpr const char* DIRECTION_TO_RIGHT = "direction_to_right";
    static constexpr const char* DIRECTION_TO_BOTTOM = "direction_to_bottom";
    static constexpr const char* DIRECTION_TO_LEFT = "direction_to_left";

    // A direction left empty is worked out from the two positions (none for the same cell).
    MoveItem(Coordinates a, Coordinates b, std::string directionA = {},
             std::string directionB = {});

    Coordinates coordinatesA;
    Coordinates coordinatesB;
    std::string moveDirectionA;  // the side of A on which B lies; empty means none
    std::string moveDirectionB;  // the side of B on which A lies

    // The swap of a cell with its neighbour on the side of the shift; none when the neighbour
    // lies off a board of columnCount x rowsCount.
    static std::optional<MoveItem> createMoveByShift(const Coordinates& coordinates,
                                                     int columnCount, int rowsCount,
                                                     const std::string& shift);
    static std::optional<MoveItem> createMoveByShift(const Coordinates& coordinates,
                                                     const LevelData& level,
                                                     const std::string& shift);
    // Orthogonal neighbours only.
    static bool validMove(const Coordinates& a, const Coordinates& b);

  private:
    static std::string getDirection(const Coordinates& from, const Coordinates& to);
};

}  // namespace vellodrim
