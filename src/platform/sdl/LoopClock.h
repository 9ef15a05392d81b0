#pragma once

namespace platform::sdl {

// Turns the real clock into the game clock's target time. The game clock follows real time
// one to one, except that a jump longer than maxStepMs (the machine slept, the process was
// stopped in a debugger, a long load) counts as maxStepMs: the game then carries on where it
// was instead of running minutes of timers at once. Real time going backwards counts as none.
class LoopClock {
  public:
    explicit LoopClock(double maxStepMs) : maxStepMs_(maxStepMs) {}

    // Starts following the real clock at realNowMs, the game clock being at gameNowMs.
    void start(double realNowMs, double gameNowMs);
    // The game time that corresponds to realNowMs.
    double advance(double realNowMs);
    // Real milliseconds until the game clock reaches gameTimeMs (0 when it has).
    double realDelayUntil(double gameTimeMs) const;

    double maxStepMs() const { return maxStepMs_; }

  private:
    double maxStepMs_;
    double lastRealMs_ = 0;
    double gameMs_ = 0;
};

}  // namespace platform::sdl
