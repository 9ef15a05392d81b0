#pragma once

struct SDL_Window;

namespace platform::sdl {

// What the screen under a window is like.
class DisplayInfo {
  public:
    static constexpr double DEFAULT_DPI = 96;
    // The diagonal dots per inch of the window's display, DEFAULT_DPI when SDL cannot tell
    // (no window, the dummy driver, a display that reports nonsense).
    static double dpi(SDL_Window* window);
};

}  // namespace platform::sdl
