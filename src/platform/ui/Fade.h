/*
 * Supplies Tween with the alpha values to read, start from, finish at and write.
 */
#pragma once

#include <cmath>

#include "platform/ui/Tween.h"

namespace platform::ui {

// Animates alpha from alphaFrom (the current alpha when unset) to alphaTo.
class Fade : public Tween {
  public:
    Fade() = default;
    Fade(float from, float to, double durationMs) : alphaFrom(from), alphaTo(to) {
        setDuration(durationMs);
    }

    float alphaFrom = NAN;
    float alphaTo = 1;

  protected:
    Values read(const Component& c) const override { return {{c.alpha()}}; }
    Values startValues(const Values& current) const override {
        // NAN marks an unset start; isnan() is needed because NAN is unequal even to itself.
        return {{std::isnan(alphaFrom) ? current.v[0] : alphaFrom}};
    }
    Values finalValues(const Values&) const override { return {{alphaTo}}; }
    void write(Component& c, const Values& from, const Values& to, float t) const override {
        // From 1 to 0.2 at t = 0.25 this sets 1 - 0.8 * 0.25 = 0.8.
        c.setAlpha(from.v[0] + (to.v[0] - from.v[0]) * t);
    }
};

}  // namespace platform::ui
