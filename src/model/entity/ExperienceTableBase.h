#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "helpers/CollectionHelpers.h"
#include "model/entity/ExperienceTableItem.h"
#include "model/entity/rpg/Personage.h"

namespace vellodrim {

using ExperienceRowList = List<std::shared_ptr<ExperienceTableItem>>;
using ExperienceRowCollection = Collection<std::shared_ptr<ExperienceTableItem>>;

// The level and progress rules over a list of rows. Everything goes by each row's level, never
// by its place in the list. Sums are taken in 64 bits and reported saturated to the int range,
// so no table can make them wrap.
class ExperienceTableBase {
  public:
    ExperienceTableBase() = default;
    virtual ~ExperienceTableBase() = default;

    const ExperienceRowCollection& levels() const { return levels_; }
    void setLevels(const ExperienceRowList& rows) {
        levels_ = CollectionHelpers::toCollection(rows);
    }
    void setLevels(const ExperienceRowCollection& rows) {
        levels_ = CollectionHelpers::toCollection(rows);
    }
    void setLevels(std::nullptr_t) {
        levels_ = CollectionHelpers::toCollection(ExperienceRowList{});
    }

    // The experience at which `level` is reached: the sum of the steps of every row whose level
    // is at most `level`.
    int getLevelExperienceIncludingPrevious(int level) const;
    // The first row, in table order, for exactly that level; none when there is no such row.
    std::shared_ptr<ExperienceTableItem> getLevel(int level) const;
    // Share of the step to the next level already earned; NaN at the last row's level.
    double levelProgress(const Personage& personage) const;
    double levelProgressPercent(const Personage& personage) const {
        return levelProgress(personage) * 100.0;
    }
    // Raises the personage through every level its experience reaches, one at a time in
    // ascending order, each adding its row's points. Gives the levels gained, lowest first (none
    // when no level was gained); the caller reports each one.
    std::vector<int> checkLevelUp(Personage& personage) const;

  private:
    std::int64_t cumulative(int level) const;
    // One level up, to the row after the personage's level; the level gained, if any.
    std::optional<int> doLevelUp(Personage& personage) const;

    ExperienceRowCollection levels_ = CollectionHelpers::toCollection(ExperienceRowList{});
};

}  // namespace vellodrim
