#pragma once

#include "platform/particles/Counter.h"

namespace platform::particles {

// A steady rate per step. The whole part of the rate is created every step and the fractional
// part is the chance of one more (5.33 gives 5 particles, or 6 with chance 0.33), so a
// fractional rate holds on average without a clock that remembers remainders. A whole rate
// draws nothing from the random stream.
class SteadyCounter final : public Counter {
  public:
    explicit SteadyCounter(double rate = 0) { setRate(rate); }

    double rate() const { return rate_; }
    // A negative or undefined rate is stored as 0.
    void setRate(double rate);

    int updateCount(Random& random) override;

  private:
    double rate_ = 0;
    int whole_ = 0;
    double fraction_ = 0;
};

}  // namespace platform::particles
