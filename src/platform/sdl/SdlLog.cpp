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

}  // namespace platform::sdl
