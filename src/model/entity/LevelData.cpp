/*
 * Wraps item kinds into a collection and rates a battle by the share of health left.
 */
#include "model/entity/LevelData.h"

#include <stdexcept>

namespace vellodrim {

void LevelData::setItemTypes(const ItemTypeList& list) {
    itemTypes_ = CollectionHelpers::toArrayCollection(list);
}

void LevelData::setItemTypes(const std::shared_ptr<ItemType>& kind) {
    itemTypes_ = CollectionHelpers::toArrayCollection(kind);
}

void LevelData::setItemTypes(std::nullptr_t) {
    itemTypes_ = CollectionHelpers::toArrayCollection<std::shared_ptr<ItemType>>(nullptr);
}

void LevelData::setItemTypes(const ItemTypeCollection& collection) {
    // Lets a value read from itemTypes() be written back without an exception.
    if (collection == itemTypes_()) {
        return;
    }
    throw std::invalid_argument("LevelData::setItemTypes: write item kinds as a plain list");
}

int LevelData::countStars(int health, int maxHealth) {
    // Avoids dividing by zero; such a hero earns no stars.
    if (maxHealth <= 0) {
        return 0;
    }
    const double share = static_cast<double>(health) / static_cast<double>(maxHealth);
    // The bounds are exclusive: 50 of 100 health gives 2 stars, 51 gives 3, and 25 gives 0.
    if (share > PERCENT_HEALTH_GOLD) {
        return 3;
    }
    if (share > PERCENT_HEALTH_SILVER) {
        return 2;
    }
    return share > PERCENT_HEALTH_BRONZE ? 1 : 0;
}

}  // namespace vellodrim
