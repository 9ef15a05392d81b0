#include "platform/core/UserSettings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

UserSettings UserSettings::load(const std::filesystem::path& file) {
    UserSettings settings;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return settings;
    }
    std::ifstream in(file, std::ios::binary);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        settings.loadError_ = "the settings file is not a JSON object: " + file.string();
        return settings;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            settings.values_[key] = value.get<std::string>();
        }
    }
    return settings;
}

std::string UserSettings::environmentName(std::string_view key) {
    std::string name = "VELLODRIM_";
    for (char c : key) {
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    }
    return name;
}

std::optional<std::string> UserSettings::get(std::string_view key) const {
    if (const char* env = std::getenv(environmentName(key).c_str()); env && *env) {
        return std::string(env);
    }
    if (auto it = values_.find(key); it != values_.end()) {
        return it->second;
    }
    return std::nullopt;
}

}  // namespace platform
