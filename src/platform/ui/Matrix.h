#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise in screen space (y grows downwards), in degrees.
    static Matrix rotation(float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(r);
        float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    bool isIdentity() const { return *this == Matrix{}; }
    bool isAxisAligned() const { return b == 0 && c == 0; }

    // this * o: o is applied first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The axis-aligned bounds of a transformed rectangle.
    Rect apply(const Rect& r) const {
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                      apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }

    // A degenerate matrix (a scale of 0) has no inverse; it then maps everything far away so
    // that nothing is hit through it.
    Matrix inverse() const {
        float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, INFINITY, INFINITY};
        }
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace platform::ui
