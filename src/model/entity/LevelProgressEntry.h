#pragma once

namespace vellodrim {

// A level's best stars and score as the saved record holds them.
struct LevelProgressEntry {
    int stars = 0;
    int score = 0;
    bool operator==(const LevelProgressEntry&) const = default;
};

}  // namespace vellodrim
