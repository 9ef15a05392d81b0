/*
 * Reduces a locale name to a language code by cutting it at the first separator, checking the
 * language part and treating Chinese separately.
 */
#include "platform/sdl/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace platform::sdl {

namespace {
constexpr const char* FALLBACK = "en";

std::string lower(std::string_view s) {
    std::string out;
    for (char c : s) {
        // The cast keeps bytes above 127 from becoming negative, which std::tolower does not
        // accept.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

bool allLetters(std::string_view s) {
    for (char c : s) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}
}  // namespace

// The first non-empty variable ends the search even if it names no language: LC_ALL=C with
// LANG=ru_RU gives "en".
std::string SystemLanguage::fromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return reduce(value);
        }
    }
    return FALLBACK;
}

std::string SystemLanguage::reduce(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto end = locale.find_first_of("_-.@");
    // Without a separator the whole name is taken. "pt_BR.UTF-8" is cut at 2 and gives "pt".
    const std::string language = lower(locale.substr(0, end));
    if (language.size() < 2 || language.size() > 3 || !allLetters(language)) {
        return FALLBACK;  // "C", "POSIX", empty or garbage
    }
    if (language == "zh" && end != std::string_view::npos &&
        (locale[end] == '_' || locale[end] == '-')) {
        // For "zh_TW.UTF-8" this takes "TW" and yields "zh-TW"; for "zh_" it is empty and yields
        // "zh-CN".
        const auto territory = locale.substr(end + 1, 2);
        const std::string t = lower(territory);
        if (t == "tw" || t == "hk" || t == "mo") {
            return "zh-TW";
        }
        return "zh-CN";
    }
    if (language == "zh") {
        return "zh-CN";
    }
    return language;
}

}  // namespace platform::sdl
