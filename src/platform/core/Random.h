#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>

namespace platform {

// Uniform doubles in [0, 1) with 53 random bits.
class Random {
  public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // A whole number in [0, n), drawn as floor(next() * n).
    int nextInt(int n) { return static_cast<int>(next() * n); }
};

class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override {
        return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }

  private:
    std::mt19937_64 engine_;
};

// A generator seeded from the system's entropy; what play uses. While a ScopedFixedSeeds is
// alive, each call gives the next generator of a fixed sequence instead.
std::unique_ptr<Random> makeUnseededRandom();

// Makes every generator that makeUnseededRandom() hands out in its lifetime (the board's deals,
// the particles, the advertising draw) seeded from `firstSeed` on, one more for each: a test
// that plays the whole game then deals the same boards and draws the same pictures every run.
class ScopedFixedSeeds {
  public:
    explicit ScopedFixedSeeds(std::uint64_t firstSeed);
    ~ScopedFixedSeeds();
    ScopedFixedSeeds(const ScopedFixedSeeds&) = delete;
    ScopedFixedSeeds& operator=(const ScopedFixedSeeds&) = delete;

  private:
    std::optional<std::uint64_t> previous_;
};

}  // namespace platform
