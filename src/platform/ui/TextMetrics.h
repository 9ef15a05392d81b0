#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ui/TextStyle.h"

namespace platform::ui {

// One laid-out line: a byte range of the measured text (without the breaking space or newline)
// and its width in design pixels.
struct TextLine {
    std::size_t begin = 0;
    std::size_t length = 0;
    float width = 0;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Measures text for layout. The SDL runtime installs one backed by its fonts; without it a
// deterministic fallback answers, so layouts can be tested without a window. Text is UTF-8.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;

    // Width of one line of text (no breaking) in design pixels.
    virtual float textWidth(std::string_view text, const TextStyle& style) = 0;
    // Distance from one line's top to the next line's top.
    virtual float lineHeight(const TextStyle& style) = 0;

    // Breaks text into lines: always at '\n'; and when maxWidth > 0, greedily at spaces so that
    // each line fits; a word wider than maxWidth alone is split between characters. Empty text
    // gives no lines. Overridable, but the default uses only textWidth.
    virtual void breakLines(std::string_view text, const TextStyle& style, float maxWidth,
                            std::vector<TextLine>& lines);

    // The installed metrics, or the fallback when none is installed.
    static TextMetrics& current();
    class ScopedInstall {
      public:
        explicit ScopedInstall(TextMetrics& metrics);
        ~ScopedInstall();
        ScopedInstall(const ScopedInstall&) = delete;
        ScopedInstall& operator=(const ScopedInstall&) = delete;

      private:
        TextMetrics* previous_;
    };
};

}  // namespace platform::ui
