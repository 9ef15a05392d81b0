/*
 * Compares optional positions by value and builds their text key.
 */
#include "model/entity/Coordinates.h"

namespace vellodrim {

bool Coordinates::equivalent(const std::optional<Coordinates>& a,
                             const std::optional<Coordinates>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->column == b->column && a->row == b->row;
}

std::string Coordinates::coordinatesToString() const {
    // The separator keeps 1x11 and 11x1 apart.
    return std::to_string(column) + "x" + std::to_string(row);
}

}  // namespace vellodrim
