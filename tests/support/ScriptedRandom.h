#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace testsupport {

// Hands out the given values in order, then repeats the last one; counts the draws, so a test
// can pin down exactly which draws a piece of code makes.
class ScriptedRandom final : public platform::Random {
  public:
    explicit ScriptedRandom(std::vector<double> values = {0.5}) : values_(std::move(values)) {
        if (values_.empty()) {
            throw std::invalid_argument("ScriptedRandom needs at least one value");
        }
    }
    double next() override {
        const double v = values_[std::min(draws_, values_.size() - 1)];
        ++draws_;
        return v;
    }
    std::size_t draws() const { return draws_; }

  private:
    std::vector<double> values_;
    std::size_t draws_ = 0;
};

}  // namespace testsupport
