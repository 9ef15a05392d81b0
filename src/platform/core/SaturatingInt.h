#pragma once

#include <cstdint>
#include <limits>

namespace platform {

// Sums of values the player's record may hold at the edge of the int range: worked out wide,
// then kept within the range, so that a total never wraps (a heal that kills, experience that
// turns negative).
class SaturatingInt {
  public:
    static constexpr int fromWide(std::int64_t value) {
        if (value > std::numeric_limits<int>::max()) {
            return std::numeric_limits<int>::max();
        }
        if (value < std::numeric_limits<int>::min()) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(value);
    }
    static constexpr int add(int a, int b) { return fromWide(static_cast<std::int64_t>(a) + b); }
};

}  // namespace platform
