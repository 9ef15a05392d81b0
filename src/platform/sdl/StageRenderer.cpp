/*
 * Draws a stage by recording its calls into a draw list, then replaying that list for the
 * rectangles that differ from the last frame. Drawing and presenting are separate steps: both read
 * the list's damage, so present() shows what the latest draw left there. The pixels under a
 * partial frame live either in the software renderer's output or in a kept texture, and with
 * neither of them each frame is whole. Losing or resizing those pixels must therefore lead to a
 * whole frame.
 */
#include "platform/sdl/StageRenderer.h"

#include <SDL.h>

#include <cstring>

#include "platform/ui/Render.h"
#include "platform/ui/Stage.h"

namespace platform::sdl {

namespace {
bool sameRect(const Letterbox::Rect& a, const Letterbox::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::strcmp(info.name, "software") == 0;
}
}  // namespace

// The member order in the class matters: outputKeepsPixels_ is set before targetsSupported_ reads
// it, and list_ exists before canvas_ takes it.
StageRenderer::StageRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontLibrary& fonts)
    : renderer_(renderer),
      outputKeepsPixels_(isSoftware(renderer)),
      targetsSupported_(!outputKeepsPixels_ && SDL_RenderTargetSupported(renderer) == SDL_TRUE),
      textures_(renderer, images),
      texts_(renderer, fonts),
      turned_(renderer, images),
      canvas_(textures_, texts_, turned_, list_) {
    if (outputKeepsPixels_) {
        // Null for a renderer made on a plain surface; present() then only flushes.
        windowPixels_ = SDL_RenderGetWindow(renderer);
    }
}

StageRenderer::~StageRenderer() {
    dropKeptFrame();
}

void StageRenderer::draw(ui::Stage& stage, const Letterbox& letterbox) {
    drawFrame(stage, letterbox, wholeNext_);
}

void StageRenderer::drawAll(ui::Stage& stage, const Letterbox& letterbox) {
    drawFrame(stage, letterbox, true);
}

void StageRenderer::drawFrame(ui::Stage& stage, const Letterbox& letterbox, bool whole) {
    stage.validate();
    const int width = letterbox.pixelWidth();
    const int height = letterbox.pixelHeight();
    // The drawn size starts at 0 x 0, so the first frame differs from any real output and is drawn
    // whole without wholeNext_ being set.
    const bool sameOutput = drawnWidth_ == width && drawnHeight_ == height &&
                            sameRect(drawnViewport_, letterbox.viewport());
    SDL_Texture* target = outputKeepsPixels_ ? nullptr : keptFrame(letterbox);
    // Partial drawing needs the previous pixels. A new size makes keptFrame() return a fresh
    // texture with undefined contents, and without a target or lasting output there is nothing to
    // draw over.
    whole = whole || !sameOutput || !(outputKeepsPixels_ || target);
    const SDL_Rect output{0, 0, width, height};

    // A frame in which only a few components' own drawing changed (a clip's next picture)
    // draws just those again over the last frame's calls. The caches then count no new frame:
    // every texture the kept calls name stays in use.
    if (!whole && stage.onlyOwnDrawingsChanged() &&
        canvas_.redrawAlone(stage.ownDrawingsChanged(), output)) {
        stage.markDrawn();
        ++aloneFrames_;
    } else {
        textures_.beginFrame();
        texts_.beginFrame();
        canvas_.beginFrame(letterbox);
        ui::renderStage(stage, canvas_);
        list_.finish(whole, output);
    }
    const auto& changed = list_.damage();
    // The request for a whole frame is used up here, by drawAll() as well, and even when the
    // damage turns out empty.
    wholeNext_ = false;
    drawnWidth_ = width;
    drawnHeight_ = height;
    drawnViewport_ = letterbox.viewport();
    if (changed.empty()) {
        ++unchangedFrames_;
        return;
    }
    ++(whole ? wholeFrames_ : partialFrames_);
    if (target) {
        SDL_SetRenderTarget(renderer_, target);
    }
    list_.replay(renderer_);
    if (target) {
        // Back to the real output, since present() copies the kept texture there and cannot do so
        // while it is the target.
        SDL_SetRenderTarget(renderer_, nullptr);
    }
}

bool StageRenderer::present() {
    const auto& changed = list_.damage();
    if (changed.empty()) {
        return false;
    }
    if (outputKeepsPixels_) {
        // SDL may still hold queued draw commands; they must reach the pixels before the window is
        // updated from them.
        SDL_RenderFlush(renderer_);
        if (windowPixels_ && SDL_UpdateWindowSurfaceRects(windowPixels_, changed.data(),
                                                          static_cast<int>(changed.size())) != 0) {
            // Handing over the rectangles failed, so the whole output is presented instead.
            SDL_RenderPresent(renderer_);
        }
        return true;
    }
    if (kept_) {
        // A clip rectangle still set on the output would cut the full copy.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    return true;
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
        // The first listed format is the fallback; the window's own replaces it only if the
        // renderer lists it too.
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
    // A zero size goes with a null kept_, so the next keptFrame() call creates a texture again.
    keptWidth_ = 0;
    keptHeight_ = 0;
}

void StageRenderer::dropTextures() {
    textures_.clear();
    texts_.clear();
    turned_.clear();
    dropKeptFrame();
    // The new kept texture will start without the last frame, so a partial draw would leave the
    // rest undefined.
    wholeNext_ = true;
}

}  // namespace platform::sdl
