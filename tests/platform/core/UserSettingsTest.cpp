#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/UserSettings.h"

using namespace platform;

TEST(UserSettings, EnvironmentWinsOverTheFileAndDamageReadsAsEmpty) {
    const auto dir = std::filesystem::temp_directory_path() / "vellodrim-settings-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / UserSettings::FILE_NAME;
    std::ofstream(file) << R"({"analytics.key": "from-file", "number": 5})";

    unsetenv("VELLODRIM_ANALYTICS_KEY");
    auto settings = UserSettings::load(file);
    EXPECT_EQ(settings.get("analytics.key"), "from-file");
    EXPECT_FALSE(settings.get("number").has_value());
    setenv("VELLODRIM_ANALYTICS_KEY", "from-env", 1);
    EXPECT_EQ(settings.get("analytics.key"), "from-env");
    unsetenv("VELLODRIM_ANALYTICS_KEY");

    std::ofstream(file) << "{ not json";
    auto damaged = UserSettings::load(file);
    EXPECT_FALSE(damaged.loadError().empty());
    EXPECT_FALSE(damaged.get("analytics.key").has_value());
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove_all(dir);
}
