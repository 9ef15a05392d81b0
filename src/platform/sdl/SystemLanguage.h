#pragma once

#include <string>
#include <string_view>

namespace platform::sdl {

// The system's language code as a phone runtime reports it: two lower-case letters ("ru"),
// Chinese with its region ("zh-CN", "zh-TW"), "en" when the system names no language.
class SystemLanguage {
  public:
    // From LC_ALL, LC_MESSAGES, then LANG: the first that is set and not empty decides.
    static std::string fromEnvironment();
    // One POSIX locale name ("ru_RU.UTF-8", "de", "C") to its language code.
    static std::string reduce(std::string_view locale);
};

}  // namespace platform::sdl
