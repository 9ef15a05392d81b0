/*
 * BitmapItem is only declared in the header, so its null-checked access lives here.
 */
#include "utils/ImageUtils.h"

#include "model/entity/BitmapItem.h"

namespace vellodrim {

platform::BitmapPtr ImageUtils::bitmapOf(const BitmapItem* item) {
    return item ? item->bitmapData() : nullptr;
}

}  // namespace vellodrim
