#pragma once

#include <optional>
#include <string>

namespace vellodrim {

// A board position: column 0 at the left, row 0 at the top. Off-board values are allowed
// (a swipe beyond the edge); looking them up on a board finds no cell.
class Coordinates {
  public:
    Coordinates(int column, int row) : column(column), row(row) {}

    int column;
    int row;

    // Both none, or the same column and row.
    static bool equivalent(const std::optional<Coordinates>& a,
                           const std::optional<Coordinates>& b);
    // "3x7" for column 3, row 7: the key of the board's position index.
    std::string coordinatesToString() const;
    Coordinates clone() const { return *this; }

    bool operator==(const Coordinates&) const = default;
};

}  // namespace vellodrim
