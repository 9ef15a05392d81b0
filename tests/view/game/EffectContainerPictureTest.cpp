#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Stage.h"
#include "view/game/EffectContainer.h"

using namespace vellodrim;
using platform::ui::Color;

namespace {

std::filesystem::path outputFolder() {
    const char* dir = std::getenv("VELLODRIM_TEST_OUTPUT");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(p);
    return p;
}

const Color BACKGROUND = Color::rgb(0x102030);

bool isBackground(Color c) {
    return std::abs(c.r - BACKGROUND.r) <= 6 && std::abs(c.g - BACKGROUND.g) <= 6 &&
           std::abs(c.b - BACKGROUND.b) <= 6;
}

// Pixels in [x0, x1) x [y0, y1) of the design space that are not the background.
int starPixels(const platform::sdl::HeadlessRenderer& r, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            n += isBackground(r.designPixel(static_cast<float>(x), static_cast<float>(y))) ? 0 : 1;
        }
    }
    return n;
}

}  // namespace

// The layer lies over the board view at the board's origin: a burned run's stars show along the
// run's outline in the board's coordinates, and nowhere else.
TEST(EffectContainerPicture, BurnedRunStarsShowAlongTheRunsOutline) {
    platform::sdl::HeadlessRenderer renderer(480, 800);
    platform::ui::Stage stage;
    auto& background = stage.content().add<platform::ui::FilledRect>(BACKGROUND);
    background.setSize(480, 800);
    auto layer = std::make_shared<EffectContainer>(std::make_unique<platform::SeededRandom>(4));
    stage.content().addChild(layer);
    layer->move(0, 200);  // where the battle screen puts its board
    layer->setSize(480, 480);

    layer->openRectArea({80, 160, 240, 80});  // a run of three in the board's fourth row
    for (int frame = 0; frame < 12; ++frame) {
        layer->step();
    }
    ASSERT_GT(layer->numChildren(), 20u);
    ASSERT_TRUE(renderer.renderToPng(stage, outputFolder() / "particles_burned_run.png"));

    // The outline runs from (80, 360) to (320, 440) on the screen.
    EXPECT_GT(starPixels(renderer, 70, 350, 330, 370), 40) << "top edge";
    EXPECT_GT(starPixels(renderer, 70, 430, 330, 450), 40) << "bottom edge";
    EXPECT_EQ(starPixels(renderer, 100, 380, 300, 420), 0) << "inside the run";
    EXPECT_EQ(starPixels(renderer, 0, 0, 480, 330), 0) << "above the run";
    EXPECT_EQ(starPixels(renderer, 0, 470, 480, 800), 0) << "below the run";
}

TEST(EffectContainerPicture, AComboSpraysTwoRingsOverTheBoard) {
    platform::sdl::HeadlessRenderer renderer(480, 800);
    platform::ui::Stage stage;
    auto& background = stage.content().add<platform::ui::FilledRect>(BACKGROUND);
    background.setSize(480, 800);
    auto layer = std::make_shared<EffectContainer>(std::make_unique<platform::SeededRandom>(8));
    stage.content().addChild(layer);
    layer->move(0, 200);
    layer->setSize(480, 480);

    layer->comboRectArea({0, 0, 480, 480});
    layer->errorClick({200, 40});
    for (int frame = 0; frame < 8; ++frame) {
        layer->step();
    }
    ASSERT_TRUE(renderer.renderToPng(stage, outputFolder() / "particles_combo.png"));
    // Born on a circle of radius 160 around the board's middle and flying outward: the middle
    // stays clear.
    EXPECT_EQ(starPixels(renderer, 200, 400, 280, 480), 0);
    EXPECT_GT(starPixels(renderer, 0, 200, 480, 680), 200);
}
