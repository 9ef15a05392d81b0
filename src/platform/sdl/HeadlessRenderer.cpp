/*
 * Draws stages into a surface in memory through SDL's software renderer and reads the result back.
 * The constructor builds the libraries, metrics, surface and renderer, then the StageRenderer that
 * draws with them. The drawing methods change surface_, which savePng() and pixel() read directly,
 * so both show what was drawn last.
 */
#include "platform/sdl/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/LaunchImage.h"

namespace platform::sdl {

// Members are built in the order they are declared: fonts_ asks images_ for the asset root, and
// each install refers to metrics built before it. Destruction runs backwards, so the installs go
// before their metrics.
HeadlessRenderer::HeadlessRenderer(int pixelWidth, int pixelHeight, std::filesystem::path assetRoot)
    : images_(AssetLocator(std::move(assetRoot))),
      fonts_(FontLibrary::filesFor(images_.assets().root())),
      textMetrics_(fonts_),
      assetMetrics_(images_),
      textMetricsInstall_(textMetrics_),
      assetMetricsInstall_(assetMetrics_),
      letterbox_(pixelWidth, pixelHeight, pixelWidth, pixelHeight) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, letterbox_.pixelWidth(), letterbox_.pixelHeight(),
                                              32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    // A constructor that throws gets no destructor call, so a surface left without a renderer is
    // freed here by hand.
    if (!renderer_) {
        if (surface_) {
            SDL_FreeSurface(surface_);
        }
        throw std::runtime_error(std::string("HeadlessRenderer: ") + SDL_GetError());
    }
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, images_, fonts_);
}

HeadlessRenderer::~HeadlessRenderer() {
    stageRenderer_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void HeadlessRenderer::render(ui::Stage& stage) {
    stageRenderer_->drawAll(stage, letterbox_);
    stageRenderer_->present();
}

void HeadlessRenderer::renderChanges(ui::Stage& stage) {
    stageRenderer_->draw(stage, letterbox_);
    stageRenderer_->present();
}

bool HeadlessRenderer::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(surface_, file.string().c_str()) == 0;
}

bool HeadlessRenderer::renderToPng(ui::Stage& stage, const std::filesystem::path& file) {
    render(stage);
    return savePng(file);
}

bool HeadlessRenderer::renderLaunchImage() {
    const bool drawn = drawLaunchImage(renderer_, images_, letterbox_);
    // SDL may hold draw calls back in a batch; flushing carries them out, so that the surface has
    // the picture when it is read.
    SDL_RenderFlush(renderer_);
    return drawn;
}

ui::Color HeadlessRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return ui::Color{0, 0, 0, 255};
    }
    SDL_LockSurface(surface_);
    // Rows are pitch bytes apart, which may be more than the width times 4, so the row is found in
    // bytes and the pixel in 32-bit steps.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_UnlockSurface(surface_);
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return ui::Color{r, g, b, a};
}

ui::Color HeadlessRenderer::designPixel(float x, float y) const {
    // With a viewport starting at x 10 and a scale of 2, design x 5 is pixel 20; fractions are cut
    // off.
    const auto& vp = letterbox_.viewport();
    return pixel(static_cast<int>(vp.x + x * letterbox_.scale()),
                 static_cast<int>(vp.y + y * letterbox_.scale()));
}

}  // namespace platform::sdl
