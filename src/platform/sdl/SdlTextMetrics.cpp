/*
 * Measures text at one fixed size and scales the result linearly to the requested style.
 */
#include "platform/sdl/SdlTextMetrics.h"

#include "platform/sdl/SdlCanvas.h"

namespace platform::sdl {

float SdlTextMetrics::textWidth(std::string_view text, const ui::TextStyle& style) {
    if (text.empty() || style.size <= 0) {
        return 0;
    }
    const auto e = fonts_.measure(SdlCanvas::faceOf(style), REFERENCE_SIZE, text);
    // A line measuring 250 at REFERENCE_SIZE 100 gives 250 * 24 / 100 = 60 for style size 24.
    return static_cast<float>(e.width) * style.size / REFERENCE_SIZE;
}

float SdlTextMetrics::lineHeight(const ui::TextStyle& style) {
    if (style.size <= 0) {
        return 0;
    }
    return static_cast<float>(fonts_.lineSkip(SdlCanvas::faceOf(style), REFERENCE_SIZE)) *
           style.size / REFERENCE_SIZE;
}

}  // namespace platform::sdl
