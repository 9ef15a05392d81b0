#pragma once

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

struct SDL_Renderer;

namespace platform::ui {
class Stage;
}

namespace platform::sdl {

// Draws a stage with one SDL renderer (a window's, or a software renderer on a surface): the
// renderer's textures and rendered text, and the canvas over them.
class StageRenderer {
  public:
    StageRenderer(SDL_Renderer* renderer, ImageLibrary& images, FontLibrary& fonts);

    // One frame: black bars, then the tree in the letterbox. Does not present.
    void draw(ui::Stage& stage, const Letterbox& letterbox);
    // After the renderer lost its textures (a device reset).
    void dropTextures();

    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    SdlCanvas& canvas() { return canvas_; }

  private:
    TextureCache textures_;
    TextCache texts_;
    SdlCanvas canvas_;
};

}  // namespace platform::sdl
