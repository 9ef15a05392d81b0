/*
 * Checks the arithmetic that fits the 480 x 800 design space into a window. One table of windows
 * feeds two tests: the first checks scale and viewport in pixels, the second sends design points
 * out to window coordinates and expects the mapping to bring them back. The remaining tests cover
 * a window of no size and the placing of a picture that must cover an area.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/Letterbox.h"

using platform::sdl::Letterbox;

namespace {
// The size is given twice because on a high DPI display the drawable has more pixels than the
// window has points. The scale is in pixels per design unit.
struct WindowCase {
    const char* name;
    int pixelW, pixelH, windowW, windowH;
    double scale;
    double barX, barY;  // the viewport's origin in pixels
};

// The smaller of the two ratios sets the scale and the rest is split into two equal bars. For 2000
// x 1600 pixels the ratios are 4.17 and 2, so the view is 960 wide and each bar is (2000 - 960) /
// 2 = 520 pixels, although the window is only 1000 points wide.
const WindowCase CASES[] = {
    {"design size", 480, 800, 480, 800, 1.0, 0, 0},
    {"twice as large", 960, 1600, 960, 1600, 2.0, 0, 0},
    {"wide: bars left and right", 1000, 800, 1000, 800, 1.0, 260, 0},
    {"tall: bars above and below", 480, 1000, 480, 1000, 1.0, 0, 100},
    {"smaller than design", 240, 500, 240, 500, 0.5, 0, 50},
    {"high DPI: twice the pixels of the points", 960, 1600, 480, 800, 2.0, 0, 0},
    {"high DPI and wide", 2000, 1600, 1000, 800, 2.0, 520, 0},
};
}  // namespace

TEST(Letterbox, DesignSpaceFillsTheWindowCentredWithItsProportions) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        Letterbox box(c.pixelW, c.pixelH, c.windowW, c.windowH);
        EXPECT_DOUBLE_EQ(box.scale(), c.scale);
        EXPECT_DOUBLE_EQ(box.viewport().x, c.barX);
        EXPECT_DOUBLE_EQ(box.viewport().y, c.barY);
        EXPECT_DOUBLE_EQ(box.viewport().w, 480 * c.scale);
        EXPECT_DOUBLE_EQ(box.viewport().h, 800 * c.scale);
    }
}

TEST(Letterbox, WindowPointsMapThroughTheBarsIntoDesignSpace) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        Letterbox box(c.pixelW, c.pixelH, c.windowW, c.windowH);
        // Taken from the width but used for both axes, so a new case must keep the same ratio of
        // points to pixels in both directions.
        const double pointsPerPixel = static_cast<double>(c.windowW) / c.pixelW;
        // The picture's corners and centre, given in window points.
        const struct {
            double designX, designY;
        } spots[] = {{0, 0}, {480, 800}, {240, 400}, {12.5, 700}};
        for (const auto& s : spots) {
            // Goes from design space to pixels by hand, for the mapping to undo. In the high DPI
            // and wide case, design point (240, 400) lies at pixel (1000, 800), which is (500,
            // 400) in points and (0.5, 0.5) as a fraction.
            const double px = c.barX + s.designX * c.scale;
            const double py = c.barY + s.designY * c.scale;
            const auto p = box.windowToDesign(px * pointsPerPixel, py * pointsPerPixel);
            EXPECT_NEAR(p.x, s.designX, 1e-9);
            EXPECT_NEAR(p.y, s.designY, 1e-9);
            // Normalised positions are fractions of the whole drawable, bars included, not of the
            // viewport.
            const auto n = box.normalizedToDesign(px / c.pixelW, py / c.pixelH);
            EXPECT_NEAR(n.x, s.designX, 1e-9);
            EXPECT_NEAR(n.y, s.designY, 1e-9);
        }
        // The window's own corner lies on a bar (or on the picture's corner when there is none).
        const auto corner = box.windowToDesign(0, 0);
        // Points on a bar are not clamped: a bar of 520 pixels at scale 2 puts the window's corner
        // at -260 in design space.
        EXPECT_NEAR(corner.x, -c.barX / c.scale, 1e-9);
        EXPECT_NEAR(corner.y, -c.barY / c.scale, 1e-9);
    }
}

TEST(Letterbox, ADegenerateWindowStillGivesAUsableMapping) {
    // With sizes of zero, the plain ratios would give a scale of zero or a division by zero, and
    // infinite or undefined positions.
    Letterbox box(0, 0, 0, 0);
    EXPECT_GT(box.scale(), 0);
    const auto p = box.windowToDesign(0, 0);
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.y));
}

TEST(Letterbox, ACoveringPictureFillsTheAreaBothWaysCentredWithItsProportions) {
    using Rect = Letterbox::Rect;
    const struct {
        const char* name;
        double pictureW, pictureH;
        Rect area;
        Rect expected;
    } cases[] = {
        {"same size", 480, 800, {0, 0, 480, 800}, {0, 0, 480, 800}},
        {"same proportions, scaled up, behind a bar",
         480,
         800,
         {260, 0, 960, 1600},
         {260, 0, 960, 1600}},
        {"smaller: grows to fit", 240, 400, {0, 50, 480, 800}, {0, 50, 480, 800}},
        {"wider: overflows left and right", 960, 800, {0, 0, 480, 800}, {-240, 0, 960, 800}},
        {"taller: overflows above and below", 480, 1600, {0, 0, 480, 800}, {0, -400, 480, 1600}},
        {"square into a tall area away from the origin",
         100,
         100,
         {10, 20, 480, 800},
         {-150, 20, 800, 800}},
        {"wide and larger: shrinks to the area's height",
         2000,
         1000,
         {0, 0, 480, 800},
         {-560, 0, 1600, 800}},
        {"no size", 0, 800, {10, 20, 480, 800}, {10, 20, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Covering takes the larger ratio where the letterbox takes the smaller. For 2000 x 1000
        // into 480 x 800 the ratios are 0.24 and 0.8, so the picture becomes 1600 x 800 and starts
        // at (480 - 1600) / 2 = -560. A picture without a width has no ratio and yields an empty
        // rectangle at the area's origin.
        const Rect r = Letterbox::cover(c.pictureW, c.pictureH, c.area);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9);
        EXPECT_NEAR(r.y, c.expected.y, 1e-9);
        EXPECT_NEAR(r.w, c.expected.w, 1e-9);
        EXPECT_NEAR(r.h, c.expected.h, 1e-9);
    }
}
