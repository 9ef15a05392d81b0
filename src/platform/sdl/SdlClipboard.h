/*
 * Puts text on the system clipboard through SDL; false means nothing was copied.
 */
#pragma once

#include "platform/services/IClipboard.h"

namespace platform::sdl {

class SdlClipboard final : public services::IClipboard {
  public:
    bool setText(const std::string& text) override;
};

}  // namespace platform::sdl
