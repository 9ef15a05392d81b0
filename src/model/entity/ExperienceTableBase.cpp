/*
 * Works out levels and progress by scanning for level numbers, so rows may stand in any order and
 * null rows are skipped. Levelling up compares experience with a cumulative sum and writes only
 * level and free points; experience is not spent.
 */
#include "model/entity/ExperienceTableBase.h"

#include <limits>

#include "platform/core/SaturatingInt.h"

namespace vellodrim {

std::int64_t ExperienceTableBase::cumulative(int level) const {
    std::int64_t sum = 0;
    for (const auto& row : *levels_) {
        // With steps 100, 200 and 400 for levels 1 to 3, level 2 gives 300.
        if (row && row->level() <= level) {
            sum += row->experience();
        }
    }
    return sum;
}

int ExperienceTableBase::getLevelExperienceIncludingPrevious(int level) const {
    return platform::SaturatingInt::fromWide(cumulative(level));
}

std::shared_ptr<ExperienceTableItem> ExperienceTableBase::getLevel(int level) const {
    for (const auto& row : *levels_) {
        if (row && row->level() == level) {
            return row;
        }
    }
    return nullptr;
}

double ExperienceTableBase::levelProgress(const Personage& personage) const {
    const std::int64_t earned =
        static_cast<std::int64_t>(personage.experience()) - cumulative(personage.level());
    // Adding 1 to the largest int would overflow.
    const auto next = personage.level() < std::numeric_limits<int>::max()
                          ? getLevel(personage.level() + 1)
                          : nullptr;
    if (!next) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // With those steps, 400 experience at level 2 gives (400 - 300) / 400 = 0.25.
    return static_cast<double>(earned) / static_cast<double>(next->experience());
}

std::optional<int> ExperienceTableBase::doLevelUp(Personage& personage) const {
    if (personage.level() == std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    const int nextLevel = personage.level() + 1;
    // Uses the wide sum, as a saturated one could look reachable at the int limit. Equality is
    // enough to level up.
    if (cumulative(nextLevel) > personage.experience()) {
        return std::nullopt;
    }
    // Past the last row the sum stops growing and the test above can pass, so the absent row is
    // what ends the climb.
    const auto row = getLevel(nextLevel);
    if (!row) {
        return std::nullopt;
    }
    personage.level = row->level();
    personage.freePoints = platform::SaturatingInt::fromWide(
        static_cast<std::int64_t>(personage.freePoints()) + row->point());
    return row->level();
}

std::vector<int> ExperienceTableBase::checkLevelUp(Personage& personage) const {
    std::vector<int> gained;
    while (const auto level = doLevelUp(personage)) {
        gained.push_back(*level);
    }
    return gained;
}

}  // namespace vellodrim
