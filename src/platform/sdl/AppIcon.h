#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Window;

namespace platform::sdl {

class ImageLibrary;

// The game's icon, made from its own art (images/ui/app_icon, the logo's crest on a board
// tile): the window's icon, and the PNG sizes of the desktop's icon theme, which
// tools/app_icon_png makes from it at build time.
class AppIcon {
  public:
    static constexpr const char* ID = "images/ui/app_icon";
    // What the window is given: enough for a title bar or a task bar (a desktop that shows a
    // larger one takes the entry's icon from the theme), and about a millisecond to rasterise
    // before the first frame.
    static constexpr int WINDOW_SIZE = 64;

    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    // The icon `size` pixels square; empty when the picture is missing or does not decode
    // (the picture library says so in the log).
    static Surface render(ImageLibrary& images, int size);
    // Gives the window its icon; false when there is none to give.
    static bool applyTo(SDL_Window* window, ImageLibrary& images);
};

}  // namespace platform::sdl
