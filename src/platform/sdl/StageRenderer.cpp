#include "platform/sdl/StageRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Render.h"
#include "platform/ui/Stage.h"

namespace platform::sdl {

namespace {
bool sameRect(const Letterbox::Rect& a, const Letterbox::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The pixels a design-space area covers: whole pixels, one more on every side (pictures and
// text land on rounded pixels), inside the view.
SDL_Rect pixelsOf(const ui::Rect& area, const Letterbox& letterbox) {
    const auto& vp = letterbox.viewport();
    const double s = letterbox.scale();
    const double left = std::max(std::floor(vp.x + area.x * s) - 1, std::floor(vp.x));
    const double top = std::max(std::floor(vp.y + area.y * s) - 1, std::floor(vp.y));
    const double right = std::min(std::ceil(vp.x + area.right() * s) + 1, std::ceil(vp.x + vp.w));
    const double bottom = std::min(std::ceil(vp.y + area.bottom() * s) + 1, std::ceil(vp.y + vp.h));
    return SDL_Rect{static_cast<int>(left), static_cast<int>(top),
                    std::max(0, static_cast<int>(right - left)),
                    std::max(0, static_cast<int>(bottom - top))};
}
}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontLibrary& fonts)
    : renderer_(renderer),
      textures_(renderer, images),
      texts_(renderer, fonts),
      canvas_(renderer, textures_, texts_),
      targetsSupported_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

StageRenderer::~StageRenderer() {
    dropKeptFrame();
}

void StageRenderer::draw(ui::Stage& stage, const Letterbox& letterbox) {
    drawFrame(stage, letterbox, true);
}

void StageRenderer::drawAll(ui::Stage& stage, const Letterbox& letterbox) {
    drawFrame(stage, letterbox, false);
}

void StageRenderer::drawFrame(ui::Stage& stage, const Letterbox& letterbox, bool onlyChanges) {
    // Layout first: settling it may change more than the stage has been told so far.
    stage.validate();
    const auto area = stage.changedArea();
    const bool sameLetterbox = keptCurrent_ && keptWidth_ == letterbox.pixelWidth() &&
                               keptHeight_ == letterbox.pixelHeight() &&
                               sameRect(keptViewport_, letterbox.viewport());
    // A picture that gets its exact raster now changes wherever it is.
    const bool rastersChange = textures_.settlesNextFrame();
    SDL_Texture* target = keptFrame(letterbox);
    textures_.beginFrame();
    if (!target) {
        canvas_.beginFrame(letterbox);
        ui::renderStage(stage, canvas_);
        ++wholeFrames_;
        return;
    }
    SDL_SetRenderTarget(renderer_, target);
    if (onlyChanges && area && sameLetterbox && !rastersChange) {
        canvas_.beginFrame(letterbox, pixelsOf(*area, letterbox));
        ++partialFrames_;
    } else {
        canvas_.beginFrame(letterbox);
        ++wholeFrames_;
    }
    ui::renderStage(stage, canvas_);
    keptCurrent_ = true;
    keptViewport_ = letterbox.viewport();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target, nullptr, nullptr);
}

SDL_Texture* StageRenderer::keptFrame(const Letterbox& letterbox) {
    if (!targetsSupported_) {
        return nullptr;
    }
    if (kept_ && keptWidth_ == letterbox.pixelWidth() && keptHeight_ == letterbox.pixelHeight()) {
        return kept_;
    }
    dropKeptFrame();
    // The window's own format when the renderer takes it, so the copy to the output converts
    // nothing.
    SDL_RendererInfo info{};
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) {
        format = info.texture_formats[0];
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
            const Uint32 own = SDL_GetWindowPixelFormat(window);
            for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
                if (info.texture_formats[i] == own) {
                    format = own;
                }
            }
        }
    }
    kept_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, letterbox.pixelWidth(),
                              letterbox.pixelHeight());
    if (!kept_) {
        // Drawn straight to the output from now on.
        targetsSupported_ = false;
        return nullptr;
    }
    // Copied as it is: the frame covers the whole output, bars included.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    keptWidth_ = letterbox.pixelWidth();
    keptHeight_ = letterbox.pixelHeight();
    return kept_;
}

void StageRenderer::dropKeptFrame() {
    if (kept_) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    keptCurrent_ = false;
    keptWidth_ = 0;
    keptHeight_ = 0;
}

void StageRenderer::dropTextures() {
    textures_.clear();
    texts_.clear();
    dropKeptFrame();
}

}  // namespace platform::sdl
