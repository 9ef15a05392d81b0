/*
 * Renders the launch image into headless windows and reads pixels back to check scaling, cutting
 * and the black bars. Most tests build a throwaway asset folder of flat-coloured pictures, so that
 * one pixel tells which part of which picture is shown, while others use the game's own assets.
 * Sample points are derived from the renderer's letterbox viewport, so they follow the window's
 * size. The last test renders nothing to a window: it compares the shipped PNG with a fresh
 * rasterisation, pixel by pixel.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AssetFolder.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/LaunchImage.h"

using platform::sdl::HeadlessRenderer;
using platform::ui::Color;

namespace {
// Compares each colour channel on its own and ignores alpha. With the default tolerance a channel
// may be off by 8, which leaves room for rounding and smoothing when a picture is scaled.
bool near(Color c, Color expected, int tolerance = 8) {
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance;
}

const Color GREEN = Color::rgb(0x00ff00);
const Color RED = Color::rgb(0xff0000);
const Color BLUE = Color::rgb(0x0000ff);
const Color BLACK = Color::rgb(0x000000);

// The environment variable picks the folder for pictures worth looking at after a run; without it
// they go to the system's temporary folder. An existing folder is fine, since create_directories
// then does nothing.
std::filesystem::path outputFolder() {
    const char* dir = std::getenv("VELLODRIM_TEST_OUTPUT");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(p);
    return p;
}
}  // namespace

TEST(LaunchImage, CoversTheLetterboxedViewAndCutsWhatOverflows) {
    // Twice as wide as the view: green and blue outer quarters that must be cut, red between.
    AssetFolder assets;
    assets.write(std::string(platform::sdl::LAUNCH_IMAGE_ID) + ".svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"800\">"
                 "<rect width=\"240\" height=\"800\" fill=\"#00ff00\"/>"
                 "<rect x=\"240\" width=\"480\" height=\"800\" fill=\"#ff0000\"/>"
                 "<rect x=\"720\" width=\"240\" height=\"800\" fill=\"#0000ff\"/></svg>");
    const struct {
        const char* name;
        int width, height;
    } windows[] = {{"design size", 480, 800},
                   {"wide: bars left and right", 1000, 800},
                   {"tall and small: bars above and below", 300, 700}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        HeadlessRenderer renderer(w.width, w.height, assets.root());
        ASSERT_TRUE(renderer.renderLaunchImage());
        const auto& view = renderer.letterbox().viewport();
        const int left = static_cast<int>(view.x);
        const int top = static_cast<int>(view.y);
        // The last column inside the view, hence the -1. In the 300 x 700 window the scale is
        // 0.625, so the view is 300 x 500 with its top at 100: columns run from 0 to 299 and rows
        // from 100 to 599.
        const int right = static_cast<int>(view.x + view.w) - 1;
        const int bottom = static_cast<int>(view.y + view.h) - 1;
        const int middle = (top + bottom) / 2;
        // Red from edge to edge of the view: the picture's middle half, scaled to the view.
        for (int x : {left, (left + right) / 2, right}) {
            for (int y : {top, middle, bottom}) {
                EXPECT_TRUE(near(renderer.pixel(x, y), RED)) << x << "," << y;
            }
        }
        // Around the view: black bars, none of the green or blue that overflowed.
        EXPECT_TRUE(near(renderer.pixel(left - 1, middle), BLACK));
        EXPECT_TRUE(near(renderer.pixel(right + 1, middle), BLACK));
        EXPECT_TRUE(near(renderer.pixel((left + right) / 2, top - 1), BLACK));
        EXPECT_TRUE(near(renderer.pixel((left + right) / 2, bottom + 1), BLACK));
        // Scans the full width, bars included. In the 1000 x 800 window the view starts at 260 and
        // the picture, 960 wide, would reach from 20 to 980, so without the cut green would show
        // in the left bar. The wide tolerance of 100 also catches darkened green or blue, while
        // pure red and black are 255 away from both in one channel.
        for (int x = 0; x < w.width; x += 7) {
            EXPECT_FALSE(near(renderer.pixel(x, middle), GREEN, 100));
            EXPECT_FALSE(near(renderer.pixel(x, middle), BLUE, 100));
        }
    }
}

TEST(LaunchImage, WithoutThePictureTheFrameIsBlack) {
    AssetFolder assets;
    HeadlessRenderer renderer(480, 800, assets.root());
    // The call reports the missing picture, yet it must still leave a frame that can be read back
    // and is black at the centre and the corner.
    EXPECT_FALSE(renderer.renderLaunchImage());
    EXPECT_TRUE(near(renderer.pixel(240, 400), BLACK));
    EXPECT_TRUE(near(renderer.pixel(0, 0), BLACK));
}

TEST(LaunchImage, TheGamesOwnPictureFillsTheViewBetweenBlackBars) {
    // No asset root is given here, so the picture comes from the game's own assets. The window is
    // wider than the design proportions, which gives a bar of 260 pixels on each side.
    HeadlessRenderer renderer(1000, 800);
    ASSERT_TRUE(renderer.renderLaunchImage());
    EXPECT_TRUE(renderer.savePng(outputFolder() / "launch-image-wide-window.png"));
    const auto& view = renderer.letterbox().viewport();
    int lit = 0;
    int samples = 0;
    // Both loops take 17 steps, from 0.02 to 0.98 of the view, which makes 289 samples. Integer
    // division turns nine tenths of that into 260, so at least 261 samples must be lit and the
    // artwork may have up to 28 dark spots.
    for (double fy = 0.02; fy < 1; fy += 0.06) {
        for (double fx = 0.02; fx < 1; fx += 0.06) {
            ++samples;
            const Color c = renderer.pixel(static_cast<int>(view.x + fx * view.w),
                                           static_cast<int>(view.y + fy * view.h));
            lit += near(c, BLACK, 12) ? 0 : 1;
        }
    }
    EXPECT_GT(lit, samples * 9 / 10);
    EXPECT_TRUE(near(renderer.pixel(static_cast<int>(view.x) - 1, 400), BLACK));
    EXPECT_TRUE(near(renderer.pixel(static_cast<int>(view.x + view.w) + 1, 400), BLACK));
}

// The window shows the shipped raster where the view is no larger than it, and rasterises the
// picture where it is larger.
TEST(LaunchImage, AViewNoLargerThanTheShippedRasterShowsTheRaster) {
    AssetFolder assets;
    assets.writeSvg(std::string(platform::sdl::LAUNCH_IMAGE_ID) + ".svg", 480, 800, "#ff0000");
    {
        // A blue raster, unlike the red picture, to tell which one is shown.
        AssetFolder blue;
        // The blue picture needs the same id as the red one, because rasteriseLaunchImage looks it
        // up by that id, so it lives in a folder of its own. Only its raster is then saved among
        // the red picture's assets.
        blue.writeSvg(std::string(platform::sdl::LAUNCH_IMAGE_ID) + ".svg", 480, 800, "#0000ff");
        platform::sdl::ImageLibrary images{platform::sdl::AssetLocator(blue.root())};
        SDL_Surface* raster = platform::sdl::rasteriseLaunchImage(images);
        ASSERT_TRUE(raster);
        const auto file = assets.root() / (std::string(platform::sdl::LAUNCH_RASTER_ID) + ".png");
        ASSERT_EQ(IMG_SavePNG(raster, file.string().c_str()), 0);
        SDL_FreeSurface(raster);
    }
    // All three windows have the design proportions or nearly so, and the centre lies within the
    // picture. The first two are no larger than 480 x 800 and must show the raster's blue; the
    // third doubles both sides and must show the red of the SVG.
    const struct {
        int width, height;
        Color shown;
    } windows[] = {{480, 800, BLUE}, {300, 500, BLUE}, {960, 1600, RED}};
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(w.width) + " x " + std::to_string(w.height));
        HeadlessRenderer renderer(w.width, w.height, assets.root());
        ASSERT_TRUE(renderer.renderLaunchImage());
        EXPECT_TRUE(near(renderer.pixel(w.width / 2, w.height / 2), w.shown));
    }
}

// The raster the game ships is the launch picture as it stands (tools/launch_raster).
TEST(LaunchImage, TheShippedRasterIsTheLaunchPictureAsItStands) {
    platform::sdl::ImageLibrary images{
        platform::sdl::AssetLocator(platform::sdl::AssetLocator::defaultRoot())};
    SDL_Surface* expected = platform::sdl::rasteriseLaunchImage(images);
    ASSERT_TRUE(expected);
    const auto file =
        images.assets().root() / (std::string(platform::sdl::LAUNCH_RASTER_ID) + ".png");
    SDL_Surface* shipped = IMG_Load(file.string().c_str());
    ASSERT_TRUE(shipped) << file << " is missing: run launch_raster";
    // Both surfaces are brought to one 32-bit format first, because a loaded PNG may have another
    // pixel layout and equal colours would then differ as raw words.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(shipped, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        // The pitch is a row's length in bytes and may include padding, so rows are found through
        // it and not through the width. Dividing by 4 turns bytes into steps of a Uint32 pointer.
        const auto* ra = static_cast<const Uint32*>(a->pixels) + y * a->pitch / 4;
        const auto* rb = static_cast<const Uint32*>(b->pixels) + y * b->pitch / 4;
        for (int x = 0; x < a->w; ++x) {
            // The whole word is compared, alpha included and without tolerance, so a single
            // changed pixel fails the test.
            differing += ra[x] != rb[x] ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "the launch picture changed: run launch_raster";
    // The conversions return new surfaces, so all four have to be freed, not just the two that
    // were loaded or rasterised.
    for (SDL_Surface* s : {expected, shipped, a, b}) {
        SDL_FreeSurface(s);
    }
}
