#pragma once

namespace platform::ui {

// A position in design pixels (480 x 800 space, or a component's local space).
struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
};

}  // namespace platform::ui
