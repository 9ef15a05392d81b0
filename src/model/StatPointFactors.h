#pragma once

namespace vellodrim {

// How much a stat grows per stat point spent on the character page (the factor of each stat
// point control). The built-in data is balanced with these by the campaign simulation, so the
// character page and the simulation both take them from here.
struct StatPointFactors {
    static constexpr int MAX_HEALTH = 5;
    static constexpr int DAMAGE = 1;
    static constexpr int ARMOR = 1;
    static constexpr int INTELLIGENCE = 1;
};

}  // namespace vellodrim
