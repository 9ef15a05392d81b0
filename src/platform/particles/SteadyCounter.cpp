#include "platform/particles/SteadyCounter.h"

#include <climits>
#include <cmath>

namespace platform::particles {

void SteadyCounter::setRate(double rate) {
    if (!(rate > 0)) {
        rate = 0;
    }
    // A rate beyond what an int counts would be a bug elsewhere; clamp rather than overflow.
    rate = std::fmin(rate, static_cast<double>(INT_MAX / 2));
    rate_ = rate;
    const double whole = std::floor(rate);
    whole_ = static_cast<int>(whole);
    fraction_ = rate - whole;
}

int SteadyCounter::updateCount(Random& random) {
    if (fraction_ > 0 && random.next() < fraction_) {
        return whole_ + 1;
    }
    return whole_;
}

}  // namespace platform::particles
