#pragma once

#include "platform/ui/Color.h"

namespace platform::ui {

// The two faces the game uses: a heavy display face for titles and buttons, a plain text face.
enum class FontFace { Display, Text };

enum class TextAlign { Left, Center, Right };

// What decides how one run of text looks and measures. Alignment and wrapping belong to the
// label that lays the lines out, not to the style.
struct TextStyle {
    FontFace face = FontFace::Text;
    float size = 16;
    Color color{};
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace platform::ui
