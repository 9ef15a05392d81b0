/*
 * Checks how a game in progress becomes a saved record and comes back. The first tests cover the
 * entities alone: score, map entries and the conversion of SaveObject to and from JSON. The others
 * run SaveSharedData on a temporary folder, where the order is to set the data folder, hand over a
 * record, save it, and later load it with a second store. Records that fail the store's checks are
 * moved aside unchanged, and the game starts without a save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/ADConst.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/LevelMapItem.h"
#include "model/entity/SaveObject.h"
#include "model/entity/SaveSharedData.h"
#include "platform/core/ImageAsset.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using namespace vellodrim;
using fakes::fileNames;
using fakes::readFile;
using fakes::TempFolder;
namespace fs = std::filesystem;

namespace {

// The file is named after the game's unique id. Tests that read or plant a save directly depend on
// this being the name the store uses.
fs::path storeFile(const TempFolder& folder) {
    return folder.path() / (ADConst::UNIQUE_ID + ".json");
}

// The numbers differ from one another, so two fields swapped in writing or reading would show.
// Fields that are not read back are filled too, which lets the round trip prove that they return
// to their defaults.
std::shared_ptr<GameSharedObject> sampleGame() {
    auto hero = std::make_shared<Personage>();
    hero->idPersonage = 4;
    hero->battleType = std::string(Personage::BATTLE_TYPE_MAGE);
    hero->level = 7;
    hero->experience = 2345;
    hero->freePoints = 5;
    // Must come before setHealth, because health is bounded by the maximum. With the starting
    // maximum of 100, a health of 150 would be cut to 100.
    hero->maxHealth = 180;
    hero->setHealth(150);
    hero->damage = 3;
    hero->armor = 6;
    hero->intelligence = 21;
    hero->money = 42;
    hero->nickName = std::string("Wren");
    hero->addArmorValue = 9;
    hero->setUnitImage(platform::ImageAsset("images/personages/mage_woman"));
    auto game = std::make_shared<GameSharedObject>();
    game->personage = hero;
    game->setScore(777);
    game->currentLevel = 11;
    game->currentOpenLevel = 12;
    game->playScore = 88;
    game->playStar = 2;
    game->playerExperience = 40;
    game->playerWin = true;
    game->hasLevelUp = true;
    return game;
}

LevelMapCollection sampleMap(int count) {
    auto list = std::make_shared<std::vector<std::shared_ptr<LevelMapItem>>>();
    for (int id = 1; id <= count; ++id) {
        auto level = std::make_shared<LevelData>();
        level->levelId = id;
        auto item = std::make_shared<LevelMapItem>();
        // Also gives the entry its level id, which later decides its place in the saved progress.
        item->setLevelData(level);
        // Keeps the stars within 0 to 3: level 3 gets 3, level 4 gets 0, level 5 gets 1.
        item->stars = id % 4;
        item->score = id * 10;
        list->push_back(item);
    }
    return CollectionHelpers::toCollection(list);
}

}  // namespace

// A negative score is raised to 0 before it is compared with the current one. Setting -5 on a new
// game therefore changes nothing and sends no notice, and of the two writes of 12 only the first
// does.
TEST(GameSharedObject, ScoreIsNeverNegativeAndASameValueIsSilent) {
    GameSharedObject game;
    int notifications = 0;
    auto c = game.onPropertyChange([&](const platform::PropertyChangeEvent& e) {
        if (e.property() == "score") {
            ++notifications;
        }
    });
    game.setScore(-5);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(notifications, 0);
    game.setScore(12);
    game.setScore(12);
    EXPECT_EQ(notifications, 1);
}

// Setting a level copies its id into the entry. Setting the same level again must not announce the
// id a second time, so the count stays at 1.
TEST(LevelMapItem, ALevelGivesTheEntryItsId) {
    LevelMapItem item;
    auto level = std::make_shared<LevelData>();
    level->levelId = 37;
    int idChanges = 0;
    auto c = item.levelId.onChange([&](const int&, const int&) { ++idChanges; });
    item.setLevelData(level);
    EXPECT_EQ(item.levelId(), 37);
    EXPECT_EQ(item.levelData(), level);
    item.setLevelData(level);
    EXPECT_EQ(idChanges, 1);
    EXPECT_FALSE(item.wasPlayed);
}

// The array has one slot more than there are levels, so that a level's id is also its index. Slot
// 0 belongs to no level and is written as null, which gives 121 slots for 120 levels.
TEST(SaveObject, LevelProgressIsIndexedByLevelIdWithIndexZeroEmpty) {
    SaveObject save(sampleGame());
    save.writeLevelProgress(sampleMap(120));
    const auto record = save.toRecord();
    const auto& progress = record["levelProgress"];
    ASSERT_EQ(progress.size(), 121u);
    EXPECT_TRUE(progress[0].is_null());
    for (int id = 1; id <= 120; ++id) {
        EXPECT_EQ(progress[id]["stars"], id % 4);
        EXPECT_EQ(progress[id]["score"], id * 10);
    }
}

// Reading a record directly is more lenient than opening it through the store. Here a missing
// personage becomes null and a score of -9 becomes 0, while the store refuses a record without a
// personage, as the table of cases below shows.
TEST(SaveObject, ARecordWithoutProgressOrPersonageStillLoads) {
    auto save = SaveObject::castToSaveObject(nlohmann::json::parse(
        R"({"gameSharedObject": {"currentLevel": 3, "currentOpenLevel": 4, "score": -9}})"));
    EXPECT_TRUE(save->levelProgress.empty());
    ASSERT_NE(save->gameSharedObject, nullptr);
    EXPECT_EQ(save->gameSharedObject->personage(), nullptr);
    EXPECT_EQ(save->gameSharedObject->currentOpenLevel(), 4);
    EXPECT_EQ(save->gameSharedObject->score(), 0);
    EXPECT_FALSE(save->progressFor(5).has_value());
}

// Each test gets its own fixture object and with it a folder of its own, so files left by one test
// are not seen by another.
class SaveSharedDataTest : public ::testing::Test {
  protected:
    TempFolder folder;
};

TEST_F(SaveSharedDataTest, EveryReadBackFieldSurvivesTheRoundTrip) {
    {
        SaveSharedData store;
        store.setDataFolder(folder.path());
        EXPECT_FALSE(store.haveSave());
        auto save = std::make_shared<SaveObject>(sampleGame());
        save->writeLevelProgress(sampleMap(120));
        store.setSaveObject(save);
        store.saveSaveObject();
        EXPECT_TRUE(store.haveSave());
    }
    SaveSharedData store;
    store.setDataFolder(folder.path());
    ASSERT_TRUE(store.haveSave());
    EXPECT_EQ(store.saveObject(), nullptr) << "nothing in memory until it is loaded";
    store.loadSaveObject();
    auto save = store.saveObject();
    ASSERT_NE(save, nullptr);
    const auto& game = *save->gameSharedObject;
    EXPECT_EQ(game.score(), 777);
    EXPECT_EQ(game.currentLevel(), 11);
    EXPECT_EQ(game.currentOpenLevel(), 12);
    EXPECT_EQ(game.playScore(), 88);
    EXPECT_EQ(game.playStar(), 2);
    // Written with other values (40, true and true) but not read back: the results of the last
    // battle start again from their defaults after loading.
    EXPECT_EQ(game.playerExperience(), 0);
    EXPECT_FALSE(game.playerWin());
    EXPECT_FALSE(game.hasLevelUp());
    ASSERT_NE(game.personage(), nullptr);
    const auto& hero = *game.personage();
    EXPECT_EQ(hero.idPersonage(), 4);
    EXPECT_EQ(hero.battleType(), Personage::BATTLE_TYPE_MAGE);
    EXPECT_EQ(hero.level(), 7);
    EXPECT_EQ(hero.experience(), 2345);
    EXPECT_EQ(hero.freePoints(), 5);
    // Saved as 150. When it is read, the new hero still has a maximum of 100, so it is cut to 100;
    // the 180 arrives afterwards and does not raise it. Reading the two in the other order would
    // change this result.
    EXPECT_EQ(hero.health(), 100) << "health is read before the maximum, bounded by 100";
    EXPECT_EQ(hero.maxHealth(), 180);
    EXPECT_EQ(hero.damage(), 3);
    EXPECT_EQ(hero.armor(), 6);
    EXPECT_EQ(hero.intelligence(), 21);
    EXPECT_EQ(hero.money(), 42);
    EXPECT_EQ(hero.nickName(), "Wren");
    EXPECT_EQ(hero.addArmorValue(), 0);
    // The portrait given to the sample hero does not come back, so after loading it has to be set
    // again from elsewhere.
    EXPECT_EQ(hero.unitImage(), nullptr);
    ASSERT_EQ(save->levelProgress.size(), 121u);
    // The null in slot 0 is read as no progress rather than as zero stars.
    EXPECT_FALSE(save->progressFor(0).has_value());
    for (int id = 1; id <= 120; ++id) {
        EXPECT_EQ(save->progressFor(id), (LevelProgressEntry{id % 4, id * 10}));
    }
}

// Reads the file itself instead of going through the store, since a field renamed in both writing
// and reading would survive a round trip and still make existing saves unreadable. It includes
// fields such as playerExperience and addArmorValue, which are written though loading ignores
// them.
TEST_F(SaveSharedDataTest, TheRecordLayoutUsesTheSavedFieldNames) {
    SaveSharedData store;
    store.setDataFolder(folder.path());
    auto save = std::make_shared<SaveObject>(sampleGame());
    save->writeLevelProgress(sampleMap(2));
    store.setSaveObject(save);
    store.saveSaveObject();
    const auto document = nlohmann::json::parse(readFile(storeFile(folder)));
    const auto& record = document.at("saveObject");
    for (const char* key : {"score", "currentLevel", "currentOpenLevel", "playScore", "playStar",
                            "playerExperience", "playerWin", "hasLevelUp", "personage"}) {
        EXPECT_TRUE(record.at("gameSharedObject").contains(key)) << key;
    }
    for (const char* key :
         {"idPersonage", "battleType", "level", "experience", "freePoints", "health", "maxHealth",
          "damage", "armor", "intelligence", "money", "nickName", "addArmorValue"}) {
        EXPECT_TRUE(record.at("gameSharedObject").at("personage").contains(key)) << key;
    }
    // Compared as a whole, so an additional field in an entry or a missing leading null would
    // fail. Two levels give three slots.
    EXPECT_EQ(
        record.at("levelProgress"),
        nlohmann::json::parse(R"([null, {"stars": 1, "score": 10}, {"stars": 2, "score": 20}])"));
}

TEST_F(SaveSharedDataTest, ClearingTheRecordInMemoryKeepsTheStoredOne) {
    SaveSharedData store;
    store.setDataFolder(folder.path());
    store.setSaveObject(std::make_shared<SaveObject>(sampleGame()));
    store.saveSaveObject();
    // The raw text is kept so that the later comparison would notice a rewrite of the file, even
    // one with the same meaning.
    const auto before = readFile(storeFile(folder));
    // A null record clears the memory and leaves the disk as it is. haveSave answers for the
    // stored file, so it stays true while saveObject is null.
    store.setSaveObject(nullptr);
    EXPECT_EQ(store.saveObject(), nullptr);
    EXPECT_TRUE(store.haveSave());
    EXPECT_EQ(readFile(storeFile(folder)), before);
}

// One listener is registered for the have-save notice by name, the other without a name. The first
// save turns the answer from false to true and gives one notice; the second save leaves it true
// and gives none. The unnamed listener does not receive this notice at all.
TEST_F(SaveSharedDataTest, HaveSaveAnnouncesOnlyARealChange) {
    SaveSharedData store;
    store.setDataFolder(folder.path());
    int named = 0, generic = 0;
    auto a = store.onPropertyChange([&](const platform::PropertyChangeEvent&) { ++named; },
                                    SaveSharedData::CHANGE_HAVE_SAVE_PROPERTY);
    auto b = store.onPropertyChange([&](const platform::PropertyChangeEvent&) { ++generic; });
    store.setSaveObject(std::make_shared<SaveObject>(sampleGame()));
    store.saveSaveObject();
    store.saveSaveObject();
    EXPECT_EQ(named, 1);
    EXPECT_EQ(generic, 0);
}

// The data folder must be set before the first question to the store; without it even haveSave
// throws.
TEST_F(SaveSharedDataTest, WithoutADataFolderTheStoreRefusesToOpen) {
    SaveSharedData store;
    EXPECT_THROW(store.haveSave(), std::logic_error);
}

namespace {
// Records that a tampered or damaged file might hold; each must be kept aside, never loaded.
nlohmann::json tampered(const std::string& path, const nlohmann::json& value) {
    // Starts from a valid record and spoils one place in it, so a rejection can be traced to that
    // one change.
    SaveObject save(sampleGame());
    save.writeLevelProgress(sampleMap(3));
    auto record = nlohmann::json{{"saveObject", save.toRecord()}};
    const nlohmann::json::json_pointer pointer(path);
    // A discarded value cannot stand in a JSON document, so it serves as the sign to remove the
    // field. Removal goes through the parent by key, which works for members of an object and not
    // for array elements.
    if (value.is_discarded()) {
        record[pointer.parent_pointer()].erase(pointer.back());
    } else {
        // Writing through the pointer replaces what is there or adds it. For slot 130 of the
        // four-slot progress array, the library fills the slots between with null.
        record[pointer] = value;
    }
    return record;
}
const nlohmann::json REMOVED = nlohmann::json(nlohmann::json::value_t::discarded);
}  // namespace

TEST_F(SaveSharedDataTest, AnUnusableRecordIsKeptAsideAndTheGameStartsClean) {
    const std::string game = "/saveObject/gameSharedObject";
    const std::string hero = game + "/personage";
    // Several values lie just outside a limit: open level 0 and 121 around 1 to 120, current level
    // -1 below 0, and 4 stars above 3. Others have the wrong type, such as the text "11" for a
    // number, a fraction for the score, or a number too large for a 32-bit integer. Removed fields
    // and a null hero cover required parts that are absent.
    const std::pair<std::string, nlohmann::json> cases[] = {
        {"/saveObject", "not a record"},
        {game, REMOVED},
        {game + "/currentOpenLevel", 0},
        {game + "/currentOpenLevel", 121},
        {game + "/currentLevel", -1},
        {game + "/currentLevel", "11"},
        {game + "/playStar", 4},
        {game + "/score", 1.5},
        {game + "/score", 99999999999},
        {hero, REMOVED},
        {hero, nullptr},
        {hero + "/idPersonage", 99},
        {hero + "/battleType", "battleTypeBard"},
        {hero + "/level", 0},
        {hero + "/level", 500},
        {hero + "/maxHealth", 0},
        {hero + "/experience", -1},
        {hero + "/freePoints", -3},
        {hero + "/nickName", 12},
        {hero + "/health", REMOVED},
        {"/saveObject/levelProgress", "all"},
        {"/saveObject/levelProgress/1/stars", 4},
        {"/saveObject/levelProgress/2/stars", -1},
        {"/saveObject/levelProgress/2", 7},
        {"/saveObject/levelProgress/130", nlohmann::json{{"stars", 1}, {"score", 1}}},
    };
    for (const auto& [path, value] : cases) {
        // A new folder for each case, so that the count of files set aside belongs to this case
        // alone.
        TempFolder data;
        const auto document = tampered(path, value).dump();
        {
            // The inner block closes the stream and so writes out the whole file before the store
            // opens it.
            std::ofstream out(data.path() / (ADConst::UNIQUE_ID + ".json"));
            out << document;
        }
        SaveSharedData store;
        store.setDataFolder(data.path());
        EXPECT_FALSE(store.haveSave()) << path << " = " << value.dump();
        EXPECT_EQ(store.saveObject(), nullptr);
        ASSERT_EQ(store.store()->setAside().size(), 1u) << path;
        // The path the rejected file was moved to. Its text must equal what was planted, so that
        // nothing of the player's data is lost by the rejection.
        const auto aside = store.store()->setAside()[0].to;
        EXPECT_EQ(readFile(aside), document) << path;

        // A new game saves normally and the rejected file stays as it was.
        store.setSaveObject(std::make_shared<SaveObject>(sampleGame()));
        store.saveSaveObject();
        EXPECT_TRUE(store.haveSave());
        EXPECT_EQ(readFile(aside), document) << path;
    }
}

TEST_F(SaveSharedDataTest, ADamagedFileIsKeptAsideAndTheGameStartsClean) {
    {
        std::ofstream out(storeFile(folder));
        out << R"({"saveObject": {"gameSharedObject": {"perso)";
    }
    SaveSharedData store;
    store.setDataFolder(folder.path());
    EXPECT_FALSE(store.haveSave());
    // One file under another name: the damaged save was moved rather than copied, and no empty
    // save was put in its place.
    ASSERT_EQ(fileNames(folder.path()).size(), 1u);
    EXPECT_NE(fileNames(folder.path())[0], ADConst::UNIQUE_ID + ".json");
}

TEST_F(SaveSharedDataTest, AValidRecordWrittenElsewhereLoads) {
    // Optional fields missing: no level progress, no nick name, no unused results.
    {
        std::ofstream out(storeFile(folder));
        // Current level 0 with open level 1 is the state of a new game before its first battle and
        // has to pass the range checks. The absent nick name must load as no value, not as a
        // failure.
        out << R"({"saveObject": {"gameSharedObject": {
            "score": 5, "currentLevel": 0, "currentOpenLevel": 1, "playScore": 0, "playStar": 0,
            "personage": {"idPersonage": 1, "battleType": "battleTypeWarrior", "level": 1,
                          "experience": 0, "freePoints": 0, "health": 130, "maxHealth": 130,
                          "damage": 5, "armor": 3, "intelligence": 0, "money": 0}}}})";
    }
    SaveSharedData store;
    store.setDataFolder(folder.path());
    ASSERT_TRUE(store.haveSave());
    store.loadSaveObject();
    ASSERT_NE(store.saveObject(), nullptr);
    EXPECT_TRUE(store.saveObject()->levelProgress.empty());
    EXPECT_FALSE(store.saveObject()->gameSharedObject->personage()->nickName().has_value());
}
