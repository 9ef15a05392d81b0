/*
 * Breaks text into lines by measured width and holds the metrics in use, with a built-in fallback
 * while none are installed. breakLines() splits at newlines first, then fills each line greedily,
 * at spaces where it can and inside a word where it must. Lines are byte ranges into the given
 * text, not copies.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/ui/FallbackTextMetrics.h"

namespace platform::ui {

namespace {
TextMetrics*& installed() {
    static TextMetrics* m = nullptr;
    return m;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length in bytes of the UTF-8 sequence starting at i.
std::size_t codePointLength(std::string_view s, std::size_t i) {
    // At least 1 even for malformed bytes, so loops stepping by it always advance.
    std::size_t n = 1;
    while (i + n < s.size() && isContinuationByte(s[i + n])) {
        ++n;
    }
    return n;
}
}  // namespace

TextMetrics& TextMetrics::current() {
    if (!installed()) {
        static FallbackTextMetrics fallback;
        return fallback;
    }
    return *installed();
}

// Keeps only a pointer, so the metrics must outlive this object. Nested installs must end in
// reverse order for the right previous one to return.
TextMetrics::ScopedInstall::ScopedInstall(TextMetrics& metrics) : previous_(installed()) {
    installed() = &metrics;
}
TextMetrics::ScopedInstall::~ScopedInstall() {
    installed() = previous_;
}

void TextMetrics::breakLines(std::string_view text, const TextStyle& style, float maxWidth,
                             std::vector<TextLine>& lines) {
    lines.clear();
    if (text.empty()) {
        return;
    }
    std::size_t paragraphStart = 0;
    // The <= lets a final newline make an empty last line: "a\n" gives the ranges (0, 1) and (2,
    // 0).
    while (paragraphStart <= text.size()) {
        std::size_t paragraphEnd = text.find('\n', paragraphStart);
        if (paragraphEnd == std::string_view::npos) {
            paragraphEnd = text.size();
        }
        std::string_view paragraph = text.substr(paragraphStart, paragraphEnd - paragraphStart);
        if (maxWidth <= 0 || paragraph.empty()) {
            lines.push_back({paragraphStart, paragraph.size(), textWidth(paragraph, style)});
        } else {
            std::size_t lineStart = 0;
            while (lineStart < paragraph.size()) {
                std::string_view rest = paragraph.substr(lineStart);
                float restWidth = textWidth(rest, style);
                if (restWidth <= maxWidth) {
                    lines.push_back({paragraphStart + lineStart, rest.size(), restWidth});
                    break;
                }
                // The longest prefix that ends before a space and fits.
                std::size_t fit = 0;
                // With characters 1 wide and maxWidth 5, "aa bb cc" fits up to the spaces at 2 and
                // 5, so fit is 5 and the next line starts at 6. The first prefix too wide ends the
                // search.
                for (std::size_t i = rest.find(' '); i != std::string_view::npos;
                     i = rest.find(' ', i + 1)) {
                    if (i > 0 && textWidth(rest.substr(0, i), style) <= maxWidth) {
                        fit = i;
                    } else if (i > 0) {
                        break;
                    }
                }
                std::size_t next = fit + 1;  // skips the space the line broke at
                if (fit == 0) {
                    // No space to break at: split the word, keeping at least one character.
                    fit = codePointLength(rest, 0);
                    // At the same widths "abcdefg" splits into "abcde" and "fg". A first character
                    // wider than maxWidth still gets its own line, or lineStart would never move
                    // on.
                    for (std::size_t i = fit; i < rest.size(); i += codePointLength(rest, i)) {
                        std::size_t end = i + codePointLength(rest, i);
                        if (textWidth(rest.substr(0, end), style) > maxWidth) {
                            break;
                        }
                        fit = end;
                    }
                    next = fit;
                }
                std::string_view line = rest.substr(0, fit);
                lines.push_back({paragraphStart + lineStart, line.size(), textWidth(line, style)});
                lineStart += next;
                // Further spaces at the break belong to no line, so line ranges may have gaps, and
                // spaces ending a paragraph add no line.
                while (lineStart < paragraph.size() && paragraph[lineStart] == ' ') {
                    ++lineStart;
                }
            }
        }
        if (paragraphEnd == text.size()) {
            break;
        }
        paragraphStart = paragraphEnd + 1;
    }
}

}  // namespace platform::ui
