/*
 * Turns an action's type number into what the player sees and hears: a label, a pictogram, a clip
 * id, a sound id and a colour. Each method is an independent switch over actionType() that changes
 * nothing, so a new type needs a case in each of them, or it falls to that method's empty default.
 * Money has only a label and a colour.
 */
#include "model/entity/rpg/Action.h"

namespace vellodrim {

// The three attack types share one label, so the text alone does not tell an archer's hit from a
// magic one.
std::optional<std::string> Action::description() const {
    switch (actionType()) {
        case ACTION_ATTACK_ARCHER:
        case ACTION_ATTACK_DAMAGE:
        case ACTION_ATTACK_MAGIC:
            return "Damage";
        case ACTION_UP_HEALTH:
            return "Health";
        case ACTION_UP_ARMOR:
            return "Armor";
        case ACTION_ADD_MONEY:
            return "Money";
        default:
            return std::nullopt;
    }
}

platform::ImageAsset Action::pictogram() const {
    switch (actionType()) {
        case ACTION_ATTACK_DAMAGE:
            return platform::ImageAsset(PICTOGRAM_ACTION_ATTACK_DAMAGE);
        case ACTION_ATTACK_MAGIC:
            return platform::ImageAsset(PICTOGRAM_ACTION_ATTACK_MAGIC);
        case ACTION_UP_HEALTH:
            return platform::ImageAsset(PICTOGRAM_ACTION_UP_HEALTH);
        case ACTION_UP_ARMOR:
            return platform::ImageAsset(PICTOGRAM_ACTION_UP_ARMOR);
        case ACTION_ATTACK_ARCHER:
            return platform::ImageAsset(PICTOGRAM_ACTION_ATTACK_ARCHER);
        default:
            return {};
    }
}

// The flag matters only for the damage and archer attacks. Type 1 gives "clips/damage" without
// bonus armour and "clips/damage_armor" with it, while type 2 gives "clips/magic" either way.
std::string Action::effect(bool defenderHadBonusArmor) const {
    switch (actionType()) {
        case ACTION_ATTACK_DAMAGE:
            return defenderHadBonusArmor ? EFFECT_ACTION_ATTACK_DAMAGE_ARMOR
                                         : EFFECT_ACTION_ATTACK_DAMAGE;
        case ACTION_ATTACK_MAGIC:
            return EFFECT_ACTION_ATTACK_MAGIC;
        case ACTION_UP_HEALTH:
            return EFFECT_ACTION_UP_HEALTH;
        case ACTION_UP_ARMOR:
            return EFFECT_ACTION_UP_ARMOR;
        case ACTION_ATTACK_ARCHER:
            return defenderHadBonusArmor ? EFFECT_ACTION_ATTACK_ARCHER_ARMOR
                                         : EFFECT_ACTION_ATTACK_ARCHER;
        default:
            return {};
    }
}

// Branches on the flag for the same two types as effect(), which keeps clip and sound a matching
// pair; an armour variant added there needs its counterpart here.
std::string Action::soundEffect(bool defenderHadBonusArmor) const {
    switch (actionType()) {
        case ACTION_ATTACK_DAMAGE:
            return defenderHadBonusArmor ? SOUND_EFFECT_ACTION_ATTACK_DAMAGE_ARMOR
                                         : SOUND_EFFECT_ACTION_ATTACK_DAMAGE;
        case ACTION_ATTACK_MAGIC:
            return SOUND_EFFECT_ACTION_ATTACK_MAGIC;
        case ACTION_UP_HEALTH:
            return SOUND_EFFECT_ACTION_UP_HEALTH;
        case ACTION_UP_ARMOR:
            return SOUND_EFFECT_ACTION_UP_ARMOR;
        case ACTION_ATTACK_ARCHER:
            return defenderHadBonusArmor ? SOUND_EFFECT_ACTION_ATTACK_ARCHER_ARMOR
                                         : SOUND_EFFECT_ACTION_ATTACK_ARCHER;
        default:
            return {};
    }
}

// An archer's attack borrows the damage colour, having no constant of its own. Magic has one that
// holds the same 0xEE2B1B, so changing either leaves the other as it is.
std::uint32_t Action::color() const {
    switch (actionType()) {
        case ACTION_ATTACK_DAMAGE:
        case ACTION_ATTACK_ARCHER:
            return COLOR_ACTION_ATTACK_DAMAGE;
        case ACTION_ATTACK_MAGIC:
            return COLOR_ACTION_ATTACK_MAGIC;
        case ACTION_UP_HEALTH:
            return COLOR_ACTION_UP_HEALTH;
        case ACTION_UP_ARMOR:
            return COLOR_ACTION_UP_ARMOR;
        case ACTION_ADD_MONEY:
            return COLOR_ACTION_ADD_MONEY;
        default:
            return 0;
    }
}

}  // namespace vellodrim
