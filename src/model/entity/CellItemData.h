#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/entity/Coordinates.h"
#include "model/entity/ItemType.h"
#include "platform/core/Observable.h"

namespace vellodrim {

// One board cell. Cells never move: tiles move by changing the kinds the cells hold, and the
// direction and counts say how the board view slides the new content in.
class CellItemData : public platform::Observable {
  public:
    CellItemData() = default;

    platform::Property<std::optional<Coordinates>> coordinates{this, "coordinates"};
    // The kind held before the last real change of itemType; shown while a burned cell fades.
    platform::Property<std::shared_ptr<ItemType>> oldItemType{this, "oldItemType"};
    // One of the DIRECTION_ constants of MoveItem; empty for none.
    platform::Property<std::string> moveDirection{this, "moveDirection"};
    platform::Property<int> columnMoveCount{this, "columnMoveCount", 1};
    platform::Property<int> rowMoveCount{this, "rowMoveCount", 1};

    // None means the cell is empty.
    const std::shared_ptr<ItemType>& itemType() const { return itemType_(); }
    // A kind equivalent to the one held (same id, or both none) changes nothing; any other
    // first moves the held kind into oldItemType.
    void setItemType(const std::shared_ptr<ItemType>& kind);

  private:
    platform::Property<std::shared_ptr<ItemType>> itemType_{this, "itemType"};
};

}  // namespace vellodrim
