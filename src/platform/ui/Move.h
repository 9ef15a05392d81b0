#pragma once

#include <cmath>

#include "platform/ui/Tween.h"

namespace platform::ui {

// Animates the position: from (xFrom, yFrom), each the current one when unset, to (xTo, yTo),
// or by (xBy, yBy) when the destination is unset.
class Move : public Tween {
  public:
    float xFrom = NAN;
    float yFrom = NAN;
    float xTo = NAN;
    float yTo = NAN;
    float xBy = 0;
    float yBy = 0;

  protected:
    Values read(const Component& c) const override { return {{c.x(), c.y()}}; }
    Values startValues(const Values& current) const override {
        return {
            {std::isnan(xFrom) ? current.v[0] : xFrom, std::isnan(yFrom) ? current.v[1] : yFrom}};
    }
    Values finalValues(const Values& start) const override {
        return {
            {std::isnan(xTo) ? start.v[0] + xBy : xTo, std::isnan(yTo) ? start.v[1] + yBy : yTo}};
    }
    void write(Component& c, const Values& from, const Values& to, float t) const override {
        c.move(from.v[0] + (to.v[0] - from.v[0]) * t, from.v[1] + (to.v[1] - from.v[1]) * t);
    }
};

}  // namespace platform::ui
