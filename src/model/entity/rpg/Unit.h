#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Bitmap.h"
#include "platform/core/Observable.h"
#include "utils/ImageUtils.h"

namespace vellodrim {

// What both sides of a battle share: bounded health, the fighting stats, a level, the bonus
// armour of the current battle and a portrait that copies share.
class Unit : public platform::Observable {
  public:
    Unit() = default;
    ~Unit() override = default;

    // Health stays within 0 and the maximum of the moment it is set; a new maximum leaves it
    // as it is until it is next set.
    int health() const { return health_(); }
    void setHealth(int value);
    [[nodiscard]] platform::Connection bindHealth(std::function<void(const int&)> fn) {
        return health_.bind(std::move(fn));
    }

    platform::Property<int> maxHealth{this, "maxHealth", 100};
    platform::Property<int> damage{this, "damage", 0};
    platform::Property<int> armor{this, "armor", 0};
    platform::Property<int> intelligence{this, "intelligence", 0};
    platform::Property<int> level{this, "level", 1};
    platform::Property<int> addArmorValue{this, "addArmorValue", 0};

    const platform::BitmapPtr& unitImage() const { return unitImage_(); }
    template <class V>
    void setUnitImage(const V& value) {
        ImageUtils::assign(unitImage_, value);
    }
    [[nodiscard]] platform::Connection bindUnitImage(
        std::function<void(const platform::BitmapPtr&)> fn) {
        return unitImage_.bind(std::move(fn));
    }

    bool lose() const { return health() == 0; }

    void fullHealthRecovery() { setHealth(maxHealth()); }
    void resetAddArmorValue() { addArmorValue = 0; }

    // Copies the unit values of source into destination: health first (so the destination's
    // maximum of the moment bounds it), then the maximum, stats and level, and the portrait
    // only when the source has one. Bonus armour is never copied. A stored record as source
    // never carries a portrait.
    virtual void copyObject(Unit& destination, const Unit& source) const;
    virtual void copyObject(Unit& destination, const nlohmann::json& source) const;

  private:
    platform::Property<int> health_{this, "health", 100};
    platform::Property<platform::BitmapPtr> unitImage_{this, "unitImage"};
};

}  // namespace vellodrim
