#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "model/entity/rpg/Unit.h"

namespace vellodrim {

// The player's hero.
class Personage : public Unit {
  public:
    static constexpr const char* BATTLE_TYPE_ARCHER = "battleTypeArcher";
    static constexpr const char* BATTLE_TYPE_MAGE = "battleTypeMage";
    static constexpr const char* BATTLE_TYPE_WARRIOR = "battleTypeWarrior";

    platform::Property<int> idPersonage{this, "idPersonage", 0};
    platform::Property<int> experience{this, "experience", 0};
    platform::Property<int> freePoints{this, "freePoints", 0};
    platform::Property<int> money{this, "money", 0};
    platform::Property<std::optional<std::string>> nickName{this, "nickName"};
    platform::Property<std::optional<std::string>> battleType{this, "battleType"};

    // Keys of the battle type's localised name and description; none for an unknown type.
    std::optional<std::string> battleTypeName() const;
    std::optional<std::string> battleTypeDescription() const;

    // Unit's copy, then (when the destination is a personage) idPersonage, experience, money,
    // nickName, battleType and freePoints.
    void copyObject(Unit& destination, const Unit& source) const override;
    void copyObject(Unit& destination, const nlohmann::json& source) const override;

    std::shared_ptr<Personage> clone() const;
    // Rebuilds a personage from a stored record; its health is bounded by the new personage's
    // maximum of 100 at the moment it is read, and it has no portrait and no bonus armour.
    static std::shared_ptr<Personage> cast(const nlohmann::json& record);

    // The saved record of the personage; the portrait is not part of it, and bonus armour is
    // written but never read back.
    nlohmann::json toRecord() const;

  private:
    std::optional<std::string> battleTypeSuffix() const;
};

}  // namespace vellodrim
