#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BuildSettings.h"
#include "platform/sdl/LogCapture.h"
#include "platform/sdl/SdlDataFolder.h"
#include "platform/services/FolderLock.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

using platform::sdl::SdlDataFolder;
namespace fs = std::filesystem;

TEST(SdlDataFolder, IsTheApplicationsOwnFolderLockedForThisCopy) {
    fakes::TempFolder home;
    // Below a temporary XDG_DATA_HOME, so the test leaves the user's own folders alone.
    const fakes::ScopedEnvironment scope("XDG_DATA_HOME", home.path());
    const SdlDataFolder data;
    EXPECT_FALSE(data.anotherCopyRuns());
    EXPECT_EQ(data.path().lexically_normal(),
              (home.path() / build_settings::APPLICATION_ID / "").lexically_normal());
    EXPECT_TRUE(fs::is_directory(data.path()));
    const platform::services::FolderLock second(data.path());
    EXPECT_EQ(second.state(), platform::services::FolderLock::State::HELD_ELSEWHERE);
}

// XDG_DATA_HOME a regular file: the system has no folder to give, which is said in the log, and
// the game gets none, so nothing goes into the folder it was started from.
TEST(SdlDataFolder, NoFolderFromTheSystemIsSaidAndGivesAnEmptyPath) {
    fakes::TempFolder temp;
    std::ofstream(temp.path() / "not-a-folder") << "x";
    const fakes::ScopedEnvironment scope("XDG_DATA_HOME", temp.path() / "not-a-folder");
    const LogCapture log;
    const SdlDataFolder data;
    EXPECT_TRUE(data.path().empty());
    EXPECT_FALSE(data.anotherCopyRuns());
    EXPECT_EQ(log.count({"no data folder", "no progress is kept"}), 1);
}
