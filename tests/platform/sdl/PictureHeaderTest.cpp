/*
 * Feeds the header reader short SVG and PNG beginnings and checks the size it finds, or that it
 * finds none when the header is cut off, foreign or gives no usable size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/PictureHeader.h"

using platform::sdl::PictureHeader;

TEST(PictureHeader, ReadsTheSvgSizeTheRasteriserWouldUse) {
    // Physical units count at 96 pixels to the inch, so 72pt, 1in, 25.4mm and 2.54cm all give 96.
    // The viewBox stands in only when width and height are both absent: with relative sizes, or
    // with just one of the two, there is no answer.
    const struct {
        const char* document;
        double width, height;  // 0: the header does not say
    } cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"60\">", 80, 60},
        {"<?xml version=\"1.0\"?>\n<svg width='120px' height='40.5px' viewBox='0 0 10 10'>", 120,
         40.5},
        {"<svg\n  width=\"72pt\"\n  height=\"1in\">", 96, 96},
        {"<svg width=\"25.4mm\" height=\"2.54cm\">", 96, 96},
        {"<svg viewBox=\"0 0 200 100\">", 200, 100},
        {"<svg viewBox=\"-5,-5, 30,40\">", 30, 40},
        {"<svg stroke-width=\"3\" width=\"50\" height=\"20\">", 50, 20},
        {"<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 10 10\">", 0, 0},
        {"<svg width=\"10em\" height=\"10em\">", 0, 0},
        {"<svg width=\"80\" viewBox=\"0 0 10 20\">", 0, 0},
        {"<svg>", 0, 0},
        {"<svg width=\"0\" height=\"10\">", 0, 0},
        {"<svg width=\"80\" height=\"60\"", 0, 0},
        {"<html><body>not a picture</body></html>", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const auto size = PictureHeader::svgSize(c.document);
        if (c.width == 0) {
            EXPECT_FALSE(size);
            continue;
        }
        ASSERT_TRUE(size);
        EXPECT_DOUBLE_EQ(size->width, c.width);
        EXPECT_DOUBLE_EQ(size->height, c.height);
    }
}

TEST(PictureHeader, ReadsThePngSizeFromItsHeaderChunk) {
    // The length is passed explicitly because the text holds zero bytes, at which a plain C string
    // would end. The width bytes 01 2c make 256 + 44 = 300.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x50", 24);
    const auto size = PictureHeader::pngSize(png);
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->width, 300);
    EXPECT_DOUBLE_EQ(size->height, 80);
    // Twenty bytes end right after the width, so the height is missing.
    EXPECT_FALSE(PictureHeader::pngSize(png.substr(0, 20)));
    EXPECT_FALSE(PictureHeader::pngSize("GIF89a and some more bytes here"));
    std::string empty = png;
    empty[19] = 0;  // width 0
    empty[18] = 0;
    EXPECT_FALSE(PictureHeader::pngSize(empty));
}
