/*
 * Starts the real game executable twice over one temporary data folder and checks that the second
 * process gives up without changing a file. A save is written first, then the first process is
 * given time to take the folder lock, and only then is the folder recorded and the second process
 * started. Exit status and error text come back through a process wrapper, and the save is loaded
 * again at the end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "model/entity/SaveObject.h"
#include "model/entity/SaveSharedData.h"
#include "model/entity/rpg/Personage.h"
#include "platform/services/FolderLock.h"
#include "support/Files.h"
#include "support/TempFolder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The game itself, started headless over a data folder of its own.
class GameProcess {
  public:
    // Builds the child's environment from scratch, so the user's own settings and data folders do
    // not reach the game; both home variables point to the test's folder.
    explicit GameProcess(const fs::path& dataHome) {
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                        "XDG_DATA_HOME=" + dataHome.string(),
                                        "HOME=" + dataHome.string(), "LANG=C"};
        // Only PATH and the sanitizer options are passed on. rfind with position 0 tests for a
        // prefix.
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("ASAN_", 0) == 0 || entry.rfind("UBSAN_", 0) == 0 ||
                entry.rfind("LSAN_", 0) == 0 || entry.rfind("PATH=", 0) == 0) {
                env.push_back(entry);
            }
        }
        // These pointers lead into the strings of env, so env must be complete before they are
        // taken; another push_back could move the strings.
        std::vector<char*> envp;
        for (auto& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's error output goes into the pipe, which errorOutput reads from the other end.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char program[] = VELLODRIM_GAME_EXECUTABLE;
        char* argv[] = {program, nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program, &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its write end; while it stayed open, reading could never reach the
        // end of the stream.
        close(out[1]);
        stderr_ = out[0];
    }
    ~GameProcess() {
        // A process already collected by waitForExit has pid_ set to -1 and is skipped, so a
        // number the system may have reused is not killed. Otherwise waitpid follows the kill to
        // leave no zombie.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(stderr_);
    }

    // The exit status, or -1 when it is still running after the time given.
    int waitForExit(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                // A death by signal is reported the way shells do it, as 128 plus the signal
                // number: signal 11 gives 139, which cannot be mistaken for the expected status 1.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    std::string errorOutput() {
        std::string text;
        char buffer[4096];
        // Without blocking, the loop takes what is there and stops, even if the process still
        // runs. Text already read is not returned by a later call.
        fcntl(stderr_, F_SETFL, O_NONBLOCK);
        for (ssize_t n; (n = read(stderr_, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

  private:
    pid_t pid_ = -1;
    int stderr_ = -1;
};

// Tells from the outside whether some other holder has the folder, by trying the lock itself.
bool lockedByAnother(const fs::path& folder) {
    const platform::services::FolderLock probe(folder);
    return probe.state() == platform::services::FolderLock::State::HELD_ELSEWHERE;
}

// The modification time is kept beside the bytes, so rewriting a file with identical content also
// counts as a change.
struct FileState {
    std::string bytes;
    std::int64_t modified;
    bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> snapshot(const fs::path& folder) {
    std::map<std::string, FileState> files;
    for (const auto& name : fakes::fileNames(folder)) {
        struct stat info {};
        stat((folder / name).c_str(), &info);
        // Seconds and nanoseconds become one number: 5 s and 20 ns give 5000000020.
        files[name] = {fakes::readFile(folder / name),
                       info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return files;
}

}  // namespace

// Two copies of the game on one data folder would overwrite each other's progress: the second
// one tells the player the game is already running and ends without touching any file, and
// the first one's save is as it was.
TEST(SecondCopy, EndsAtOnceWithoutTouchingAFileAndTheFirstCopysSaveIsIntact) {
    // Declared first and therefore destroyed last, after both processes have been killed, so the
    // folder outlives its users.
    fakes::TempFolder home;
    const fs::path folder = home.path() / build_settings::APPLICATION_ID;
    {
        auto hero = std::make_shared<vellodrim::Personage>();
        hero->idPersonage = 1;
        hero->battleType = std::string(vellodrim::Personage::BATTLE_TYPE_WARRIOR);
        hero->level = 5;
        hero->maxHealth = 140;
        hero->setHealth(140);
        auto game = std::make_shared<vellodrim::GameSharedObject>();
        game->personage = hero;
        game->currentOpenLevel = 6;
        vellodrim::SaveSharedData store;
        store.setDataFolder(folder);
        store.setSaveObject(std::make_shared<vellodrim::SaveObject>(game));
        store.saveSaveObject();
        ASSERT_TRUE(store.haveSave());
    }

    GameProcess first(home.path());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The second copy must not start before the first holds the lock, or it could take the folder
    // itself.
    while (!lockedByAnother(folder) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(lockedByAnother(folder)) << "the first copy never took the folder";
    const auto before = snapshot(folder);

    GameProcess second(home.path());
    // Status 1 is the orderly refusal; -1 would mean it was still running after 20 seconds.
    EXPECT_EQ(second.waitForExit(std::chrono::seconds(20)), 1);
    const std::string said = second.errorOutput();
    EXPECT_NE(said.find("already running"), std::string::npos) << said;
    // Comparing whole maps also catches a file that was added or removed.
    EXPECT_EQ(snapshot(folder), before) << "the second copy touched a file";
    EXPECT_EQ(first.waitForExit(std::chrono::milliseconds(0)), -1) << "the first copy goes on";

    vellodrim::SaveSharedData store;
    store.setDataFolder(folder);
    ASSERT_TRUE(store.haveSave());
    store.loadSaveObject();
    EXPECT_EQ(store.saveObject()->gameSharedObject->currentOpenLevel(), 6);
}
