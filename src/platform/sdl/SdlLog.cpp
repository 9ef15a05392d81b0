/*
 * Passes messages to SDL's log as warnings or errors and shows error boxes, logging a warning if a
 * box fails. The views are copied into strings because SDL's C functions need a terminating null.
 */
#include "platform/sdl/SdlLog.h"

#include <SDL.h>

#include <string>

namespace platform::sdl {

void SdlLog::problem(std::string_view line) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

void SdlLog::error(std::string_view line) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
}

void SdlLog::errorBox(std::string_view title, std::string_view text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                 std::string(text).c_str(), nullptr) != 0) {
        problem(std::string("The message box cannot be shown: ") + SDL_GetError());
    }
}

}  // namespace platform::sdl
