/*
 * Adds up the real time between calls, each step clamped to 0..maxStepMs_.
 */
#include "platform/sdl/LoopClock.h"

#include <algorithm>

namespace platform::sdl {

void LoopClock::start(double realNowMs, double gameNowMs) {
    lastRealMs_ = realNowMs;
    gameMs_ = gameNowMs;
}

double LoopClock::advance(double realNowMs) {
    const double step = std::clamp(realNowMs - lastRealMs_, 0.0, maxStepMs_);
    // Keeps the latest reading, so time that steps back is not counted twice.
    lastRealMs_ = std::max(lastRealMs_, realNowMs);
    gameMs_ += step;
    return gameMs_;
}

double LoopClock::realDelayUntil(double gameTimeMs) const {
    return std::max(0.0, gameTimeMs - gameMs_);
}

}  // namespace platform::sdl
