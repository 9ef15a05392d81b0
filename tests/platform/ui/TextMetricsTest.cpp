#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/FallbackTextMetrics.h"

using namespace platform::ui;

namespace {
std::vector<std::string> lines(std::string_view text, float maxWidth) {
    FallbackTextMetrics m;
    TextStyle style;  // 16 px text face: 8 px a character
    std::vector<TextLine> out;
    m.breakLines(text, style, maxWidth, out);
    std::vector<std::string> result;
    for (const auto& l : out) {
        result.emplace_back(text.substr(l.begin, l.length));
        EXPECT_FLOAT_EQ(l.width, m.textWidth(text.substr(l.begin, l.length), style));
    }
    return result;
}
}  // namespace

TEST(TextMetrics, FallbackCountsCodePoints) {
    FallbackTextMetrics m;
    TextStyle text{FontFace::Text, 20};
    TextStyle display{FontFace::Display, 20};
    EXPECT_FLOAT_EQ(m.textWidth("abc", text), 30);
    EXPECT_FLOAT_EQ(m.textWidth("абв", text), 30);  // two bytes each, one character each
    EXPECT_FLOAT_EQ(m.textWidth("abc", display), 36);
    EXPECT_FLOAT_EQ(m.lineHeight(text), 25);
}

TEST(TextMetrics, BreaksLines) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", 100, {}},
        {"one line", 0, {"one line"}},
        {"a\nb\n", 0, {"a", "b", ""}},
        {"hello world", 88, {"hello world"}},  // 11 chars = 88 px: fits exactly
        {"hello world", 87, {"hello", "world"}},
        {"aa bb cc dd", 40, {"aa bb", "cc dd"}},
        {"a  b", 8, {"a", "b"}},                     // spaces at a break vanish
        {"abcdefghij", 32, {"abcd", "efgh", "ij"}},  // a word too long is split
        {"абвгд еж", 24, {"абв", "гд", "еж"}},       // by characters, not bytes
        {"x", 1, {"x"}},                             // at least one character per line
        {"first line\nsecond", 48, {"first", "line", "second"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lines(c.text, c.maxWidth), c.expected) << c.text << " / " << c.maxWidth;
    }
}
