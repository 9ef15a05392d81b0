/*
 * Measures strings with fonts loaded by a FontLibrary, which is built first and handed to the
 * SdlTextMetrics that does the measuring. No window is opened by these tests. They pin down how
 * width responds to size, weight, face and script, how a long line is broken, and what is returned
 * when no font file can be opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlTextMetrics.h"

using namespace platform;
using platform::sdl::FontLibrary;
using platform::sdl::SdlTextMetrics;

TEST(SdlTextMetrics, MeasuresWithTheGameFontsIndependentlyOfTheWindow) {
    FontLibrary fonts;
    SdlTextMetrics metrics(fonts);
    ui::TextStyle text;
    text.size = 20;
    ui::TextStyle bold = text;
    bold.bold = true;
    ui::TextStyle display = text;
    display.face = ui::FontFace::Display;

    // The bounds are loose: at size 20 the word must come out between 40 and 120 wide, which
    // catches a wrong scale without fixing the exact advance widths.
    const float w = metrics.textWidth("Continue", text);
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 120);
    EXPECT_GT(metrics.textWidth("Continue", bold), w);
    // The display style is not marked bold, yet it must measure the same as bold text.
    EXPECT_FLOAT_EQ(metrics.textWidth("Continue", display), metrics.textWidth("Continue", bold));
    // Twice the size, twice the width and line height (measured at one reference size).
    ui::TextStyle big = text;
    big.size = 40;
    EXPECT_NEAR(metrics.textWidth("Continue", big), 2 * w, 1e-3);
    EXPECT_NEAR(metrics.lineHeight(big), 2 * metrics.lineHeight(text), 1e-3);
    EXPECT_GT(metrics.lineHeight(text), 20);
    EXPECT_LT(metrics.lineHeight(text), 30);
    // Cyrillic has glyphs in these fonts.
    EXPECT_GT(metrics.textWidth("Продолжить", text), w);
    EXPECT_EQ(metrics.textWidth("", text), 0);
}

TEST(SdlTextMetrics, LinesBreakAtSpacesToFitTheWidth) {
    FontLibrary fonts;
    SdlTextMetrics metrics(fonts);
    ui::TextStyle style;
    style.size = 16;
    const std::string text = "Swap two tiles to make a row of three";
    std::vector<ui::TextLine> lines;
    metrics.breakLines(text, style, 120, lines);
    ASSERT_GT(lines.size(), 1u);
    for (const auto& line : lines) {
        EXPECT_LE(line.width, 120);
        // begin and length index into the original string, so measuring that slice again must give
        // the reported width; counting the space at a break on one side only would fail here.
        EXPECT_FLOAT_EQ(line.width, metrics.textWidth(text.substr(line.begin, line.length), style));
    }
}

TEST(FontLibrary, AFontFileThatCannotBeOpenedGivesNoFontAndMeasuresNothing) {
    FontLibrary fonts({"/nonexistent/display.ttf", "/nonexistent/text.ttf"});
    EXPECT_EQ(fonts.font(FontLibrary::Face::TEXT, 12), nullptr);
    EXPECT_EQ(fonts.measure(FontLibrary::Face::TEXT, 12, "text").width, 0);
    SdlTextMetrics metrics(fonts);
    EXPECT_EQ(metrics.textWidth("text", ui::TextStyle{}), 0);
}
