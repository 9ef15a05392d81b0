#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "AssetFolder.h"
#include "LogCapture.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/Stage.h"

using namespace platform;
using platform::sdl::HeadlessRenderer;
using platform::sdl::TextureCache;
using platform::ui::Color;

namespace {
// A component that draws whatever the test tells it to.
class Painter : public ui::Component {
  public:
    explicit Painter(std::function<void(ui::Canvas&)> paint) : paint_(std::move(paint)) {}
    void draw(ui::Canvas& canvas) override { paint_(canvas); }

  private:
    std::function<void(ui::Canvas&)> paint_;
};

std::filesystem::path outputFolder() {
    const char* dir = std::getenv("VELLODRIM_TEST_OUTPUT");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(p);
    return p;
}

bool near(Color c, Color expected, int tolerance = 8) {
    return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
           std::abs(c.b - expected.b) <= tolerance;
}

::testing::AssertionResult colourIs(Color c, Color expected, int tolerance = 8) {
    if (near(c, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "), expected rgb("
           << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

const Color BACKGROUND = Color::rgb(0x203040);
const Color RED = Color::rgb(0xff0000);
const Color BLUE = Color::rgb(0x0000ff);
const Color BLACK = Color::rgb(0x000000);
const Color WHITE = Color::rgb(0xffffff);

class HeadlessRendererTest : public ::testing::Test {
  protected:
    HeadlessRendererTest() {
        assets.writeSvg("images/red.svg", 40, 40, "#ff0000");
        assets.writeSvg("clips/blink/00.svg", 10, 10, "#ff0000");
        assets.writeSvg("clips/blink/01.svg", 10, 10, "#0000ff");
    }
    void paint(std::function<void(ui::Canvas&)> fn) {
        stage.content().addChild(std::make_shared<Painter>(std::move(fn)));
    }
    void background() {
        paint([](ui::Canvas& c) { c.fillRect({0, 0, 480, 800}, BACKGROUND); });
    }

    AssetFolder assets;
    ui::Stage stage;
};
}  // namespace

TEST_F(HeadlessRendererTest, DrawsFillsPicturesAndTextIntoAPngFile) {
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) {
        c.fillRect({10, 10, 100, 50}, BLUE);
        c.drawImage("images/red", {200, 100, 80, 80});
        ui::TextStyle style;
        style.size = 40;
        style.color = WHITE;
        style.face = ui::FontFace::Display;
        c.drawText("MMMM", {20, 300}, style);
    });
    const auto file = outputFolder() / "headless-fill-image-text.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(renderer.renderToPng(stage, file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);

    EXPECT_TRUE(colourIs(renderer.designPixel(60, 35), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(240, 140), RED));
    EXPECT_TRUE(colourIs(renderer.designPixel(195, 140), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.designPixel(400, 700), BACKGROUND));
    // Some of the text's pixels are white, and it lies where it was put.
    int white = 0;
    for (int x = 20; x < 200; ++x) {
        for (int y = 300; y < 350; ++y) {
            white += near(renderer.designPixel(x, y), WHITE, 40) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_FALSE(renderer.stageRenderer().textures().rasterCount() == 0);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST_F(HeadlessRendererTest, AMissingPictureDrawsNothingAndIsNamedForTheChecks) {
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) {
        c.drawImage("images/not_there", {0, 0, 480, 800});
        c.drawImage("../outside", {0, 0, 480, 800});
        c.drawImage("images/red", {0, 0, 20, 20});
    });
    renderer.render(stage);
    renderer.render(stage);  // asking again costs nothing and changes nothing
    EXPECT_TRUE(colourIs(renderer.designPixel(240, 400), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.designPixel(10, 10), RED));
    EXPECT_EQ(renderer.images().missing().count("images/not_there"), 1u);
    EXPECT_EQ(renderer.images().missing().count("../outside"), 1u);
    EXPECT_EQ(renderer.images().missing().size(), 2u);
}

TEST_F(HeadlessRendererTest, APictureWhoseHeaderReadsButWhoseDataDoesNotIsMissingToo) {
    // A PNG cut off after its header: the size is known, the pixels are not.
    assets.write("images/cut.png",
                 std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24));
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) { c.drawImage("images/cut", {0, 0, 480, 800}); });
    EXPECT_EQ(renderer.assetMetrics().imageSize("images/cut"), (ui::AssetMetrics::Size{16, 16}));
    LogCapture log;
    renderer.render(stage);
    renderer.render(stage);
    EXPECT_TRUE(colourIs(renderer.designPixel(240, 400), BACKGROUND));
    EXPECT_EQ(renderer.images().missing().count("images/cut"), 1u);
    // Said once, when the first raster failed, with the file and SDL_image's reason.
    EXPECT_EQ(
        log.count({(assets.root() / "images/cut.png").string(), "cannot be decoded: ", "PNG"}), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(HeadlessRendererTest, LetterboxesIntoAWideTargetWithBlackBars) {
    HeadlessRenderer renderer(1000, 800, assets.root());
    background();
    renderer.render(stage);
    EXPECT_TRUE(colourIs(renderer.pixel(100, 400), BLACK));
    EXPECT_TRUE(colourIs(renderer.pixel(900, 400), BLACK));
    EXPECT_TRUE(colourIs(renderer.pixel(500, 400), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.pixel(261, 1), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.pixel(258, 1), BLACK));
}

TEST_F(HeadlessRendererTest, TransformsAlphaAndClipsApply) {
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) {
        // Rotated a quarter turn about (300, 300): the 100 x 20 bar becomes 20 x 100.
        c.pushTransform(ui::Matrix::translation(300, 300) * ui::Matrix::rotation(90));
        c.drawImage("images/red", {0, -10, 100, 20});
        c.popTransform();
        // Turned and half transparent: the alpha applies once.
        c.pushTransform(ui::Matrix::translation(400, 500) * ui::Matrix::rotation(45));
        c.pushAlpha(0.5f);
        c.drawImage("images/red", {-20, -20, 40, 40});
        c.popAlpha();
        c.popTransform();
        // Half transparent white over the background.
        c.pushAlpha(0.5f);
        c.fillRect({0, 600, 100, 100}, WHITE);
        c.popAlpha();
        // Clipped to its left half.
        c.pushClip({300, 600, 50, 100});
        c.fillRect({300, 600, 100, 100}, BLUE);
        c.popClip();
        // Scaled twice by the transform: a 10 x 10 fill covers 20 x 20.
        c.pushTransform(ui::Matrix::translation(100, 100) * ui::Matrix::scaling(2, 2));
        c.fillRect({0, 0, 10, 10}, BLUE);
        c.popTransform();
    });
    renderer.render(stage);
    EXPECT_TRUE(colourIs(renderer.designPixel(300, 350), RED));
    EXPECT_TRUE(colourIs(renderer.designPixel(350, 300), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.designPixel(400, 500),
                         Color{static_cast<uint8_t>((0x20 + 255) / 2), 0x30 / 2, 0x40 / 2, 255}));
    const Color half{static_cast<uint8_t>((0x20 + 255) / 2), static_cast<uint8_t>((0x30 + 255) / 2),
                     static_cast<uint8_t>((0x40 + 255) / 2), 255};
    EXPECT_TRUE(colourIs(renderer.designPixel(50, 650), half));
    EXPECT_TRUE(colourIs(renderer.designPixel(325, 650), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(375, 650), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.designPixel(118, 118), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(122, 122), BACKGROUND));
}

TEST_F(HeadlessRendererTest, ClipFramesAreDrawnByTheirOwnIds) {
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) {
        c.drawImage(ui::AssetMetrics::clipFrameId("clips/blink", 0), {0, 0, 50, 50});
        c.drawImage(ui::AssetMetrics::clipFrameId("clips/blink", 1), {100, 0, 50, 50});
    });
    renderer.render(stage);
    EXPECT_TRUE(colourIs(renderer.designPixel(25, 25), RED));
    EXPECT_TRUE(colourIs(renderer.designPixel(125, 25), BLUE));
    EXPECT_EQ(renderer.assetMetrics().clipFrameCount("clips/blink"), 2);
    EXPECT_EQ(renderer.assetMetrics().imageSize("images/red"), (ui::AssetMetrics::Size{40, 40}));
    EXPECT_EQ(renderer.assetMetrics().imageSize("images/none"), (ui::AssetMetrics::Size{0, 0}));
}

TEST_F(HeadlessRendererTest, SvgIsRasterisedAtThePixelSizeAndGrowingReusesFewRasters) {
    HeadlessRenderer renderer(960, 1600, assets.root());  // two pixels per design unit
    float size = 40;
    paint([&size](ui::Canvas& c) { c.drawImage("images/red", {0, 0, size, size}); });
    auto& textures = renderer.stageRenderer().textures();
    renderer.render(stage);
    // 40 design units at scale 2 need a raster of at least 80 x 80 pixels, and not much more.
    EXPECT_GE(textures.bytesInUse(), 80u * 80u * 4u);
    EXPECT_LE(textures.bytesInUse(), 90u * 90u * 4u);
    // A picture growing smoothly from 40 to 80 units (an effect) makes about one raster per
    // ninth of an octave, not one per frame.
    for (int frame = 0; frame <= 40; ++frame) {
        size = 40.0f + static_cast<float>(frame);
        renderer.render(stage);
    }
    EXPECT_LE(textures.rasterCount(), 10u);
}

// The layout measures text with the fonts at design size; the canvas rasterises it at the
// window's pixel size. A centred label must land centred at every scale.
TEST_F(HeadlessRendererTest, TextIsDrawnWhereTheLayoutMeasuredItAtEveryScale) {
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        ui::Stage stage;
        HeadlessRenderer renderer(480 * scale, 800 * scale, assets.root());
        auto& back = stage.content().add<Painter>([](ui::Canvas& c) {
            c.fillRect({0, 0, 480, 800}, BLACK);
        });
        back.setSize(480, 800);
        auto& label = stage.content().add<ui::Label>("Continue the game");
        label.setFontSize(24);
        label.setColor(WHITE);
        label.setTextAlign(ui::TextAlign::Center);
        label.move(40, 100);
        label.setSize(400, 40);
        renderer.render(stage);
        ASSERT_EQ(label.lines().size(), 1u);
        const float measured = label.lines()[0].width;

        int left = -1;
        int right = -1;
        for (int x = 0; x < 480 * scale; ++x) {
            for (int y = 100 * scale; y < 140 * scale; ++y) {
                if (renderer.pixel(x, y).r > 128) {
                    if (left < 0) {
                        left = x;
                    }
                    right = x;
                    break;
                }
            }
        }
        ASSERT_GE(left, 0) << "no text drawn";
        const float drawnLeft = static_cast<float>(left) / scale;
        const float drawnWidth = static_cast<float>(right - left + 1) / scale;
        EXPECT_NEAR(drawnWidth, measured, 0.03 * measured);
        EXPECT_NEAR(drawnLeft + drawnWidth / 2, 240, 3);
    }
}

TEST_F(HeadlessRendererTest, TurnedTextKeepsItsColour) {
    HeadlessRenderer renderer(480, 800, assets.root());
    paint([](ui::Canvas& c) {
        c.fillRect({0, 0, 480, 800}, BLACK);
        ui::TextStyle style;
        style.size = 40;
        style.color = Color::rgb(0x80c040);
        c.pushTransform(ui::Matrix::translation(200, 200) * ui::Matrix::rotation(30));
        c.drawText("HHHH", {0, 0}, style);
        c.popTransform();
    });
    renderer.render(stage);
    // The strongest pixel is a glyph's fully covered inside: exactly the text's colour.
    Color brightest = BLACK;
    for (int x = 150; x < 400; ++x) {
        for (int y = 180; y < 400; ++y) {
            const Color p = renderer.pixel(x, y);
            if (p.g > brightest.g) {
                brightest = p;
            }
        }
    }
    EXPECT_TRUE(colourIs(brightest, Color::rgb(0x80c040), 6));
}

// A picture gets an exact raster when it first shows and when a new size of it has lasted a
// few frames; a size that keeps changing (an effect) takes the rounded-up steps meanwhile.
TEST_F(HeadlessRendererTest, APictureThatKeepsItsSizeGetsARasterOfExactlyThatSize) {
    HeadlessRenderer renderer(480, 800, assets.root());
    auto& textures = renderer.stageRenderer().textures();
    auto widthOf = [](SDL_Texture* t) {
        int w = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    };
    auto widthsAt = [&](double pixels, int frames) {
        std::vector<int> widths;
        for (int frame = 0; frame < frames; ++frame) {
            textures.beginFrame();
            widths.push_back(widthOf(textures.texture("images/red", pixels, pixels)));
        }
        return widths;
    };
    EXPECT_EQ(widthsAt(84, 2), (std::vector<int>{84, 84})) << "first shown: exact at once";
    EXPECT_FALSE(textures.picturesSettling());
    // A new size: the rounded-up step (a 40-unit picture at 2.4 times: 96 pixels), then from
    // the third frame in a row the exact size.
    EXPECT_EQ(widthsAt(90, 4), (std::vector<int>{96, 96, 90, 90}));
    // Back to a size whose exact raster is kept: that one at once.
    EXPECT_EQ(widthsAt(84, 1), (std::vector<int>{84}));
    textures.beginFrame();
    textures.texture("images/red", 70, 70);
    EXPECT_TRUE(textures.picturesSettling());
}

// A small picture turned by an angle is a copy of a raster turned beforehand, at the angle
// rounded to its step: the picture's halves land where the turn takes them, and a picture once
// turned stays with those rasters upright too, and also at less than a pixel (nothing).
TEST_F(HeadlessRendererTest, ASmallTurnedPictureIsACopyOfItsTurnedRaster) {
    assets.write("images/halves.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                 "<rect width='20' height='40' fill='#ff0000'/>"
                 "<rect x='20' width='20' height='40' fill='#0000ff'/></svg>");
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    auto& picture = stage.content().add<ui::BitmapImage>("images/halves");
    picture.move(100, 100);
    picture.setSize(30, 30);
    auto& turned = renderer.stageRenderer().turned();
    const struct {
        float degrees;
        ui::Point red, blue;  // design points inside each half after the turn
    } turns[] = {
        // About the top-left corner, clockwise: the left half goes up, then to the right...
        {90, {85, 105}, {85, 125}},
        {92, {85, 105}, {85, 125}},  // rounded to 90
        {180, {93, 85}, {77, 85}},
        {0, {105, 115}, {125, 115}},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.degrees);
        picture.setRotation(t.degrees);
        renderer.render(stage);
        EXPECT_TRUE(colourIs(renderer.designPixel(t.red.x, t.red.y), RED));
        EXPECT_TRUE(colourIs(renderer.designPixel(t.blue.x, t.blue.y), BLUE));
    }
    EXPECT_EQ(turned.sourcesMade(), 1) << "rasterised once, upright, for every turn";
    EXPECT_EQ(renderer.stageRenderer().textures().rasterisations(), 0);
    picture.setScale(0.01f);
    renderer.render(stage);
    EXPECT_TRUE(colourIs(renderer.designPixel(100, 100), BACKGROUND));
    EXPECT_EQ(renderer.stageRenderer().textures().rasterisations(), 0);
}

TEST_F(HeadlessRendererTest, ATranslucentRoundedFillAfterAnOpaqueFillStillBlends) {
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) {
        c.fillRect({20, 20, 200, 100}, BLUE);
        c.fillRoundRect({40, 40, 100, 60}, 10, Color::rgb(0xff0000, 128));
        c.strokeRect({150, 40, 60, 60}, 8, 6, Color::rgb(0xff0000, 128));
    });
    renderer.render(stage);
    EXPECT_TRUE(colourIs(renderer.designPixel(90, 70), Color::rgb(0x80007f)));
    EXPECT_TRUE(colourIs(renderer.designPixel(180, 42), Color::rgb(0x80007f)));
}

TEST_F(HeadlessRendererTest, RoundedFillsOutlinesAndLinesCoverWhatTheyShould) {
    HeadlessRenderer renderer(480, 800, assets.root());
    background();
    paint([](ui::Canvas& c) {
        c.fillRoundRect({20, 20, 100, 60}, 20, RED);
        c.strokeRect({200, 20, 100, 60}, 0, 4, BLUE);
        c.strokeRect({20, 200, 100, 60}, 12, 4, WHITE);
        c.drawLine({200, 200}, {300, 300}, 6, RED);
    });
    renderer.render(stage);
    // The rounded fill: its middle and the middle of its edges, not its very corner.
    EXPECT_TRUE(colourIs(renderer.designPixel(70, 50), RED));
    EXPECT_TRUE(colourIs(renderer.designPixel(21, 50), RED));
    EXPECT_TRUE(colourIs(renderer.designPixel(22, 22), BACKGROUND));
    // The square outline: on each side inside the rectangle, nothing in the middle.
    EXPECT_TRUE(colourIs(renderer.designPixel(201, 50), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(298, 50), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(250, 21), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(250, 78), BLUE));
    EXPECT_TRUE(colourIs(renderer.designPixel(250, 50), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.designPixel(197, 50), BACKGROUND));
    // The rounded outline: its straight parts, its hollow middle and its cut corner.
    EXPECT_TRUE(colourIs(renderer.designPixel(70, 202), WHITE));
    EXPECT_TRUE(colourIs(renderer.designPixel(22, 230), WHITE));
    EXPECT_TRUE(colourIs(renderer.designPixel(70, 230), BACKGROUND));
    EXPECT_TRUE(colourIs(renderer.designPixel(21, 201), BACKGROUND));
    // The line: along its middle, not beside it.
    EXPECT_TRUE(colourIs(renderer.designPixel(250, 250), RED));
    EXPECT_TRUE(colourIs(renderer.designPixel(260, 240), BACKGROUND));
}

namespace {
std::vector<std::uint32_t> allPixels(const HeadlessRenderer& renderer, int width, int height) {
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = renderer.pixel(x, y);
            out.push_back(std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 |
                          std::uint32_t(c.g) << 8 | c.b);
        }
    }
    return out;
}

// Where two frames differ: the count of pixels and the first one.
std::string differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                        int width) {
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            if (count++ == 0) {
                first = " first at (" + std::to_string(i % width) + ", " +
                        std::to_string(i / width) + ")";
            }
        }
    }
    return std::to_string(count) + " pixels differ" + first;
}
}  // namespace

// Every frame draws again only where it differs from the last one, over the kept pixels:
// whatever the change, the frame must be the one a whole redraw gives, pixel for pixel. The
// scene has what the software renderer draws differently when cut by a clip (scaled copies of
// a striped picture, turned pictures and rounded shapes), over and under what changes, at an
// uneven scale.
TEST_F(HeadlessRendererTest, RedrawingWhatChangedGivesTheSamePixelsAsRedrawingEverything) {
    constexpr int WIDTH = 600;
    constexpr int HEIGHT = 900;  // 1.125 pixels a unit, bars left and right
    assets.write("images/stripes.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                 "<defs><linearGradient id='g'><stop offset='0' stop-color='#10e0f0'/>"
                 "<stop offset='1' stop-color='#f02080'/></linearGradient></defs>"
                 "<rect width='40' height='40' fill='url(#g)'/>"
                 "<path d='M0 0h3v40h-3zM8 0h2v40h-2zM17 0h1v40h-1zM30 0h4v40h-4z' "
                 "fill='#202020' fill-opacity='0.7'/></svg>");
    HeadlessRenderer renderer(WIDTH, HEIGHT, assets.root());
    background();
    auto& stripes = stage.content().add<ui::BitmapImage>("images/stripes");
    stripes.move(60.3f, 170.6f);
    stripes.setSize(97.1f, 63.3f);
    auto& clip = stage.content().add<ui::MovieClip>("clips/blink");
    clip.move(100.4f, 200.7f);
    clip.setSize(37.5f, 41.2f);
    clip.setManualStepping(true);
    auto& label = stage.content().add<ui::Label>("Mm");
    label.move(95, 215);
    auto& turned = stage.content().add<ui::BitmapImage>("images/stripes");
    turned.move(130, 190);
    turned.setSize(30, 30);
    turned.setRotation(30);
    turned.setAlpha(0.6f);
    auto& veil = stage.content().add<ui::FilledRect>(Color::rgb(0xffffff, 128));
    veil.move(110, 230);
    veil.setSize(40, 20);
    veil.setRadius(6);
    auto& other = stage.content().add<ui::BitmapImage>("images/red");
    other.move(300, 400);
    other.setSize(50, 50);
    auto& box = stage.content().add<ui::Group>();
    box.move(0, 600);
    box.setSize(200, 50);
    box.setClipContent(true);
    auto& inside = box.add<ui::BitmapImage>("images/stripes");
    inside.move(-10, 10);
    inside.setSize(60, 60);

    // The same stage drawn whole every frame, beside it.
    HeadlessRenderer reference(WIDTH, HEIGHT, assets.root());
    auto& frames = renderer.stageRenderer();
    auto frame = [&] {
        renderer.renderChanges(stage);
        reference.render(stage);
    };
    frame();
    EXPECT_EQ(frames.wholeFrames(), 1) << "nothing kept yet: the first frame is whole";
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a clip's next frame", [&] { clip.nextFrame(); }},
        {"nothing but time: the still pictures get their exact rasters", [] {}},
        {"again", [] {}},
        {"a picture moves by a fraction of a pixel", [&] { stripes.move(60.8f, 171.1f); }},
        {"it grows, drawn from a stepped raster", [&] { stripes.setSize(111.3f, 72.9f); }},
        {"a translucent rounded fill fades", [&] { veil.setAlpha(0.5f); }},
        {"the turned picture turns", [&] { turned.setRotation(41); }},
        {"the label's text changes", [&] { label.text = "Mmm"; }},
        {"two overlapping pictures change places in the drawing order",
         [&] { stage.content().setChildIndex(turned, 1); }},
        {"a picture is removed", [&] { stage.content().removeChild(other); }},
        {"a picture is added under the others",
         [&] {
             auto& added =
                 stage.content().addChildAt(std::make_shared<ui::BitmapImage>("images/red"), 1);
             added.move(120.5f, 210.5f);
             added.setSize(20, 70);
         }},
        {"clipped content moves across the clip's edge", [&] { inside.move(170.2f, 5); }},
        {"a clip's next frame under the moved pictures", [&] { clip.nextFrame(); }},
    };
    const long pixelsInAll = static_cast<long>(WIDTH) * HEIGHT;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        stage.requestRedraw();
        frame();
        const auto partial = allPixels(renderer, WIDTH, HEIGHT);
        const auto whole = allPixels(reference, WIDTH, HEIGHT);
        EXPECT_TRUE(partial == whole) << differences(partial, whole, WIDTH);
        long drawn = 0;
        for (const auto& r : frames.changedPixels()) {
            drawn += static_cast<long>(r.w) * r.h;
        }
        EXPECT_LT(drawn, pixelsInAll / 4) << "only around what changed";
    }
    EXPECT_EQ(frames.wholeFrames(), 1);

    // A frame asked for with nothing changed draws nothing and presents nothing.
    stage.requestRedraw();
    const long unchanged = frames.unchangedFrames();
    frame();
    EXPECT_TRUE(frames.changedPixels().empty());
    EXPECT_EQ(frames.unchangedFrames(), unchanged + 1);
    EXPECT_FALSE(frames.present());
}

// A frame in which only clips showed their next pictures draws just those clips again, in the
// place of their last calls, without recording the tree; anything else changing in the same
// frame, or a clip that now draws more or fewer calls, has the frame recorded whole. Either
// way the frame is the one a whole redraw gives.
TEST_F(HeadlessRendererTest, AClipsNextPictureAloneIsDrawnWithoutRecordingTheStageAgain) {
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 900;
    assets.writeSvg("clips/spin/00.svg", 20, 20, "#30c040");
    assets.writeSvg("clips/spin/01.svg", 20, 20, "#c0c040");
    HeadlessRenderer renderer(WIDTH, HEIGHT, assets.root());
    background();
    auto& under = stage.content().add<ui::BitmapImage>("images/red");
    under.move(90.5f, 190.25f);
    under.setSize(40, 40);
    auto& clip = stage.content().add<ui::MovieClip>("clips/blink");
    clip.move(100.4f, 200.7f);
    clip.setSize(37.5f, 41.2f);
    clip.setManualStepping(true);
    // Turned and larger than a turned raster: textured triangles, which a cut would change.
    auto& spin = stage.content().add<ui::MovieClip>("clips/spin");
    spin.move(120, 215);
    spin.setSize(70, 70);
    spin.setRotation(20);
    spin.setAlpha(0.8f);
    spin.setManualStepping(true);
    auto& gappy = stage.content().add<ui::MovieClip>(
        std::vector<std::string>{"clips/blink/01", "clips/none", "clips/blink/00"});
    gappy.move(300, 500);
    gappy.setSize(30, 30);
    gappy.setManualStepping(true);
    auto& label = stage.content().add<ui::Label>("Mm");
    label.move(95, 215);

    HeadlessRenderer reference(WIDTH, HEIGHT, assets.root());
    auto& frames = renderer.stageRenderer();
    auto frame = [&] {
        renderer.renderChanges(stage);
        reference.render(stage);
    };
    frame();
    // A clip's first change of picture has the frame recorded whole: from then on the canvas
    // notes what the clip draws.
    for (ui::MovieClip* c : {&clip, &spin, &gappy}) {
        c->gotoAndStop(c->totalFrames());
        c->nextFrame();  // round to the first picture
    }
    frame();
    const struct {
        const char* what;
        std::function<void()> change;
        bool alone;
    } steps[] = {
        {"a clip's next picture", [&] { clip.nextFrame(); }, true},
        {"the turned clip's next picture", [&] { spin.nextFrame(); }, true},
        {"both, the turned one first",
         [&] {
             spin.nextFrame();
             clip.nextFrame();
         },
         true},
        {"a clip's next picture and a label's new text in one frame",
         [&] {
             clip.nextFrame();
             label.text = "Mmm";
         },
         false},
        {"a clip's next picture after the picture under it moved",
         [&] {
             under.move(91, 191);
             clip.nextFrame();
         },
         false},
        {"the next picture again, over the moved picture", [&] { clip.nextFrame(); }, true},
        {"a clip whose next picture is missing draws nothing", [&] { gappy.nextFrame(); }, false},
        {"its next picture is there again", [&] { gappy.nextFrame(); }, false},
        {"and the next", [&] { gappy.nextFrame(); }, true},
        {"a clip that leaves the stage after its next picture",
         [&] {
             gappy.nextFrame();
             stage.content().removeChild(gappy);
         },
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const long alone = frames.aloneFrames();
        step.change();
        frame();
        EXPECT_EQ(frames.aloneFrames() - alone, step.alone ? 1 : 0);
        const auto partial = allPixels(renderer, WIDTH, HEIGHT);
        const auto whole = allPixels(reference, WIDTH, HEIGHT);
        EXPECT_TRUE(partial == whole) << differences(partial, whole, WIDTH);
    }

    // Clips playing on and on: each frame draws them alone, and the turned clip's triangles
    // drawn again now and then have the frame recorded whole to start its vertices afresh.
    constexpr int PLAYED = 1200;
    const long alone = frames.aloneFrames();
    for (int i = 0; i < PLAYED; ++i) {
        spin.nextFrame();
        clip.nextFrame();
        renderer.renderChanges(stage);
        if (i % 150 == 0) {
            reference.render(stage);
            const auto partial = allPixels(renderer, WIDTH, HEIGHT);
            const auto whole = allPixels(reference, WIDTH, HEIGHT);
            ASSERT_TRUE(partial == whole)
                << "frame " << i << ": " << differences(partial, whole, WIDTH);
        }
    }
    EXPECT_GT(frames.aloneFrames() - alone, PLAYED - 10);
    EXPECT_LT(frames.aloneFrames() - alone, PLAYED);
}
