#pragma once

#include <cmath>

#include "platform/ui/Tween.h"

namespace platform::ui {

// Animates scaleX and scaleY from their start (the current scale when unset) to their end.
class Scale : public Tween {
  public:
    float scaleXFrom = NAN;
    float scaleYFrom = NAN;
    float scaleXTo = 1;
    float scaleYTo = 1;

  protected:
    Values read(const Component& c) const override { return {{c.scaleX(), c.scaleY()}}; }
    Values startValues(const Values& current) const override {
        return {{std::isnan(scaleXFrom) ? current.v[0] : scaleXFrom,
                 std::isnan(scaleYFrom) ? current.v[1] : scaleYFrom}};
    }
    Values finalValues(const Values&) const override { return {{scaleXTo, scaleYTo}}; }
    void write(Component& c, const Values& from, const Values& to, float t) const override {
        c.setScale(from.v[0] + (to.v[0] - from.v[0]) * t, from.v[1] + (to.v[1] - from.v[1]) * t);
    }
};

}  // namespace platform::ui
