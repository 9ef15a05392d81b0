#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Values the player or the machine supplies at run time, credentials among them. A key is read
// first from the environment (VELLODRIM_ followed by the key in upper case, dots and dashes as
// underscores), then from the user's settings file: a JSON object of strings in the data folder.
// Values are never logged; a damaged settings file is left untouched and reads as empty.
class UserSettings {
  public:
    static constexpr const char* FILE_NAME = "settings.json";

    UserSettings() = default;
    static UserSettings load(const std::filesystem::path& file);

    std::optional<std::string> get(std::string_view key) const;
    static std::string environmentName(std::string_view key);

    // Why the file could not be used, or empty.
    const std::string& loadError() const { return loadError_; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
    std::string loadError_;
};

}  // namespace platform
