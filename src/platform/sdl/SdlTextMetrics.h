#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/ui/TextMetrics.h"

namespace platform::sdl {

// Text measured with the game's fonts. Widths are taken at one large reference size and scaled,
// so a layout measures the same at any window size, and agrees within a pixel or so with the
// text as it is rasterised at the window's pixel size.
class SdlTextMetrics : public ui::TextMetrics {
  public:
    static constexpr int REFERENCE_SIZE = 100;

    explicit SdlTextMetrics(FontLibrary& fonts) : fonts_(fonts) {}

    float textWidth(std::string_view text, const ui::TextStyle& style) override;
    float lineHeight(const ui::TextStyle& style) override;

  private:
    FontLibrary& fonts_;
};

}  // namespace platform::sdl
