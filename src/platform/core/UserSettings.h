#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Values the player or the machine supplies at run time, credentials among them. A key is read
// first from the environment (VELLODRIM_ followed by the key in upper case, dots and dashes as
// underscores), then from the user's settings file: the local store "settings" of the data
// folder (settings.json), a JSON object whose text values are the settings; other values are
// ignored. The game never writes it; a file that cannot be used is set aside by the store like
// any other, and the settings are the defaults. Values are never logged.
class UserSettings {
  public:
    static constexpr const char* STORE_NAME = "settings";

    UserSettings() = default;
    explicit UserSettings(const nlohmann::json& document);

    std::optional<std::string> get(std::string_view key) const;
    static std::string environmentName(std::string_view key);

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
