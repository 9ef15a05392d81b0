#pragma once

namespace vellodrim {

// Positions in the board view's coordinate space, which the particle and text layers share.
struct BoardPoint {
    double x = 0;
    double y = 0;
};

struct BoardRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    BoardPoint center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace vellodrim
