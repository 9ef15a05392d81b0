/*
 * Checks the tables that MainLibrary builds: levels, monsters, item kinds, backgrounds and hero
 * templates. One library is made for the whole suite and shared by its tests, so a test that
 * changed a row would affect those that run later; the tests read the rows and change clones.
 * Pictures go through expectKnownPicture, which compares their asset ids with a list put together
 * here. The last test does not use the shared library and tries the setters and change notices of
 * a LibraryGame of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "model/entity/MainLibrary.h"
#include "model/entity/rpg/Action.h"

using namespace vellodrim;

namespace {

// The picture ids the art provides for the library.
std::set<std::string> libraryAssetIds() {
    // Gives 70 ids: 30 monsters, 9 backgrounds, 25 items (five sets of five) and 6 personages.
    // Monster numbers are padded to two digits (monster_07) and the others are not (background_7).
    // Ids are compared as whole strings, so a library row has to follow the same padding.
    std::set<std::string> ids;
    char id[64];
    for (int n = 1; n <= 30; ++n) {
        std::snprintf(id, sizeof id, "images/monsters/monster_%02d", n);
        ids.insert(id);
    }
    for (int n = 1; n <= 9; ++n) {
        ids.insert("images/backgrounds/background_" + std::to_string(n));
    }
    for (const char* set : {"damage", "armor", "health", "magic", "archer"}) {
        for (int n = 1; n <= 5; ++n) {
            ids.insert(std::string("images/items/") + set + "_" + std::to_string(n));
        }
    }
    for (const char* who :
         {"warrior_man", "warrior_woman", "mage_man", "mage_woman", "archer_man", "archer_woman"}) {
        ids.insert(std::string("images/personages/") + who);
    }
    return ids;
}

// The library is static because gtest makes a new fixture object for each test. SetUpTestSuite
// runs once before the first test and TearDownTestSuite once after the last, so the tables are
// built a single time.
class MainLibraryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { library = new MainLibrary(); }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }
    static MainLibrary* library;
};
MainLibrary* MainLibraryTest::library = nullptr;

void expectKnownPicture(const platform::BitmapPtr& bitmap, const std::string& what) {
    // Built on the first call and kept for later ones, as this helper runs for many rows.
    static const auto known = libraryAssetIds();
    // A fatal check returns from this helper only, so the calling test goes on with its next row.
    // It also keeps the next line from reading through a null picture.
    ASSERT_NE(bitmap, nullptr) << what << " has no picture";
    EXPECT_TRUE(known.count(bitmap->assetId())) << what << ": unknown asset " << bitmap->assetId();
}

}  // namespace

// Fixes the table sizes and the edges of the lookups. Numbers start at 1, so monster 0 is null,
// and so are background 10 and item kind 51, each one past the end of its table.
TEST_F(MainLibraryTest, HasEveryTableInFull) {
    // Fatal, since the next lines read through the tables and a missing one would end the whole
    // run instead of one test.
    ASSERT_NE(library->levels(), nullptr);
    EXPECT_EQ(library->levels()->length(), 120u);
    EXPECT_EQ(library->monsters()->length(), 120u);
    EXPECT_EQ(library->items()->length(), 50u);
    EXPECT_EQ(library->personageForCreateChoseType()->length(), 6u);
    for (int n = 1; n <= 9; ++n) {
        ASSERT_NE(library->background(n), nullptr);
        expectKnownPicture(library->background(n)->bitmapData(), "background " + std::to_string(n));
    }
    EXPECT_EQ(library->background(10), nullptr);
    EXPECT_EQ(library->monster(0), nullptr);
    EXPECT_EQ(library->itemType(51), nullptr);
}

// The first loop proves the stored order, the second that findLevel reaches the same ids. Both are
// needed: a lookup by id could succeed on a list that is out of order.
TEST_F(MainLibraryTest, LevelIdsRunFromOneToOneHundredTwentyInPlayOrder) {
    int expected = 1;
    for (const auto& level : *library->levels()) {
        EXPECT_EQ(level->levelId(), expected++);
    }
    for (int id = 1; id <= 120; ++id) {
        ASSERT_NE(library->findLevel(id), nullptr) << id;
        EXPECT_EQ(library->findLevel(id)->levelId(), id);
    }
    EXPECT_EQ(library->findLevel(0), nullptr);
    EXPECT_EQ(library->findLevel(121), nullptr);
}

// Compares addresses, not contents. A level must point at the very monster, item kinds and
// background picture that the library hands out elsewhere; an equal copy would fail.
TEST_F(MainLibraryTest, EveryLevelIsLinkedToRowsOfTheLibrary) {
    std::set<const Monster*> monsters;
    for (const auto& m : *library->monsters()) {
        monsters.insert(m.get());
    }
    std::set<const ItemType*> kinds;
    for (const auto& k : *library->items()) {
        kinds.insert(k.get());
    }
    std::set<const platform::Bitmap*> backgrounds;
    for (int n = 1; n <= 9; ++n) {
        backgrounds.insert(library->background(n)->bitmapData().get());
    }
    for (const auto& level : *library->levels()) {
        const auto name = "level " + std::to_string(level->levelId());
        ASSERT_NE(level->monster(), nullptr) << name;
        EXPECT_TRUE(monsters.count(level->monster().get())) << name;
        EXPECT_TRUE(backgrounds.count(level->background().get())) << name;
        EXPECT_EQ(level->columnCount(), 10) << name;
        EXPECT_EQ(level->rowsCount(), 10) << name;
        // The set drops repeated ids. A level listing six kinds, two of them with the same id,
        // would leave five here, pass the minimum of five and then fail the comparison with the
        // list's length.
        std::set<int> ids;
        for (const auto& kind : *level->itemTypes()) {
            ASSERT_NE(kind, nullptr) << name;
            EXPECT_TRUE(kinds.count(kind.get())) << name;
            ids.insert(kind->itemId());
        }
        EXPECT_GE(ids.size(), 3u) << name;
        // With four kinds or fewer one swap often sets off a long chain of runs.
        EXPECT_GE(ids.size(), 5u) << name << ": too few kinds";
        EXPECT_EQ(ids.size(), level->itemTypes()->length()) << name << ": a kind twice";
    }
}

TEST_F(MainLibraryTest, ItemKindsHaveContiguousIdsPicturesAndActions) {
    // The action types an item kind may carry. A kind with a type outside this set fails, so a new
    // type used by the library has to be added here too.
    const std::set<int> types = {Action::ACTION_ATTACK_DAMAGE, Action::ACTION_ATTACK_MAGIC,
                                 Action::ACTION_UP_HEALTH,     Action::ACTION_UP_ARMOR,
                                 Action::ACTION_ADD_MONEY,     Action::ACTION_ATTACK_ARCHER};
    int expected = 1;
    for (const auto& kind : *library->items()) {
        const auto name = "item kind " + std::to_string(kind->itemId());
        // Ids must run 1, 2, 3 and so on in list order, without a gap or a repeat. The lookup at
        // the end of the loop must then return the same object that the list holds.
        EXPECT_EQ(kind->itemId(), expected++);
        expectKnownPicture(kind->itemImage(), name);
        ASSERT_NE(kind->action(), nullptr) << name;
        EXPECT_TRUE(types.count(kind->action()->actionType())) << name;
        EXPECT_GT(kind->action()->value(), 0) << name;
        EXPECT_GT(kind->action()->experience(), 0) << name;
        EXPECT_EQ(library->itemType(kind->itemId()), kind);
    }
}

TEST_F(MainLibraryTest, MonstersHaveStatsAndPortraits) {
    int number = 1;
    for (const auto& monster : *library->monsters()) {
        const auto name = "monster " + std::to_string(number);
        // The lookup counts from 1 in list order, so the first monster of the list is monster 1.
        // The name is built before the increment and therefore carries the same number.
        EXPECT_EQ(library->monster(number++), monster);
        EXPECT_GT(monster->maxHealth(), 0) << name;
        // Library monsters are stored unhurt, so a fighter cloned from one starts at full health.
        EXPECT_EQ(monster->health(), monster->maxHealth()) << name;
        EXPECT_GE(monster->damage(), 0) << name;
        EXPECT_GE(monster->armor(), 0) << name;
        EXPECT_GE(monster->intelligence(), 0) << name;
        EXPECT_GE(monster->level(), 1) << name;
        expectKnownPicture(monster->unitImage(), name);
    }
}

TEST_F(MainLibraryTest, TheCampaignStartsGentleAndGrowsSteadilyHarder) {
    // Compared by blocks of ten levels, so a stronger monster at the end of a block is allowed.
    auto blockHealth = [&](int block) {
        int sum = 0;
        // Block 0 covers levels 1 to 10 and block 11 covers levels 111 to 120, so the twelve
        // blocks take in all 120 levels once.
        for (int id = block * 10 + 1; id <= block * 10 + 10; ++id) {
            sum += library->findLevel(id)->monster()->maxHealth();
        }
        return sum;
    };
    // Starts at 1 because each block is compared with the one before it. The sums must rise
    // strictly; two equal neighbours fail.
    for (int block = 1; block < 12; ++block) {
        EXPECT_GT(blockHealth(block), blockHealth(block - 1)) << "block " << block;
    }
    const auto& first = *library->findLevel(1)->monster();
    for (const auto& hero : *library->personageForCreateChoseType()) {
        // Holds for each template, so whichever hero the player picks begins with more health than
        // the first monster.
        EXPECT_GT(hero->maxHealth(), first.maxHealth());
    }
    EXPECT_GT(library->findLevel(120)->monster()->damage(), first.damage());
}

// Ids and portraits are gathered in sets, so a size of six at the end proves that no two templates
// share one. The battle types are counted in a map, which must come out as exactly two of each.
TEST_F(MainLibraryTest, TemplatesAreTwoOfEachBattleTypeWithTheirOwnStrengths) {
    std::set<int> ids;
    std::map<std::string, int> perType;
    std::set<std::string> portraits;
    for (const auto& hero : *library->personageForCreateChoseType()) {
        ids.insert(hero->idPersonage());
        // The battle type is optional and has to be present before the next line reads it. The
        // fatal check ends the test here if it is not.
        ASSERT_TRUE(hero->battleType().has_value());
        const auto& type = *hero->battleType();
        ++perType[type];
        EXPECT_EQ(hero->level(), 1);
        EXPECT_EQ(hero->experience(), 0);
        EXPECT_EQ(hero->freePoints(), 0);
        EXPECT_EQ(hero->health(), hero->maxHealth());
        expectKnownPicture(hero->unitImage(), "template " + std::to_string(hero->idPersonage()));
        portraits.insert(hero->unitImage()->assetId());
        EXPECT_TRUE(MainLibrary::isPersonageTemplateId(hero->idPersonage()));
        if (type == Personage::BATTLE_TYPE_MAGE) {
            EXPECT_GT(hero->intelligence(), hero->damage());
        } else if (type == Personage::BATTLE_TYPE_WARRIOR) {
            EXPECT_GT(hero->armor(), 2);
            EXPECT_GT(hero->damage(), hero->intelligence());
        } else {
            EXPECT_GT(hero->damage(), 5);
        }
    }
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(portraits.size(), 6u);
    // The whole map is compared, so an unexpected battle type would show up as an additional key
    // and fail here.
    EXPECT_EQ(perType, (std::map<std::string, int>{{Personage::BATTLE_TYPE_ARCHER, 2},
                                                   {Personage::BATTLE_TYPE_MAGE, 2},
                                                   {Personage::BATTLE_TYPE_WARRIOR, 2}}));
    EXPECT_FALSE(MainLibrary::isPersonageTemplateId(0));
    EXPECT_FALSE(MainLibrary::isPersonageTemplateId(7));
}

// The library's heroes and monsters serve as patterns that are cloned before use. Changes to a
// clone must not reach the row it came from, or one battle would alter the next.
TEST_F(MainLibraryTest, CloningATemplateOrAMonsterLeavesTheLibraryAlone) {
    const auto& hero = (*library->personageForCreateChoseType())[0];
    auto copy = hero->clone();
    copy->experience = 999;
    copy->damage = 99;
    EXPECT_EQ(hero->experience(), 0);
    EXPECT_NE(hero->damage(), 99);
    const auto& monster = library->findLevel(3)->monster();
    // Read before the clone is hurt, so the last check compares the row with its own earlier state
    // and needs no fixed number.
    const int health = monster->health();
    auto fighter = monster->clone();
    fighter->setHealth(0);
    EXPECT_EQ(monster->health(), health);
}

// A plain list is wrapped in a collection whose source is that same list, while a collection
// passed in is kept as the same object.
TEST(LibraryGame, ListsAreStorageAndCollectionsPassThrough) {
    LibraryGame library;
    EXPECT_EQ(library.levels(), nullptr);
    EXPECT_EQ(library.monsters(), nullptr);
    auto list = std::make_shared<std::vector<std::shared_ptr<LevelData>>>();
    library.setLevels(list);
    EXPECT_EQ(library.levels()->source(), list);
    auto collection = CollectionHelpers::toCollection(list);
    library.setLevels(collection);
    EXPECT_EQ(library.levels(), collection);

    int announced = 0;
    auto c = library.onPropertyChange([&](const platform::PropertyChangeEvent&) { ++announced; });
    auto monsters = std::make_shared<std::vector<std::shared_ptr<Monster>>>();
    library.setMonsters(monsters);
    library.setMonsters(library.monsters());
    library.setMonsters(monsters);
    // Three calls give two notices. The second call hands back the collection already held, which
    // is no change; the third passes the plain list again, which is wrapped anew and so counts as
    // one.
    EXPECT_EQ(announced, 2);
    // The kind of collection matters, not only what it holds: the same list inside an array
    // collection is refused with an exception.
    EXPECT_THROW(library.setMonsters(CollectionHelpers::toArrayCollection(monsters)),
                 std::invalid_argument);
}
