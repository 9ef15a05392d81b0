/*
 * Checks where a setting's value comes from, using a real settings file in a temporary folder. The
 * file is loaded when the settings are built, while the environment is consulted at the moment of
 * get, so a variable set later changes the answer of an existing object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/UserSettings.h"
#include "platform/services/LocalStore.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {
UserSettings read(const std::filesystem::path& folder) {
    const services::LocalStore file(folder, UserSettings::STORE_NAME);
    return UserSettings(file.data());
}
}  // namespace

TEST(UserSettings, EnvironmentWinsOverTheFileAndDamageReadsAsEmpty) {
    fakes::TempFolder folder;
    const auto file = folder.path() / "settings.json";
    std::ofstream(file) << R"({"analytics.key": "from-file", "number": 5})";

    // A variable inherited from the shell would win over the file and spoil the first check.
    unsetenv("VELLODRIM_ANALYTICS_KEY");
    auto settings = read(folder.path());
    EXPECT_EQ(settings.get("analytics.key"), "from-file");
    // A value that is not a string counts as absent.
    EXPECT_FALSE(settings.get("number").has_value());
    setenv("VELLODRIM_ANALYTICS_KEY", "from-env", 1);
    EXPECT_EQ(settings.get("analytics.key"), "from-env");
    unsetenv("VELLODRIM_ANALYTICS_KEY");

    // A damaged file gives the defaults and is kept aside as it was, for the player to mend.
    std::ofstream(file) << "{ not json";
    auto damaged = read(folder.path());
    EXPECT_FALSE(damaged.get("analytics.key").has_value());
    EXPECT_FALSE(std::filesystem::exists(file));
    const auto names = fakes::fileNames(folder.path());
    // The one file left is the damaged one under another name.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(fakes::readFile(folder.path() / names[0]), "{ not json");
}
