/*
 * Copies the hero, converts it to and from its JSON record, and builds localisation keys from its
 * battle type. clone() and cast() both start from a default personage and fill it through a
 * copyObject overload, which runs Unit's part first and then adds the hero's own fields. The keys
 * toRecord() writes are read back here and in Unit, so a renamed key has to change on both sides.
 */
#include "model/entity/rpg/Personage.h"

#include "model/entity/RecordReader.h"

namespace vellodrim {

// Compares the stored text with the three known constants. An absent type and an unrecognised one
// both give none, so the two key builders need a single check.
std::optional<std::string> Personage::battleTypeSuffix() const {
    const auto& type = battleType();
    if (!type) {
        return std::nullopt;
    }
    if (*type == BATTLE_TYPE_ARCHER) {
        return "Archer";
    }
    if (*type == BATTLE_TYPE_WARRIOR) {
        return "Warrior";
    }
    if (*type == BATTLE_TYPE_MAGE) {
        return "Mage";
    }
    return std::nullopt;
}

// With "battleTypeMage" stored, the suffix is "Mage" and the key "battleTypeName.Mage".
std::optional<std::string> Personage::battleTypeName() const {
    auto suffix = battleTypeSuffix();
    return suffix ? std::optional<std::string>("battleTypeName." + *suffix) : std::nullopt;
}

std::optional<std::string> Personage::battleTypeDescription() const {
    auto suffix = battleTypeSuffix();
    return suffix ? std::optional<std::string>("battleTypeDescription." + *suffix) : std::nullopt;
}

void Personage::copyObject(Unit& destination, const Unit& source) const {
    Unit::copyObject(destination, source);
    // The pointer form of the cast gives null on a mismatch instead of throwing, so with a plain
    // Unit on either side the copy made above stands and only the hero's fields are skipped.
    auto* to = dynamic_cast<Personage*>(&destination);
    const auto* from = dynamic_cast<const Personage*>(&source);
    if (!to || !from) {
        return;
    }
    to->idPersonage = from->idPersonage();
    to->experience = from->experience();
    to->money = from->money();
    to->nickName = from->nickName();
    to->battleType = from->battleType();
    to->freePoints = from->freePoints();
}

void Personage::copyObject(Unit& destination, const nlohmann::json& source) const {
    Unit::copyObject(destination, source);
    auto* to = dynamic_cast<Personage*>(&destination);
    if (!to) {
        return;
    }
    to->idPersonage = RecordReader::intField(source, "idPersonage");
    to->experience = RecordReader::intField(source, "experience");
    to->money = RecordReader::intField(source, "money");
    to->nickName = RecordReader::textField(source, "nickName");
    to->battleType = RecordReader::textField(source, "battleType");
    to->freePoints = RecordReader::intField(source, "freePoints");
}

std::shared_ptr<Personage> Personage::clone() const {
    auto copy = std::make_shared<Personage>();
    copyObject(*copy, *this);
    return copy;
}

std::shared_ptr<Personage> Personage::cast(const nlohmann::json& record) {
    auto personage = std::make_shared<Personage>();
    // The object is both receiver and destination: the receiver only selects the override, and the
    // values go into the argument.
    personage->copyObject(*personage, record);
    return personage;
}

nlohmann::json Personage::toRecord() const {
    // An absent text is written as null rather than left out, so every record carries the same set
    // of keys.
    auto text = [](const std::optional<std::string>& t) {
        return t ? nlohmann::json(*t) : nlohmann::json(nullptr);
    };
    return nlohmann::json{
        {"idPersonage", idPersonage()},
        {"battleType", text(battleType())},
        {"level", level()},
        {"experience", experience()},
        {"freePoints", freePoints()},
        {"health", health()},
        {"maxHealth", maxHealth()},
        {"damage", damage()},
        {"armor", armor()},
        {"intelligence", intelligence()},
        {"money", money()},
        {"nickName", text(nickName())},
        {"addArmorValue", addArmorValue()},
    };
}

}  // namespace vellodrim
