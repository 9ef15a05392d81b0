#pragma once

#include <initializer_list>
#include <string>

namespace vellodrim {

// Fills the places {0}, {1}, ... of a localised text with values, so translations can put the
// values where their language wants them.
class TextTemplate {
  public:
    static std::string fill(std::string pattern, std::initializer_list<std::string> values) {
        std::size_t index = 0;
        for (const auto& value : values) {
            const std::string place = "{" + std::to_string(index++) + "}";
            for (auto at = pattern.find(place); at != std::string::npos;
                 at = pattern.find(place, at + value.size())) {
                pattern.replace(at, place.size(), value);
            }
        }
        return pattern;
    }
};

}  // namespace vellodrim
