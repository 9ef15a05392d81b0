/*
 * Estimates text size from the style and the character count alone.
 */
#include "platform/ui/FallbackTextMetrics.h"

namespace platform::ui {

float FallbackTextMetrics::charWidth(const TextStyle& style) {
    bool heavy = style.bold || style.face == FontFace::Display;
    return style.size * (heavy ? 0.6f : 0.5f);
}

float FallbackTextMetrics::textWidth(std::string_view text, const TextStyle& style) {
    std::size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes look like 10xxxxxx and aren't counted: "é" is C3 A9, one
        // character, 10 wide at size 20 when not heavy.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return static_cast<float>(count) * charWidth(style);
}

float FallbackTextMetrics::lineHeight(const TextStyle& style) {
    return style.size * 1.25f;
}

}  // namespace platform::ui
