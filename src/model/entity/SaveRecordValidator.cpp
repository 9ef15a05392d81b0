/*
 * Examines a saved record from the outside in: the game, then its personage, then the level
 * progress. A check returns the text of the first problem found, or nothing when it passes, and
 * callers hand that text straight up. Unlike RecordReader, which replaces or limits odd values,
 * these checks refuse them, so numbers must already be whole and fit an int. The limits on levels
 * and the personage ids come from MainLibrary, so changing that data changes which saves are
 * accepted.
 */
#include "model/entity/SaveRecordValidator.h"

#include <cstdint>
#include <limits>

#include "model/entity/MainLibrary.h"
#include "model/entity/rpg/Personage.h"

namespace vellodrim {

namespace {

using nlohmann::json;
using Problem = std::optional<std::string>;

bool isInt(const json& v) {
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    }
    return false;
}

// A required whole number within [low, high].
Problem intIn(const json& record, const char* key, std::int64_t low, std::int64_t high) {
    auto it = record.find(key);
    if (it == record.end() || !isInt(*it)) {
        return std::string(key) + " is missing or not a whole number";
    }
    // isInt has already bounded the value to the int range, so reading it as int64 cannot lose
    // anything.
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high) {
        return std::string(key) + " is out of range";
    }
    return std::nullopt;
}

// The type test is passed in as a pointer to one of json's own is_ methods. An absent field
// passes, but one present as null fails when the test is is_boolean or is_number_integer.
Problem optionalType(const json& record, const char* key, bool (json::*is)() const noexcept) {
    auto it = record.find(key);
    if (it != record.end() && !((*it).*is)()) {
        return std::string(key) + " has the wrong type";
    }
    return std::nullopt;
}

constexpr std::int64_t INT_MIN64 = std::numeric_limits<int>::min();
constexpr std::int64_t INT_MAX64 = std::numeric_limits<int>::max();

Problem checkPersonage(const json* found) {
    if (!found || !found->is_object()) {
        return std::string("the personage is missing");
    }
    const json& hero = *found;
    const std::int64_t levels = MainLibrary::LEVEL_COUNT;
    // The whole list of checks is evaluated before the loop starts, and the loop then reports the
    // first failure in list order. Getting past it proves that the listed fields are present and
    // are whole numbers.
    for (auto problem : {
             intIn(hero, "idPersonage", INT_MIN64, INT_MAX64),
             intIn(hero, "level", 1, levels),
             intIn(hero, "experience", 0, INT_MAX64),
             intIn(hero, "freePoints", 0, INT_MAX64),
             intIn(hero, "health", 0, INT_MAX64),
             intIn(hero, "maxHealth", 1, INT_MAX64),
             intIn(hero, "damage", 0, INT_MAX64),
             intIn(hero, "armor", 0, INT_MAX64),
             intIn(hero, "intelligence", 0, INT_MAX64),
             intIn(hero, "money", INT_MIN64, INT_MAX64),
         }) {
        if (problem) {
            return problem;
        }
    }
    // Must stay below the loop: find is dereferenced and read as an int without another test,
    // which holds only because idPersonage has passed intIn.
    if (!MainLibrary::isPersonageTemplateId(hero.find("idPersonage")->get<int>())) {
        return std::string("idPersonage names no template");
    }
    auto type = hero.find("battleType");
    if (type == hero.end() || !type->is_string() ||
        (*type != Personage::BATTLE_TYPE_WARRIOR && *type != Personage::BATTLE_TYPE_MAGE &&
         *type != Personage::BATTLE_TYPE_ARCHER)) {
        return std::string("battleType is not a battle type");
    }
    // A name may be absent, null or text, whereas battleType above must be present and match one
    // of the three constants.
    auto nick = hero.find("nickName");
    if (nick != hero.end() && !nick->is_null() && !nick->is_string()) {
        return std::string("nickName has the wrong type");
    }
    // The field is optional, but once present it must be a whole number; a null there is refused.
    if (hero.contains("addArmorValue")) {
        if (auto problem = intIn(hero, "addArmorValue", INT_MIN64, INT_MAX64)) {
            return problem;
        }
    }
    return std::nullopt;
}

Problem checkGame(const json* found) {
    if (!found || !found->is_object()) {
        return std::string("gameSharedObject is missing");
    }
    const json& game = *found;
    const std::int64_t levels = MainLibrary::LEVEL_COUNT;
    for (auto problem : {
             intIn(game, "score", INT_MIN64, INT_MAX64),
             intIn(game, "currentLevel", 0, levels),
             intIn(game, "currentOpenLevel", 1, levels),
             intIn(game, "playScore", INT_MIN64, INT_MAX64),
             intIn(game, "playStar", 0, 3),
             optionalType(game, "playerWin", &json::is_boolean),
             optionalType(game, "hasLevelUp", &json::is_boolean),
             optionalType(game, "playerExperience", &json::is_number_integer),
         }) {
        if (problem) {
            return problem;
        }
    }
    // An absent personage is passed as null, so checkPersonage gives the same answer for a missing
    // one and for one that is not an object.
    const auto hero = game.find("personage");
    return checkPersonage(hero == game.end() ? nullptr : &*hero);
}

Problem checkProgress(const json& progress) {
    if (!progress.is_array()) {
        return std::string("levelProgress is not a list");
    }
    // The list is indexed by level id, so 120 levels need 121 places, index 0 included.
    if (progress.size() > static_cast<std::size_t>(MainLibrary::LEVEL_COUNT) + 1) {
        return std::string("levelProgress is longer than the campaign");
    }
    for (const auto& entry : progress) {
        // Null marks a level with no stored result, which is how SaveObject::toRecord writes an
        // empty entry.
        if (entry.is_null()) {
            continue;
        }
        if (!entry.is_object()) {
            return std::string("a levelProgress entry is not a record");
        }
        if (auto problem = intIn(entry, "stars", 0, 3)) {
            return problem;
        }
        if (auto problem = intIn(entry, "score", 0, INT_MAX64)) {
            return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveRecordValidator::check(const json& saveObject) {
    if (!saveObject.is_object()) {
        return std::string("the saved record is not a record");
    }
    const auto game = saveObject.find("gameSharedObject");
    if (auto problem = checkGame(game == saveObject.end() ? nullptr : &*game)) {
        return problem;
    }
    auto progress = saveObject.find("levelProgress");
    // Progress may be absent or null, but the game checked above is required.
    if (progress != saveObject.end() && !progress->is_null()) {
        return checkProgress(*progress);
    }
    return std::nullopt;
}

}  // namespace vellodrim
