/*
 * Looks a key up in the environment first, then among the text values copied from the settings
 * document. A document that is not an object leaves no values.
 */
#include "platform/core/UserSettings.h"

#include <cctype>
#include <cstdlib>

namespace platform {

UserSettings::UserSettings(const nlohmann::json& document) {
    if (!document.is_object()) {
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

std::string UserSettings::environmentName(std::string_view key) {
    std::string name = "VELLODRIM_";
    for (char c : key) {
        // The key "a.b-c" becomes VELLODRIM_A_B_C, so keys that differ only in punctuation or case
        // share one variable.
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    }
    return name;
}

std::optional<std::string> UserSettings::get(std::string_view key) const {
    // A variable set to an empty text counts as unset and falls through to the document.
    if (const char* env = std::getenv(environmentName(key).c_str()); env && *env) {
        return std::string(env);
    }
    if (auto it = values_.find(key); it != values_.end()) {
        return it->second;
    }
    return std::nullopt;
}

}  // namespace platform
