#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform::sdl {

// SDL needs its video subsystem for the clipboard; without a window nothing is copied.
bool SdlClipboard::setText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform::sdl
