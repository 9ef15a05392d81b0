#include "platform/sdl/DisplayInfo.h"

#include <SDL.h>

namespace platform::sdl {

double DisplayInfo::dpi(SDL_Window* window) {
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    float diagonal = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) {
        return DEFAULT_DPI;
    }
    // Some drivers report 0 or absurd values for virtual screens.
    if (!(diagonal >= 20 && diagonal <= 2000)) {
        return DEFAULT_DPI;
    }
    return diagonal;
}

}  // namespace platform::sdl
