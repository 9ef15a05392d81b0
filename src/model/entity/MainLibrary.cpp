/*
 * Builds the game's fixed tables in the constructor and then serves them by number. Plain rows
 * from MainLibraryData become shared objects in a first pass, and a second pass links levels to
 * their monster, background and item kinds, so a level can be linked only once those tables are
 * full. The lookups and the linking pass share one bounds-checked helper that counts from 1. Rows
 * that are out of order or name something absent raise an exception, so no half-linked library
 * comes into being.
 */
#include "model/entity/MainLibrary.h"

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

#include "model/entity/MainLibraryData.h"
#include "platform/core/ImageAsset.h"

namespace vellodrim {

namespace {

// Numbers count from 1 while the vector counts from 0: with nine rows, 9 gives index 8 and 10
// gives null. Testing for less than 1 first matters, because a negative number cast to size_t
// would become huge.
template <class T>
std::shared_ptr<T> row(const std::vector<std::shared_ptr<T>>& rows, int number) {
    if (number < 1 || static_cast<std::size_t>(number) > rows.size()) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(number) - 1];
}

[[noreturn]] void badData(const std::string& what) {
    throw std::logic_error("built-in data: " + what);
}

// The portrait number is padded to two digits, so 7 gives "images/monsters/monster_07". The fixed
// part takes 24 characters, which leaves room in the 40 bytes for the longest int and the
// terminator.
std::string monsterPortrait(int portrait) {
    char id[40];
    std::snprintf(id, sizeof id, "images/monsters/monster_%02d", portrait);
    return id;
}

}  // namespace

MainLibrary::MainLibrary() {
    auto templates = std::make_shared<std::vector<std::shared_ptr<Personage>>>();
    for (const auto& r : MainLibraryData::personages()) {
        auto hero = std::make_shared<Personage>();
        hero->idPersonage = r.idPersonage;
        hero->battleType = std::string(r.battleType);
        hero->maxHealth = r.maxHealth;
        // The call takes no argument and can draw only on what the object already holds, so keep
        // it below the maxHealth assignment.
        hero->fullHealthRecovery();
        hero->damage = r.damage;
        hero->armor = r.armor;
        hero->intelligence = r.intelligence;
        hero->setUnitImage(platform::ImageAsset(r.portrait));
        templates->push_back(hero);
    }
    setPersonageForCreateChoseType(templates);

    for (const auto& r : MainLibraryData::monsters()) {
        // Lookup goes by position, so a row's number must equal its place: with four monsters
        // stored, only number 5 is accepted. A gap, a repeat or a swap stops here instead of
        // shifting later lookups.
        if (r.number != static_cast<int>(monsterRows_.size()) + 1) {
            badData("monster " + std::to_string(r.number) + " is out of order");
        }
        auto monster = std::make_shared<Monster>();
        monster->maxHealth = r.maxHealth;
        monster->fullHealthRecovery();
        monster->damage = r.damage;
        monster->armor = r.armor;
        monster->intelligence = r.intelligence;
        monster->level = r.level;
        monster->setUnitImage(platform::ImageAsset(monsterPortrait(r.portrait)));
        monsterRows_.push_back(monster);
    }
    // The list handed over is a new vector, but its pointers lead to the same monsters that
    // monster(number) returns. Changing a monster through one is seen through the other.
    setMonsters(std::make_shared<std::vector<std::shared_ptr<Monster>>>(monsterRows_));

    for (const auto& r : MainLibraryData::items()) {
        if (r.itemId != static_cast<int>(itemTypeRows_.size()) + 1) {
            badData("item kind " + std::to_string(r.itemId) + " is out of order");
        }
        auto kind = std::make_shared<ItemType>();
        kind->itemId = r.itemId;
        kind->setItemImage(platform::ImageAsset(r.picture));
        kind->action = std::make_shared<Action>(r.actionType, r.value, r.experience);
        itemTypeRows_.push_back(kind);
    }
    setItems(std::make_shared<std::vector<std::shared_ptr<ItemType>>>(itemTypeRows_));

    auto levelList = std::make_shared<std::vector<std::shared_ptr<LevelData>>>();
    for (const auto& r : MainLibraryData::levels()) {
        auto level = std::make_shared<LevelData>();
        level->levelId = r.levelId;
        levelList->push_back(level);
    }
    setLevels(levelList);

    for (int n = 1; n <= BACKGROUND_COUNT; ++n) {
        auto background = std::make_shared<BitmapItem>();
        background->setBitmapData(
            platform::ImageAsset("images/backgrounds/background_" + std::to_string(n)));
        backgroundRows_.push_back(background);
    }

    // Every row exists now: link the levels to their monsters, backgrounds and item kinds.
    const auto& rows = MainLibraryData::levels();
    // levelList was filled from these same rows in the same order, so index i means the same level
    // in both. Skipping a row in the earlier loop would break this pairing.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const auto& level = (*levelList)[i];
        const std::string name = "level " + std::to_string(r.levelId);
        // The local variable hides the method of the same name within its own initializer, so
        // this-> is needed to reach the lookup.
        auto monster = this->monster(r.monster);
        auto background = this->background(r.background);
        if (!monster) {
            badData(name + " names no monster " + std::to_string(r.monster));
        }
        if (!background) {
            badData(name + " names no background " + std::to_string(r.background));
        }
        auto kinds = std::make_shared<std::vector<std::shared_ptr<ItemType>>>();
        std::set<int> ids;
        for (int id : r.itemTypes) {
            // A zero is skipped rather than ending the loop, so unused places may stand anywhere
            // among the six.
            if (id == 0) {
                continue;
            }
            auto kind = itemType(id);
            if (!kind) {
                badData(name + " names no item kind " + std::to_string(id));
            }
            ids.insert(id);
            kinds->push_back(kind);
        }
        // The set drops repeats while the list keeps them, so unequal sizes reveal a duplicate.
        // Kinds 4, 7, 9, 7 give three ids but four entries and are refused, although three
        // distinct kinds are present.
        if (ids.size() < 3 || ids.size() != kinds->size()) {
            badData(name + " needs three or more distinct item kinds");
        }
        level->monster = monster;
        level->setBackground(background);
        level->setItemTypes(kinds);
    }
}

std::shared_ptr<Monster> MainLibrary::monster(int number) const {
    return row(monsterRows_, number);
}

std::shared_ptr<ItemType> MainLibrary::itemType(int number) const {
    return row(itemTypeRows_, number);
}

std::shared_ptr<BitmapItem> MainLibrary::background(int number) const {
    return row(backgroundRows_, number);
}

// Searches the raw rows, so it works without a built library; SaveRecordValidator relies on that
// to check a stored id.
bool MainLibrary::isPersonageTemplateId(int idPersonage) {
    for (const auto& r : MainLibraryData::personages()) {
        if (r.idPersonage == idPersonage) {
            return true;
        }
    }
    return false;
}

}  // namespace vellodrim
