#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Effect.h"

namespace platform::ui {

// An effect that moves values of each target from a start to an end over its duration.
// Subclasses say what the values are; a start value left unset (NaN) is the target's value
// when the play starts.
class Tween : public Effect {
  protected:
    static constexpr int MAX_VALUES = 4;
    struct Values {
        float v[MAX_VALUES];
    };
    // The target's current values, and its values at fraction t between from and to.
    virtual Values read(const Component& target) const = 0;
    virtual void write(Component& target, const Values& from, const Values& to, float t) const = 0;
    // Final values given the start values.
    virtual Values finalValues(const Values& start) const = 0;
    // Start values given the target's current ones (unset starts take the current value).
    virtual Values startValues(const Values& current) const = 0;

    void begin() override;
    bool advance(double elapsedMs) override;
    void halt(bool toEnd) override;

  private:
    void apply(float t);
    struct Run {
        std::weak_ptr<Component> target;
        Values from;
        Values to;
    };
    std::vector<Run> runs_;
};

}  // namespace platform::ui
