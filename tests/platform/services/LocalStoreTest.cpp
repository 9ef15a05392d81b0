#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/LocalStore.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using fakes::fileNames;
using fakes::readFile;
using fakes::TempFolder;
using nlohmann::json;
using platform::services::LocalStore;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A folder whose path is exactly `length` characters long, made of components the system
// accepts.
fs::path folderOfLength(const fs::path& base, std::size_t length) {
    fs::path folder = base;
    while (folder.string().size() < length) {
        const std::size_t left = length - folder.string().size() - 1;
        folder /= std::string(std::min<std::size_t>(left, 200), 'd');
    }
    fs::create_directories(folder);
    return folder;
}

// Runs `action` in a child process and says whether it ended, within `seconds`, by itself.
bool endsWithin(unsigned seconds, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        action();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(LocalStore, AWrittenStoreReadsBackInTheNextRun) {
    TempFolder folder;
    {
        LocalStore store(folder.path(), "com.example.game.0123456789abcdef");
        EXPECT_TRUE(store.data().empty());
        EXPECT_EQ(store.source(), LocalStore::Source::NONE);
        EXPECT_TRUE(store.write({{"saveObject", {{"a", 1}}}}));
    }
    LocalStore again(folder.path(), "com.example.game.0123456789abcdef");
    EXPECT_EQ(again.data()["saveObject"]["a"], 1);
    EXPECT_EQ(again.source(), LocalStore::Source::MAIN);
    EXPECT_TRUE(again.setAside().empty());
    EXPECT_EQ(fileNames(folder.path()),
              (std::vector<std::string>{"com.example.game.0123456789abcdef.json"}));
}

TEST(LocalStore, ThePreviousGoodVersionIsKeptBesideIt) {
    TempFolder folder;
    LocalStore store(folder.path(), "s");
    ASSERT_TRUE(store.write({{"v", 1}}));
    ASSERT_TRUE(store.write({{"v", 2}}));
    ASSERT_TRUE(store.write({{"v", 3}}));
    EXPECT_EQ(json::parse(readFile(store.file()))["v"], 3);
    EXPECT_EQ(json::parse(readFile(store.previousFile()))["v"], 2);
    EXPECT_EQ(fileNames(folder.path()), (std::vector<std::string>{"s.json", "s.previous.json"}));
}

// Unknown keys and the layout of an older file are not carried on: a file that grew by
// hand or by damage shrinks back to what the game owns at its next write.
TEST(LocalStore, AWriteHoldsOnlyTheGivenDocumentCompact) {
    TempFolder folder;
    write(folder.path() / "s.json", "{\n  \"v\": 1,\n  \"unknown\": [[[\"grown\"]]]\n}\n");
    LocalStore store(folder.path(), "s");
    ASSERT_EQ(store.data()["v"], 1);
    ASSERT_TRUE(store.write({{"v", 2}, {"name", "Wren"}}));
    EXPECT_EQ(readFile(store.file()), R"({"name":"Wren","v":2})");
    EXPECT_EQ(store.data(), (json{{"v", 2}, {"name", "Wren"}}));
}

TEST(LocalStore, ACrashBeforeTheRenameLosesNothing) {
    TempFolder folder;
    {
        LocalStore store(folder.path(), "s");
        ASSERT_TRUE(store.write({{"v", "good"}}));
    }
    // What a crash between writing the temporary file and renaming it leaves behind.
    write(folder.path() / "s.json.tmp", R"({"v": "half wri)");
    {
        LocalStore store(folder.path(), "s");
        EXPECT_EQ(store.data()["v"], "good");
        EXPECT_TRUE(store.setAside().empty());
        ASSERT_TRUE(store.write({{"v", "next"}}));
    }
    LocalStore store(folder.path(), "s");
    EXPECT_EQ(store.data()["v"], "next");
    EXPECT_EQ(json::parse(readFile(store.previousFile()))["v"], "good");
    EXPECT_FALSE(fs::exists(folder.path() / "s.json.tmp"));
}

TEST(LocalStore, AnUnreadableFileIsMovedAsideUntouchedAndTheStoreStartsEmpty) {
    for (const std::string& damaged :
         {std::string("{\"v\": tru"), std::string("[1, 2]"), std::string("\"text\""),
          std::string("\x00\xff\xfe", 3), std::string(), std::string("{\"v\": \"\xff\"}")}) {
        TempFolder folder;
        write(folder.path() / "s.json", damaged);
        LocalStore store(folder.path(), "s");
        EXPECT_TRUE(store.data().empty());
        ASSERT_EQ(store.setAside().size(), 1u);
        const auto aside = store.setAside()[0].to;
        EXPECT_EQ(readFile(aside), damaged);
        EXPECT_FALSE(store.setAside()[0].reason.empty());
        EXPECT_FALSE(fs::exists(store.file()));

        ASSERT_TRUE(store.write({{"v", 1}}));
        ASSERT_TRUE(store.write({{"v", 2}}));
        EXPECT_EQ(readFile(aside), damaged);
    }
}

TEST(LocalStore, SettingAsideNeverReplacesAnEarlierRejectedFile) {
    TempFolder folder;
    write(folder.path() / "s.json", "first damage");
    LocalStore first(folder.path(), "s");
    write(folder.path() / "s.json", "second damage");
    LocalStore second(folder.path(), "s");
    ASSERT_EQ(first.setAside().size(), 1u);
    ASSERT_EQ(second.setAside().size(), 1u);
    EXPECT_NE(first.setAside()[0].to, second.setAside()[0].to);
    EXPECT_EQ(readFile(first.setAside()[0].to), "first damage");
    EXPECT_EQ(readFile(second.setAside()[0].to), "second damage");
}

TEST(LocalStore, TheOwnerCanRejectAParsedFile) {
    TempFolder folder;
    write(folder.path() / "s.json", R"({"saveObject": {"level": 999}})");
    LocalStore store(folder.path(), "s", [](const json& document) -> std::optional<std::string> {
        if (document["saveObject"]["level"] > 120) {
            return "level out of range";
        }
        return std::nullopt;
    });
    EXPECT_TRUE(store.data().empty());
    ASSERT_EQ(store.setAside().size(), 1u);
    EXPECT_NE(store.setAside()[0].reason.find("level out of range"), std::string::npos);
    EXPECT_EQ(json::parse(readFile(store.setAside()[0].to))["saveObject"]["level"], 999);
}

TEST(LocalStore, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    TempFolder folder;
    // A directory where the store file should be cannot be read as a file. Whether it is moved
    // aside or the store refuses to write, what it holds survives.
    fs::create_directory(folder.path() / "s.json");
    write(folder.path() / "s.json" / "keep", "mine");
    LocalStore store(folder.path(), "s");
    EXPECT_TRUE(store.data().empty());
    const bool written = store.write({{"v", 1}});
    ASSERT_EQ(store.setAside().size(), 1u);
    if (!store.setAside()[0].to.empty()) {
        EXPECT_TRUE(written);
        EXPECT_EQ(readFile(store.setAside()[0].to / "keep"), "mine");
    } else {
        EXPECT_FALSE(written);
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
    EXPECT_TRUE(store.write({{"v", 1}}));
    EXPECT_TRUE(fs::exists(folder.path() / "nested" / "data" / "s.json"));
}

// The system gave no data folder: nothing lands in the folder the game was started from.
TEST(LocalStore, WithoutAFolderNothingIsReadOrWrittenAnywhere) {
    TempFolder folder;
    write(folder.path() / "s.json", R"({"v": "not ours"})");
    const auto before = fs::current_path();
    fs::current_path(folder.path());
    {
        LocalStore store({}, "s");
        EXPECT_FALSE(store.hasFolder());
        EXPECT_TRUE(store.data().empty());
        EXPECT_FALSE(store.write({{"v", 1}}));
        EXPECT_FALSE(store.lastError().empty());
    }
    fs::current_path(before);
    EXPECT_EQ(fileNames(folder.path()), std::vector<std::string>{"s.json"});
    EXPECT_EQ(readFile(folder.path() / "s.json"), R"({"v": "not ours"})");
}

// Faults that stop a write even for root, which file modes do not stop: each makes the write
// fail with a reason that names the cause, on stderr too; the files and data() stay as they
// were, and once the cause is gone the next write goes through.
TEST(LocalStore, AFailedWriteChangesNothingSaysWhyAndTheNextOneRetries) {
    struct Fault {
        const char* what;
        const char* reason;  // part of the system's message
        std::function<void(const fs::path& folder)> cause;
        std::function<void(const fs::path& folder)> mend;
    };
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const Fault faults[] = {
        {"a folder where the temporary file goes", "Is a directory",
         [](const fs::path& f) { fs::create_directories(f / "s.json.tmp" / "x"); },
         [](const fs::path& f) { fs::remove_all(f / "s.json.tmp"); }},
        {"a folder where the backup's temporary file goes", "Is a directory",
         [](const fs::path& f) { fs::create_directories(f / "s.previous.json.tmp" / "x"); },
         [](const fs::path& f) { fs::remove_all(f / "s.previous.json.tmp"); }},
        {"a data folder whose parent became a regular file", "Not a directory",
         [](const fs::path& f) {
             fs::rename(f.parent_path(), f.parent_path().string() + ".moved");
             write(f.parent_path(), "a file, not a folder");
         },
         [](const fs::path& f) {
             fs::remove(f.parent_path());
             fs::rename(f.parent_path().string() + ".moved", f.parent_path());
         }},
        // The file size limit binds root as well: the write stops part way, as on a full disk.
        {"a full disk", "File too large",
         [limit](const fs::path&) {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = limit;
             small.rlim_cur = 16 * 1024;
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [limit](const fs::path&) {
             setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    const json big = {{"v", 2}, {"padding", std::string(64 * 1024, 'x')}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        TempFolder temp;
        const fs::path folder = temp.path() / "home" / "data";
        LocalStore store(folder, "s");
        ASSERT_TRUE(store.write({{"v", 0}}));
        ASSERT_TRUE(store.write({{"v", 1}}));
        const std::string main = readFile(store.file());
        const std::string backup = readFile(store.previousFile());

        fault.cause(folder);
        testing::internal::CaptureStderr();
        const bool written = store.write(big);
        const std::string said = testing::internal::GetCapturedStderr();
        fault.mend(folder);

        EXPECT_FALSE(written);
        EXPECT_NE(store.lastError().find(fault.reason), std::string::npos) << store.lastError();
        EXPECT_NE(said.find(store.file().string()), std::string::npos) << said;
        EXPECT_NE(said.find(fault.reason), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(store.data(), (json{{"v", 1}}));
        EXPECT_EQ(readFile(store.file()), main);
        // The backup may have moved on to the main file's version, never past it.
        const std::string previous = readFile(store.previousFile());
        EXPECT_TRUE(previous == backup || previous == main) << previous;

        ASSERT_TRUE(store.write(big));
        EXPECT_TRUE(store.lastError().empty());
        EXPECT_EQ(json::parse(readFile(store.file())), big);
        EXPECT_EQ(json::parse(readFile(store.previousFile())), (json{{"v", 1}}));
    }
}

// A document that takes another's place for good (a new game over a saved one) never becomes
// the backup of the one it replaced: the replaced one's last version is kept aside once, even
// when the write has to be tried again, and the backup starts anew.
TEST(LocalStore, AReplacingWriteKeepsTheReplacedDocumentAsideAndStartsTheBackupAnew) {
    TempFolder folder;
    {
        LocalStore store(folder.path(), "s");
        ASSERT_TRUE(store.write({{"game", "A"}, {"v", 1}}));
        ASSERT_TRUE(store.write({{"game", "A"}, {"v", 2}}));
    }
    LocalStore store(folder.path(), "s");
    fs::create_directories(folder.path() / "s.json.tmp" / "x");
    EXPECT_FALSE(store.writeReplacing({{"game", "B"}, {"v", 1}}));
    fs::remove_all(folder.path() / "s.json.tmp");
    ASSERT_TRUE(store.writeReplacing({{"game", "B"}, {"v", 1}}));
    ASSERT_TRUE(store.write({{"game", "B"}, {"v", 2}}));

    std::vector<std::string> replaced;
    for (const auto& name : fileNames(folder.path())) {
        if (name.find(".replaced-") != std::string::npos) {
            replaced.push_back(name);
        }
    }
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(json::parse(readFile(folder.path() / replaced[0])), (json{{"game", "A"}, {"v", 2}}));
    EXPECT_EQ(json::parse(readFile(store.previousFile())), (json{{"game", "B"}, {"v", 1}}));
    EXPECT_EQ(json::parse(readFile(store.file())), (json{{"game", "B"}, {"v", 2}}));
}

// The name a file is moved aside to cannot always be examined (here it is longer than the system
// takes; a folder the game may not search does the same): the move is given up as one that
// failed, never tried again and again, and what was there stays where it is.
TEST(LocalStore, ASideNameThatCannotBeExaminedIsAFailedMove) {
    TempFolder temp;
    // "s.json" and "s.previous.json.tmp" fit within PATH_MAX, a side name such as
    // "s.rejected-20250101T000000Z.json" does not.
    const fs::path folder = folderOfLength(temp.path(), PATH_MAX - 1 - 20);
    const std::string reason = std::strerror(ENAMETOOLONG);
    {
        SCOPED_TRACE("a file that cannot be used, moved aside at the start");
        write(folder / "s.json", "damaged");
        ASSERT_TRUE(endsWithin(10, [&] { LocalStore store(folder, "s"); }));
        testing::internal::CaptureStderr();
        LocalStore store(folder, "s");
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(store.setAside().size(), 1u);
        EXPECT_TRUE(store.setAside()[0].to.empty());
        EXPECT_FALSE(store.writable());
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(store.file().string()), std::string::npos) << said;
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        EXPECT_FALSE(store.write({{"v", 1}}));
        EXPECT_EQ(readFile(store.file()), "damaged");
        fs::remove(store.file());
    }
    {
        SCOPED_TRACE("the replaced document, kept aside before a replacing write");
        {
            LocalStore store(folder, "s");
            ASSERT_TRUE(store.write({{"game", "A"}}));
        }
        LocalStore store(folder, "s");
        ASSERT_TRUE(endsWithin(10, [&] { store.writeReplacing({{"game", "B"}}); }));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.writeReplacing({{"game", "B"}}));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(store.file().string()), std::string::npos) << said;
        EXPECT_NE(said.find(reason), std::string::npos) << said;
        EXPECT_NE(store.lastError().find(reason), std::string::npos) << store.lastError();
        EXPECT_EQ(store.data(), (json{{"game", "A"}}));
        EXPECT_EQ(json::parse(readFile(store.file())), (json{{"game", "A"}}));
    }
}
