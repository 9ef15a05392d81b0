#pragma once

#include <memory>
#include <optional>

#include "helpers/CollectionHelpers.h"
#include "model/entity/ItemType.h"
#include "model/entity/rpg/Monster.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Observable.h"
#include "utils/ImageUtils.h"

namespace vellodrim {

using ItemTypeList = List<std::shared_ptr<ItemType>>;
using ItemTypeCollection = Collection<std::shared_ptr<ItemType>>;

// One level: its board size, monster, the item kinds its board is dealt from, its background
// and the health shares that earn its stars.
class LevelData : public platform::Observable {
  public:
    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };

    static constexpr double PERCENT_HEALTH_GOLD = 0.5;
    static constexpr double PERCENT_HEALTH_SILVER = 0.37;
    static constexpr double PERCENT_HEALTH_BRONZE = 0.25;

    LevelData() = default;

    platform::Property<std::optional<Point>> mapPoint{this, "mapPoint"};
    platform::Property<int> columnCount{this, "columnCount", 10};
    platform::Property<int> rowsCount{this, "rowsCount", 10};
    platform::Property<std::shared_ptr<Monster>> monster{this, "monster"};
    platform::Property<int> levelId{this, "levelId", 1};

    const platform::BitmapPtr& background() const { return background_(); }
    template <class V>
    void setBackground(const V& value) {
        ImageUtils::assign(background_, value);
    }
    const platform::BitmapPtr& mapImage() const { return mapImage_(); }
    template <class V>
    void setMapImage(const V& value) {
        ImageUtils::assign(mapImage_, value);
    }

    // The item kinds, written as a plain list (which becomes the collection's storage), one
    // kind, or nothing. Every such write builds a new collection and announces it.
    const ItemTypeCollection& itemTypes() const { return itemTypes_(); }
    void setItemTypes(const ItemTypeList& list);
    void setItemTypes(const std::shared_ptr<ItemType>& kind);
    void setItemTypes(std::nullptr_t);
    // Writing back the collection already held changes nothing. A list of item kinds cannot hold
    // another collection as its element, so any other collection is refused
    // (std::invalid_argument).
    void setItemTypes(const ItemTypeCollection& collection);

    // Stars for the hero's health share at the end of a battle: strictly above the gold share
    // 3, above silver 2, above bronze 1, else 0.
    static int countStars(int health, int maxHealth);

  private:
    platform::Property<platform::BitmapPtr> background_{this, "background"};
    platform::Property<platform::BitmapPtr> mapImage_{this, "mapImage"};
    platform::Property<ItemTypeCollection> itemTypes_{
        this, "itemTypes",
        CollectionHelpers::toArrayCollection<std::shared_ptr<ItemType>>(nullptr)};
};

}  // namespace vellodrim
