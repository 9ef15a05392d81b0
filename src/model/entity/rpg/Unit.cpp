/*
 * Keeps a unit's health within bounds and copies unit values from another unit or a stored record.
 * Both copies write health through setHealth(), the one place that assigns health_, so the limits
 * hold on those paths too.
 */
#include "model/entity/rpg/Unit.h"

#include "model/entity/RecordReader.h"

namespace vellodrim {

// With a maximum of 100, -5 is stored as 0 and 130 as 100. lose() relies on that floor, as it
// tests for exactly 0.
void Unit::setHealth(int value) {
    if (value < 0) {
        value = 0;
    } else if (value > maxHealth()) {
        value = maxHealth();
    }
    health_ = value;
}

void Unit::copyObject(Unit& destination, const Unit& source) const {
    destination.setHealth(source.health());
    destination.maxHealth = source.maxHealth();
    destination.damage = source.damage();
    destination.armor = source.armor();
    destination.intelligence = source.intelligence();
    destination.level = source.level();
    // A source without a portrait leaves the destination's own in place rather than clearing it.
    if (source.unitImage()) {
        destination.setUnitImage(source.unitImage());
    }
}

void Unit::copyObject(Unit& destination, const nlohmann::json& source) const {
    destination.setHealth(RecordReader::intField(source, "health"));
    destination.maxHealth = RecordReader::intField(source, "maxHealth");
    destination.damage = RecordReader::intField(source, "damage");
    destination.armor = RecordReader::intField(source, "armor");
    destination.intelligence = RecordReader::intField(source, "intelligence");
    destination.level = RecordReader::intField(source, "level");
}

}  // namespace vellodrim
