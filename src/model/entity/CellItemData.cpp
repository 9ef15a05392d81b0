/*
 * Saves a cell's outgoing kind before overwriting it; the reverse order would save the new one.
 */
#include "model/entity/CellItemData.h"

namespace vellodrim {

void CellItemData::setItemType(const std::shared_ptr<ItemType>& kind) {
    if (ItemType::equivalent(kind, itemType_())) {
        return;
    }
    oldItemType = itemType_();
    itemType_ = kind;
}

}  // namespace vellodrim
