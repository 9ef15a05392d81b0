/*
 * Runs a table of planted files through the stores that read them: the save, the leaderboard and
 * the settings. For each row the test writes a main file, a backup or both, opens them by way of
 * openAndKeepPlaying, and compares the source, the mark and the files set aside with what the row
 * expects. The mark is a number inside the data that tells the two files apart. For saves and
 * leaderboards play then continues, to show that new writes succeed and, for saves, that the
 * loaded file's bytes are still there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/ADConst.h"
#include "model/entity/SaveObject.h"
#include "model/entity/SaveSharedData.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/UserSettings.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/LocalStore.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using namespace vellodrim;
using platform::services::LocalLeaderboard;
using platform::services::LocalStore;
namespace fs = std::filesystem;

// Every file the game keeps, in the states a hostile world leaves it in (damaged, huge, deeply
// nested, wrongly typed, cut short), each read by the real store in a temporary folder. Each
// row names where the game's data comes from; every file that cannot be used must be kept
// aside byte for byte, every other one left as it was, and the game must go on saving.
namespace {

enum class Kind { SAVE, LEADERBOARD, SETTINGS };
// The expected source of the data. A clean start means that neither file could be used, whether
// one was planted or two.
enum class Outcome { FROM_MAIN, FROM_BACKUP, CLEAN_START };

// The good files of each kind carry a mark that tells which of the two was read: 100 in the
// main file, 50 in the backup.
std::string goodSave(int experience) {
    auto hero = std::make_shared<Personage>();
    hero->idPersonage = 2;
    hero->battleType = std::string(Personage::BATTLE_TYPE_WARRIOR);
    hero->level = 3;
    hero->experience = experience;
    hero->maxHealth = 150;
    hero->setHealth(150);
    hero->damage = 7;
    auto game = std::make_shared<GameSharedObject>();
    game->personage = hero;
    game->currentOpenLevel = 4;
    SaveObject save(game);
    // Written without spaces, which the text edits further down rely on when they look for pieces
    // such as "level":3.
    return nlohmann::json{{SaveSharedData::SAVE_OBJECT_KEY, save.toRecord()}}.dump();
}
std::string goodBoard(int score) {
    return R"({"version":1,"boards":{"a":[{"score":)" + std::to_string(score) +
           R"(,"date":"2024-05-01T10:00:00Z"}]}})";
}
std::string goodSettings(int mark) {
    // The mark is stored as text, as settings values are; it is turned back into a number when the
    // file is opened.
    return R"({"analytics.key":")" + std::to_string(mark) + R"("})";
}
std::string nested(int depth) {
    // A depth of 3 gives [[[]]]. The brackets balance, so the text is well-formed JSON and its
    // depth is the only thing to object to.
    return std::string(depth, '[') + std::string(depth, ']');
}
// A value tens of thousands of levels deep inside the hero's record.
std::string deepInHero(const std::string& save) {
    std::string spoiled = save;
    const std::string hero = R"("personage":{)";
    // Goes in right after the hero's opening brace and ends with a comma, so the hero's real
    // fields follow and the record is otherwise still valid. The search relies on the save
    // containing that exact text.
    spoiled.insert(spoiled.find(hero) + hero.size(), R"("grown":)" + nested(50000) + ",");
    return spoiled;
}
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only. The text must contain the searched part; if it does not,
    // replace throws std::out_of_range and the row cannot be mistaken for a spoiled one.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// An empty main or backup means that the file is not written at all, which differs from writing an
// empty one.
struct Row {
    const char* what;
    Kind kind;
    std::optional<std::string> main;
    std::optional<std::string> backup;
    Outcome outcome;
    std::size_t unusable;  // how many of the two files must be kept aside
};

std::vector<Row> rows() {
    const std::string SAVE = goodSave(100);
    const std::string OLDER_SAVE = goodSave(50);
    // Each spoiled file differs from a good one in a single respect where possible. The huge files
    // end in spaces or line breaks, which JSON allows, so only their size can rule them out. Rows
    // with a backup show the order of choice: the main file if usable, then the backup, then a
    // clean start. A bad file is set aside even when the other one supplied the data.
    return {
        {"both good", Kind::SAVE, SAVE, OLDER_SAVE, Outcome::FROM_MAIN, 0},
        {"deep nesting", Kind::SAVE, deepInHero(SAVE), std::nullopt, Outcome::CLEAN_START, 1},
        {"a huge file", Kind::SAVE, SAVE + std::string(2 * 1024 * 1024, ' '), std::nullopt,
         Outcome::CLEAN_START, 1},
        {"a wrong top-level key (one bit flipped)", Kind::SAVE,
         replaced(SAVE, "saveObject", "saveObjecu"), std::nullopt, Outcome::CLEAN_START, 1},
        {"no record at all", Kind::SAVE, std::string("{}"), std::nullopt, Outcome::CLEAN_START, 1},
        {"wrong types", Kind::SAVE, replaced(SAVE, R"("level":3)", R"("level":"3")"), std::nullopt,
         Outcome::CLEAN_START, 1},
        {"a truncated file", Kind::SAVE, SAVE.substr(0, SAVE.size() / 2), std::nullopt,
         Outcome::CLEAN_START, 1},
        {"deep nesting at the top", Kind::SAVE, nested(100000), std::nullopt, Outcome::CLEAN_START,
         1},
        {"a bad main file with a good backup", Kind::SAVE, SAVE.substr(0, 40), OLDER_SAVE,
         Outcome::FROM_BACKUP, 1},
        {"a deep main file with a good backup", Kind::SAVE, deepInHero(SAVE), OLDER_SAVE,
         Outcome::FROM_BACKUP, 1},
        {"a bad main file with a bad backup", Kind::SAVE, SAVE.substr(0, 40),
         replaced(OLDER_SAVE, R"("level":3)", R"("level":"3")"), Outcome::CLEAN_START, 2},
        {"no main file and a good backup (restored, then closed unsaved)", Kind::SAVE, std::nullopt,
         OLDER_SAVE, Outcome::FROM_BACKUP, 0},
        {"a good main file with a bad backup", Kind::SAVE, SAVE, deepInHero(OLDER_SAVE),
         Outcome::FROM_MAIN, 1},

        {"a wrongly typed leaderboard", Kind::LEADERBOARD,
         std::string(R"({"version":"1","boards":{}})"), std::nullopt, Outcome::CLEAN_START, 1},
        {"a deep leaderboard", Kind::LEADERBOARD,
         replaced(goodBoard(100), R"("date":"2024-05-01T10:00:00Z")", R"("date":)" + nested(9000)),
         std::nullopt, Outcome::CLEAN_START, 1},
        {"a huge leaderboard", Kind::LEADERBOARD, goodBoard(100) + std::string(1100000, '\n'),
         std::nullopt, Outcome::CLEAN_START, 1},
        {"a bad leaderboard with a good backup", Kind::LEADERBOARD, std::string("[]"),
         goodBoard(50), Outcome::FROM_BACKUP, 1},
        {"both leaderboards good", Kind::LEADERBOARD, goodBoard(100), goodBoard(50),
         Outcome::FROM_MAIN, 0},

        {"settings that are not a record", Kind::SETTINGS, std::string(R"(["analytics.key"])"),
         std::nullopt, Outcome::CLEAN_START, 1},
        {"deep settings", Kind::SETTINGS, R"({"analytics.key":"100","x":)" + nested(70) + "}",
         std::nullopt, Outcome::CLEAN_START, 1},
        {"good settings", Kind::SETTINGS, goodSettings(100), std::nullopt, Outcome::FROM_MAIN, 0},
    };
}

// The name without its ending. The test adds .json for the main file and .previous.json for the
// backup, so both must match what LocalStore uses.
std::string storeName(Kind kind) {
    switch (kind) {
        case Kind::SAVE:
            return ADConst::UNIQUE_ID;
        case Kind::LEADERBOARD:
            return LocalLeaderboard::STORE_NAME;
        case Kind::SETTINGS:
            return platform::UserSettings::STORE_NAME;
    }
    return {};
}

// The mark of the data the game got (100 from the main file, 50 from the backup), or none.
struct Opened {
    std::optional<int> mark;
    LocalStore::Source source = LocalStore::Source::NONE;
    std::vector<LocalStore::SetAside> setAside;
};

// Opens the files through the class that the game uses for that kind and notes what it got. The
// notes are taken before anything new is saved, since later saves can set further files aside and
// would spoil the count for the row.
Opened openAndKeepPlaying(Kind kind, const fs::path& folder) {
    switch (kind) {
        case Kind::SAVE: {
            SaveSharedData store;
            store.setDataFolder(folder);
            Opened opened;
            // With no usable save there is nothing to load, and the mark stays empty.
            if (store.haveSave()) {
                store.loadSaveObject();
                opened.mark = store.saveObject()->gameSharedObject->personage()->experience();
            }
            opened.source = store.store()->source();
            // Copied into the result, so the list stays as it was at opening while the store goes
            // on working.
            opened.setAside = store.store()->setAside();
            // The game goes on: a new game's saves are written beside what was kept aside.
            store.setSaveObject(nullptr);
            // Saves twice with marks other than 50 and 100. After a single save the loaded file
            // could still survive as the one previous copy; a second save puts that to the test.
            for (int experience : {7, 8}) {
                store.setSaveObject(SaveObject::castToSaveObject(
                    nlohmann::json::parse(goodSave(experience))[SaveSharedData::SAVE_OBJECT_KEY]));
                store.saveSaveObject();
            }
            EXPECT_FALSE(store.lastSaveFailed());
            return opened;
        }
        case Kind::LEADERBOARD: {
            LocalLeaderboard board(folder);
            const auto entries = board.entries("a");
            // An empty board gives no mark. The planted boards hold one entry, so the first is the
            // marked one, and it is read before new scores are submitted.
            Opened opened{entries.empty() ? std::nullopt : std::optional<int>(entries[0].score),
                          board.store().source(), board.store().setAside()};
            board.submitScore("a", 7);
            board.submitScore("a", 8);
            EXPECT_TRUE(board.store().lastError().empty());
            return opened;
        }
        case Kind::SETTINGS: {
            // Settings are only read here; no write follows, so these rows check the choice of
            // file and what is set aside.
            const LocalStore file(folder, platform::UserSettings::STORE_NAME);
            const platform::UserSettings settings(file.data());
            const auto key = settings.get("analytics.key");
            return {key ? std::optional<int>(std::stoi(*key)) : std::nullopt, file.source(),
                    file.setAside()};
        }
    }
    return {};
}

}  // namespace

TEST(StoredFiles, EachIsLoadedFromItsMainFileOrBackupOrKeptAsideByteForByte) {
    // Cleared so that a key set on the machine running the tests cannot take part in the settings
    // rows.
    unsetenv("VELLODRIM_ANALYTICS_KEY");
    for (const auto& row : rows()) {
        SCOPED_TRACE(row.what);
        fakes::TempFolder folder;
        const fs::path mainFile = folder.path() / (storeName(row.kind) + ".json");
        const fs::path backupFile = folder.path() / (storeName(row.kind) + ".previous.json");
        // Remembers what was planted under each path, so that a file set aside can be matched by
        // the path it came from.
        std::map<fs::path, std::string> original;
        if (row.main) {
            // Binary mode keeps line breaks as they are, which the byte comparison needs. The
            // temporary stream closes at the end of the statement, so the file is complete before
            // a store opens it.
            std::ofstream(mainFile, std::ios::binary) << *row.main;
            original[mainFile] = *row.main;
        }
        if (row.backup) {
            std::ofstream(backupFile, std::ios::binary) << *row.backup;
            original[backupFile] = *row.backup;
        }

        const Opened opened = openAndKeepPlaying(row.kind, folder.path());

        switch (row.outcome) {
            case Outcome::FROM_MAIN:
                EXPECT_EQ(opened.source, LocalStore::Source::MAIN);
                // The mark is optional; an empty one is not equal to 100, so missing data fails
                // here as well.
                EXPECT_EQ(opened.mark, 100);
                break;
            case Outcome::FROM_BACKUP:
                EXPECT_EQ(opened.source, LocalStore::Source::BACKUP);
                EXPECT_EQ(opened.mark, 50);
                break;
            case Outcome::CLEAN_START:
                EXPECT_EQ(opened.source, LocalStore::Source::NONE);
                EXPECT_EQ(opened.mark, std::nullopt);
                break;
        }
        for (const auto& aside : opened.setAside) {
            ASSERT_FALSE(aside.to.empty()) << aside.from << " could not be moved aside";
            // Stops before the lookup below, which would otherwise add an empty text for an
            // unknown path and compare against that.
            ASSERT_TRUE(original.count(aside.from)) << aside.from;
            EXPECT_EQ(fakes::readFile(aside.to), original[aside.from])
                << aside.from << " kept as " << aside.to;
        }
        // Also guards the good files: a row that expects 0 fails if a usable file was moved away.
        EXPECT_EQ(opened.setAside.size(), row.unusable);
        // A new game played on over a loaded save never costs that save: its bytes are still in
        // the folder (kept aside as replaced).
        if (row.kind == Kind::SAVE && opened.mark) {
            const auto& loaded =
                original[row.outcome == Outcome::FROM_MAIN ? mainFile : backupFile];
            bool kept = false;
            // Looks through the contents of each file in the folder, because the name under which
            // the old save is kept is not part of the promise. One file with exactly the loaded
            // bytes is enough.
            for (const auto& name : fakes::fileNames(folder.path())) {
                kept = kept || fakes::readFile(folder.path() / name) == loaded;
            }
            EXPECT_TRUE(kept);
        }
    }
}
