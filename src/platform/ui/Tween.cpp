/*
 * Records a start and an end for each live target when the play begins, then turns elapsed time
 * into an eased fraction and has the subclass write the values.
 */
#include "platform/ui/Tween.h"

#include <algorithm>

namespace platform::ui {

void Tween::begin() {
    runs_.clear();
    for (const auto& weak : targets()) {
        if (auto target = weak.lock()) {
            Values from = startValues(read(*target));
            runs_.push_back({weak, from, finalValues(from)});
        }
    }
    apply(0);
}

bool Tween::advance(double elapsedMs) {
    // A duration of 0 or less finishes on the first step and avoids the division.
    float t = duration() <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsedMs / duration()));
    apply(t);
    return t >= 1.0f;
}

void Tween::halt(bool toEnd) {
    if (toEnd) {
        apply(1);
    }
}

void Tween::apply(float t) {
    // The end bypasses the easing, so the last write gets exactly 1.
    float e = t >= 1.0f ? 1.0f : eased(t);
    for (auto& run : runs_) {
        // A target destroyed during the play is skipped.
        if (auto target = run.target.lock()) {
            write(*target, run.from, run.to, e);
        }
    }
}

}  // namespace platform::ui
