#pragma once

#include "platform/services/IUrlOpener.h"

namespace platform::sdl {

// SDL_OpenURL hands the address to the desktop's opener directly; no shell is involved.
class SdlUrlOpener final : public services::IUrlOpener {
  protected:
    bool doOpenUrl(const std::string& url) override;
};

}  // namespace platform::sdl
