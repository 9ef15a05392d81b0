#pragma once

#include <memory>

#include "model/entity/rpg/Action.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Observable.h"
#include "utils/ImageUtils.h"

namespace vellodrim {

// A kind of board tile: tiles match when their kinds' ids are equal.
class ItemType : public platform::Observable {
  public:
    ItemType() = default;

    platform::Property<int> itemId{this, "itemId", 0};
    platform::Property<std::shared_ptr<Action>> action{this, "action"};

    const platform::BitmapPtr& itemImage() const { return itemImage_(); }
    template <class V>
    void setItemImage(const V& value) {
        ImageUtils::assign(itemImage_, value);
    }

    // Both none, or both present with equal ids.
    static bool equivalent(const ItemType* a, const ItemType* b);
    static bool equivalent(const std::shared_ptr<ItemType>& a, const std::shared_ptr<ItemType>& b) {
        return equivalent(a.get(), b.get());
    }

  private:
    platform::Property<platform::BitmapPtr> itemImage_{this, "itemImage"};
};

}  // namespace vellodrim
