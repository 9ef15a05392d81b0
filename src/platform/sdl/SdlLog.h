#pragma once

#include <string_view>

namespace platform::sdl {

// The game's problems, one line each naming the file or service and the reason (never a
// credential), through SDL's log: standard error on the desktop, the system log on a phone.
// The text is passed as an argument, never as a format, so a path with a '%' prints as it is.
class SdlLog {
  public:
    // Something the game can go on without: a picture, a font size, a text file.
    static void problem(std::string_view line);
    // Something the game cannot start without.
    static void error(std::string_view line);
    // Shows `text` in an error message box over no window; if the box cannot be shown, says so
    // as a problem.
    static void errorBox(std::string_view title, std::string_view text);
};

}  // namespace platform::sdl
