#pragma once

#include "platform/ui/TextMetrics.h"

namespace platform::ui {

// Metrics that need no font: every character (UTF-8 code point) is 0.5 em wide (0.6 em in
// bold or the display face) and a line is 1.25 em high. Exact and simple, for unit tests.
class FallbackTextMetrics : public TextMetrics {
  public:
    float textWidth(std::string_view text, const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;

    static float charWidth(const TextStyle& style);
};

}  // namespace platform::ui
