/*
 * Matches kinds by id alone, ignoring their action and image.
 */
#include "model/entity/ItemType.h"

namespace vellodrim {

bool ItemType::equivalent(const ItemType* a, const ItemType* b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->itemId() == b->itemId();
}

}  // namespace vellodrim
