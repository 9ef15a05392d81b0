#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::ui {
class Stage;
}

namespace platform::sdl {

// Draws a stage with one SDL renderer (a window's, or a software renderer on a surface): the
// renderer's textures and rendered text, and the canvas over them.
//
// The frame is kept in a texture of the output's size. When the stage says only an area
// changed (Stage::changedArea, a clip's next frame), the kept frame is the last one drawn at
// this letterbox and no picture gets its settled raster in this frame (TextureCache), only that
// area is drawn again (whole pixels, one more all round, clipped to the view); anything else
// draws everything. The draw calls are the same either way; the renderer's clip keeps them to
// the area. Either way the kept frame is then copied to the
// output, so an animated symbol costs its own rectangle and one copy instead of the whole
// screen. A renderer without render targets draws every frame whole, straight to the output.
class StageRenderer {
  public:
    StageRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontLibrary& fonts);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // One frame: what changed, as above. Does not present.
    void draw(ui::Stage& stage, const Letterbox& letterbox);
    // One whole frame: black bars, then the tree in the letterbox. Does not present.
    void drawAll(ui::Stage& stage, const Letterbox& letterbox);
    // After the renderer lost its textures (a device reset) or its render targets' contents.
    void dropTextures();

    // Frames drawn in part and whole since the renderer was made.
    long partialFrames() const { return partialFrames_; }
    long wholeFrames() const { return wholeFrames_; }

    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    SdlCanvas& canvas() { return canvas_; }

  private:
    void drawFrame(ui::Stage& stage, const Letterbox& letterbox, bool onlyChanges);
    // The kept frame for this output size, made when missing; null when the renderer has none.
    SDL_Texture* keptFrame(const Letterbox& letterbox);
    void dropKeptFrame();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    SdlCanvas canvas_;
    SDL_Texture* kept_ = nullptr;
    bool targetsSupported_ = false;
    // Whether kept_ holds the last frame drawn, and at which letterbox.
    bool keptCurrent_ = false;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    Letterbox::Rect keptViewport_;
    long partialFrames_ = 0;
    long wholeFrames_ = 0;
};

}  // namespace platform::sdl
