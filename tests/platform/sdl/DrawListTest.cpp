#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/DrawList.h"

namespace platform::sdl {
namespace {

constexpr SDL_Rect OUTPUT{0, 0, 64, 64};
constexpr SDL_Color OPAQUE_RED{255, 0, 0, 255};

struct Span {
    int from;  // first pixel
    int to;    // one past the last
};

// The columns of row 0 that the frame's damage reaches.
std::vector<bool> damagedColumns(const std::vector<SDL_Rect>& damage) {
    std::vector<bool> columns(OUTPUT.w, false);
    for (const SDL_Rect& r : damage) {
        if (r.y <= 0 && r.y + r.h > 0) {
            for (int x = std::max(0, r.x); x < std::min(OUTPUT.w, r.x + r.w); ++x) {
                columns[x] = true;
            }
        }
    }
    return columns;
}

struct GoneFill {
    const char* name;
    float x;
    float width;
    // Every pixel either kind of renderer draws for it: the software renderer cuts x and the
    // width to whole numbers, an accelerated one covers the pixels whose centres lie inside.
    Span drawn;
};

class DrawListGoneFill : public ::testing::TestWithParam<GoneFill> {};

// A fill that is gone must be drawn over wherever a renderer put its pixels, or a column of it
// stays on the screen.
TEST_P(DrawListGoneFill, TheNextFrameRedrawsEveryPixelItMayHaveDrawn) {
    const GoneFill& c = GetParam();
    DrawList list;
    list.begin();
    list.setClip(OUTPUT);
    list.fill(SDL_FRect{c.x, 0, c.width, 4}, OPAQUE_RED, SDL_BLENDMODE_NONE);
    list.finish(true, OUTPUT);

    list.begin();
    list.setClip(OUTPUT);
    const auto columns = damagedColumns(list.finish(false, OUTPUT));
    for (int x = c.drawn.from; x < c.drawn.to; ++x) {
        EXPECT_TRUE(columns[x]) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DrawListGoneFill,
    ::testing::Values(
        GoneFill{"WholePixels", 10, 5, {10, 15}},            // whole pixels: both draw 10-14
        GoneFill{"FractionalLeftEdge", 10.7f, 5, {10, 16}},  // software 10-14, accelerated 11-15
        GoneFill{
            "FractionalBothEdges", 10.2f, 5.6f, {10, 16}},  // software 10-14, accelerated 10-15
        GoneFill{"LessThanAPixel", 0.4f, 0.5f, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });  // software none, accelerated 0

TEST(DrawList, AFillOnWholePixelsDamagesExactlyItsPixels) {
    DrawList list;
    list.begin();
    list.setClip(OUTPUT);
    list.fill(SDL_FRect{8, 8, 16, 4}, OPAQUE_RED, SDL_BLENDMODE_NONE);
    list.finish(true, OUTPUT);
    list.begin();
    list.setClip(OUTPUT);
    const auto& damage = list.finish(false, OUTPUT);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].x, 8);
    EXPECT_EQ(damage[0].y, 8);
    EXPECT_EQ(damage[0].w, 16);
    EXPECT_EQ(damage[0].h, 4);
}

}  // namespace
}  // namespace platform::sdl
