/*
 * Passes an address to SDL and turns its zero-on-success result into true.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace platform::sdl {

bool SdlUrlOpener::doOpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform::sdl
