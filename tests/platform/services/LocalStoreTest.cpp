#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/LocalStore.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using fakes::fileNames;
using fakes::readFile;
using fakes::TempFolder;
using platform::services::LocalStore;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

TEST(LocalStore, AWrittenStoreReadsBackInTheNextRun) {
    TempFolder folder;
    {
        LocalStore store(folder.path(), "com.example.game.0123456789abcdef");
        EXPECT_TRUE(store.data().empty());
        store.data()["saveObject"] = {{"a", 1}};
        EXPECT_TRUE(store.flush());
    }
    LocalStore again(folder.path(), "com.example.game.0123456789abcdef");
    EXPECT_EQ(again.data()["saveObject"]["a"], 1);
    EXPECT_EQ(again.loadError(), "");
    EXPECT_EQ(fileNames(folder.path()),
              (std::vector<std::string>{"com.example.game.0123456789abcdef.json"}));
}

TEST(LocalStore, ThePreviousGoodVersionIsKeptBesideIt) {
    TempFolder folder;
    LocalStore store(folder.path(), "s");
    store.data()["v"] = 1;
    ASSERT_TRUE(store.flush());
    store.data()["v"] = 2;
    ASSERT_TRUE(store.flush());
    store.data()["v"] = 3;
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(nlohmann::json::parse(readFile(store.file()))["v"], 3);
    EXPECT_EQ(nlohmann::json::parse(readFile(store.previousFile()))["v"], 2);
    EXPECT_EQ(fileNames(folder.path()), (std::vector<std::string>{"s.json", "s.previous.json"}));
}

TEST(LocalStore, ACrashBeforeTheRenameLosesNothing) {
    TempFolder folder;
    {
        LocalStore store(folder.path(), "s");
        store.data()["v"] = "good";
        ASSERT_TRUE(store.flush());
    }
    // What a crash between writing the temporary file and renaming it leaves behind.
    write(folder.path() / "s.json.tmp", R"({"v": "half wri)");
    {
        LocalStore store(folder.path(), "s");
        EXPECT_EQ(store.data()["v"], "good");
        EXPECT_EQ(store.loadError(), "");
        store.data()["v"] = "next";
        ASSERT_TRUE(store.flush());
    }
    LocalStore store(folder.path(), "s");
    EXPECT_EQ(store.data()["v"], "next");
    EXPECT_EQ(nlohmann::json::parse(readFile(store.previousFile()))["v"], "good");
    EXPECT_FALSE(fs::exists(folder.path() / "s.json.tmp"));
}

TEST(LocalStore, AnUnreadableFileIsMovedAsideUntouchedAndTheStoreStartsEmpty) {
    for (const std::string& damaged :
         {std::string("{\"v\": tru"), std::string("[1, 2]"), std::string("\"text\""),
          std::string("\x00\xff\xfe", 3), std::string()}) {
        TempFolder folder;
        write(folder.path() / "s.json", damaged);
        LocalStore store(folder.path(), "s");
        EXPECT_TRUE(store.data().empty());
        EXPECT_NE(store.loadError(), "");
        ASSERT_TRUE(store.setAsideFile().has_value());
        EXPECT_EQ(readFile(*store.setAsideFile()), damaged);
        EXPECT_FALSE(fs::exists(store.file()));

        store.data()["v"] = 1;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readFile(*store.setAsideFile()), damaged);
        EXPECT_FALSE(fs::exists(store.previousFile())) << "a rejected file is no good version";
    }
}

TEST(LocalStore, SettingAsideNeverReplacesAnEarlierRejectedFile) {
    TempFolder folder;
    write(folder.path() / "s.json", "first damage");
    LocalStore first(folder.path(), "s");
    write(folder.path() / "s.json", "second damage");
    LocalStore second(folder.path(), "s");
    ASSERT_TRUE(first.setAsideFile() && second.setAsideFile());
    EXPECT_NE(*first.setAsideFile(), *second.setAsideFile());
    EXPECT_EQ(readFile(*first.setAsideFile()), "first damage");
    EXPECT_EQ(readFile(*second.setAsideFile()), "second damage");
}

TEST(LocalStore, TheOwnerCanRejectAParsedFile) {
    TempFolder folder;
    write(folder.path() / "s.json", R"({"saveObject": {"level": 999}})");
    LocalStore store(folder.path(), "s");
    store.setAside("level out of range");
    EXPECT_TRUE(store.data().empty());
    EXPECT_EQ(store.loadError(), "level out of range");
    ASSERT_TRUE(store.setAsideFile());
    EXPECT_EQ(nlohmann::json::parse(readFile(*store.setAsideFile()))["saveObject"]["level"], 999);
}

TEST(LocalStore, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    TempFolder folder;
    // A directory where the store file should be cannot be read as a file. Whether it is moved
    // aside or the store refuses to write, what it holds survives.
    fs::create_directory(folder.path() / "s.json");
    write(folder.path() / "s.json" / "keep", "mine");
    LocalStore store(folder.path(), "s");
    EXPECT_TRUE(store.data().empty());
    store.data()["v"] = 1;
    store.flush();
    if (store.setAsideFile()) {
        EXPECT_EQ(readFile(*store.setAsideFile() / "keep"), "mine");
    } else {
        EXPECT_FALSE(store.writable());
        EXPECT_EQ(readFile(folder.path() / "s.json" / "keep"), "mine");
    }
}

TEST(LocalStore, NamesThatCouldLeaveTheFolderAreRefused) {
    TempFolder folder;
    for (const char* name : {"", "..", ".hidden", "../escape", "a/b", "a\\b", "a b", "name\n"}) {
        EXPECT_FALSE(LocalStore::isValidName(name)) << name;
        EXPECT_THROW(LocalStore(folder.path(), name), std::invalid_argument) << name;
    }
    EXPECT_TRUE(LocalStore::isValidName("com.quillfen.vellodrim.5e1d0a7b93c24f86"));
}

TEST(LocalStore, AMissingFolderIsMadeOnTheFirstWrite) {
    TempFolder folder;
    LocalStore store(folder.path() / "nested" / "data", "s");
    store.data()["v"] = 1;
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(fs::exists(folder.path() / "nested" / "data" / "s.json"));
}
