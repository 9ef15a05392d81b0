#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/ImageAsset.h"
#include "platform/core/Observable.h"

namespace vellodrim {

// What a burned run of an item kind does for the side that made it, with the clip, sound,
// colour and pictogram that show it. Clips and sounds are asset ids; an empty id means none.
class Action : public platform::Observable {
  public:
    static constexpr int ACTION_ATTACK_DAMAGE = 1;
    static constexpr int ACTION_ATTACK_MAGIC = 2;
    static constexpr int ACTION_UP_HEALTH = 3;
    static constexpr int ACTION_UP_ARMOR = 4;
    static constexpr int ACTION_ADD_MONEY = 5;
    static constexpr int ACTION_ATTACK_ARCHER = 6;

    static constexpr double MAGE_HEALTH_ABILITY = 1.5;

    static constexpr const char* EFFECT_ACTION_ATTACK_DAMAGE = "clips/damage";
    static constexpr const char* EFFECT_ACTION_ATTACK_DAMAGE_ARMOR = "clips/damage_armor";
    static constexpr const char* EFFECT_ACTION_ATTACK_MAGIC = "clips/magic";
    static constexpr const char* EFFECT_ACTION_UP_HEALTH = "clips/health";
    static constexpr const char* EFFECT_ACTION_UP_ARMOR = "clips/armor";
    static constexpr const char* EFFECT_ACTION_ATTACK_ARCHER = "clips/archer";
    static constexpr const char* EFFECT_ACTION_ATTACK_ARCHER_ARMOR = "clips/archer_armor";

    static constexpr const char* SOUND_EFFECT_ACTION_ATTACK_DAMAGE = "sounds/damage";
    static constexpr const char* SOUND_EFFECT_ACTION_ATTACK_DAMAGE_ARMOR = "sounds/damage_armor";
    static constexpr const char* SOUND_EFFECT_ACTION_ATTACK_MAGIC = "sounds/magic";
    static constexpr const char* SOUND_EFFECT_ACTION_UP_HEALTH = "sounds/health";
    static constexpr const char* SOUND_EFFECT_ACTION_UP_ARMOR = "sounds/armor";
    static constexpr const char* SOUND_EFFECT_ACTION_ATTACK_ARCHER = "sounds/archer";
    static constexpr const char* SOUND_EFFECT_ACTION_ATTACK_ARCHER_ARMOR = "sounds/archer_armor";

    static constexpr std::uint32_t COLOR_ACTION_ATTACK_DAMAGE = 0xEE2B1B;
    static constexpr std::uint32_t COLOR_ACTION_ATTACK_MAGIC = 0xEE2B1B;
    static constexpr std::uint32_t COLOR_ACTION_UP_HEALTH = 0x1BEE5D;
    static constexpr std::uint32_t COLOR_ACTION_UP_ARMOR = 0x1BADEE;
    static constexpr std::uint32_t COLOR_ACTION_ADD_MONEY = 0x09F515;

    static constexpr const char* PICTOGRAM_ACTION_ATTACK_DAMAGE = "images/icons/action_damage";
    static constexpr const char* PICTOGRAM_ACTION_ATTACK_MAGIC = "images/icons/action_magic";
    static constexpr const char* PICTOGRAM_ACTION_UP_HEALTH = "images/icons/action_health";
    static constexpr const char* PICTOGRAM_ACTION_UP_ARMOR = "images/icons/action_armor";
    static constexpr const char* PICTOGRAM_ACTION_ATTACK_ARCHER = "images/icons/action_archer";

    platform::Property<int> actionType{this, "actionType", 0};
    platform::Property<int> durationOfMoves{this, "durationOfMoves", 1};
    platform::Property<int> value{this, "value", 0};
    platform::Property<int> experience{this, "experience", 0};

    Action() = default;
    Action(int type, int amount, int experiencePerTile) {
        actionType = type;
        value = amount;
        experience = experiencePerTile;
    }

    // "Damage", "Health", "Armor" or "Money"; none for an unknown type.
    std::optional<std::string> description() const;
    // The type's pictogram; an empty asset for money and unknown types.
    platform::ImageAsset pictogram() const;

    // The clip and sound of this action's type. An attack on a defender whose bonus armour was
    // not 0 at the moment of the hit takes the armour variant where the type has one. Empty for
    // money and unknown types.
    std::string effect(bool defenderHadBonusArmor = false) const;
    std::string soundEffect(bool defenderHadBonusArmor = false) const;
    // The colour of the amount shown with the clip; 0 for an unknown type.
    std::uint32_t color() const;
};

}  // namespace vellodrim
