#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlAssetMetrics.h"
#include "platform/sdl/SdlTextMetrics.h"
#include "platform/sdl/StageRenderer.h"
#include "platform/ui/Color.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::ui {
class Stage;
}

namespace platform::sdl {

// Draws a stage without a window, with SDL's software renderer into a surface, and saves it as
// PNG: screenshot tests and the pictures of the docs. Needs no video driver. While it exists
// it installs its font metrics and asset metrics as the toolkit's current ones, so a tree laid
// out meanwhile measures with the real fonts and pictures.
class HeadlessRenderer {
  public:
    explicit HeadlessRenderer(int pixelWidth = 480, int pixelHeight = 800,
                              std::filesystem::path assetRoot = AssetLocator::defaultRoot());
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    // Draws one whole frame of the stage (whether or not it needs one).
    void render(ui::Stage& stage);
    // Draws the next frame as the game's window does: only what changed since the last frame
    // when the stage can say so (StageRenderer::draw).
    void renderChanges(ui::Stage& stage);
    // Writes the last frame; false when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;
    bool renderToPng(ui::Stage& stage, const std::filesystem::path& file);
    // Draws the window's launch frame instead of a stage (see LaunchImage.h).
    bool renderLaunchImage();

    // A pixel of the last frame (black outside it).
    ui::Color pixel(int x, int y) const;
    // The same, at a design-space position.
    ui::Color designPixel(float x, float y) const;
    const Letterbox& letterbox() const { return letterbox_; }

    ImageLibrary& images() { return images_; }
    FontLibrary& fonts() { return fonts_; }
    SdlTextMetrics& textMetrics() { return textMetrics_; }
    SdlAssetMetrics& assetMetrics() { return assetMetrics_; }
    StageRenderer& stageRenderer() { return *stageRenderer_; }

  private:
    ImageLibrary images_;
    FontLibrary fonts_;
    SdlTextMetrics textMetrics_;
    SdlAssetMetrics assetMetrics_;
    ui::TextMetrics::ScopedInstall textMetricsInstall_;
    ui::AssetMetrics::ScopedInstall assetMetricsInstall_;
    Letterbox letterbox_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> stageRenderer_;
};

}  // namespace platform::sdl
