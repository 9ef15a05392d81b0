#pragma once

#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TurnedRasters.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform::ui {
class Stage;
}

namespace platform::sdl {

// Draws a stage with one SDL renderer (a window's, or a software renderer on a surface): the
// renderer's textures and rendered text, and the canvas over them.
//
// Every frame is recorded into a DrawList and only the rectangles where it differs from the
// last frame are drawn again, over the last frame's pixels (see DrawList). Where those pixels
// are kept depends on the renderer:
// - SDL's software renderer draws into pixels that stay between frames: the window's own
//   (shared memory on X11) or the headless renderer's surface. Nothing else is kept, and a
//   window is shown by handing over just the changed rectangles.
// - An accelerated renderer keeps the frame in a texture of the output's size, draws the
//   changes into it and copies it whole to the output before presenting.
// - A renderer with neither draws every frame whole.
// A frame in which nothing differs draws and presents nothing. The first frame, a new size or
// letterbox, and a frame after drawAll(), redrawAll() or lost textures are drawn whole. When
// all that changed is the own drawing of a few components (ui::Stage::onlyOwnDrawingsChanged),
// the tree is not recorded again: those components draw in the place of their last calls.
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
    // Puts the last frame on the window (a window's renderer; otherwise only ends the
    // renderer's work): the changed rectangles where the window's pixels are the kept frame,
    // else the whole output. False, and nothing presented, when nothing changed.
    bool present();
    // The window's pixels were lost (uncovered, targets reset): the next frame is whole.
    void redrawAll() { wholeNext_ = true; }
    // After the renderer lost its textures (a device reset) or its render targets' contents.
    void dropTextures();

    // The pixel rectangles the last frame drew (empty when nothing changed).
    const std::vector<SDL_Rect>& changedPixels() const { return list_.damage(); }
    // Frames drawn whole, drawn in part, and found unchanged since the renderer was made.
    long wholeFrames() const { return wholeFrames_; }
    long partialFrames() const { return partialFrames_; }
    long unchangedFrames() const { return unchangedFrames_; }
    // Frames that drew only the components whose own drawing changed (of any of the above).
    long aloneFrames() const { return aloneFrames_; }

    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    TurnedRasters& turned() { return turned_; }
    SdlCanvas& canvas() { return canvas_; }

  private:
    void drawFrame(ui::Stage& stage, const Letterbox& letterbox, bool whole);
    // The kept frame for this output size, made when missing; null when the renderer has none.
    SDL_Texture* keptFrame(const Letterbox& letterbox);
    void dropKeptFrame();

    SDL_Renderer* renderer_;
    // The window when the software renderer draws into its pixels.
    SDL_Window* windowPixels_ = nullptr;
    bool outputKeepsPixels_ = false;
    bool targetsSupported_ = false;
    TextureCache textures_;
    TextCache texts_;
    TurnedRasters turned_;
    DrawList list_;
    SdlCanvas canvas_;
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool wholeNext_ = false;
    // The output the last frame was drawn for.
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    Letterbox::Rect drawnViewport_;
    long wholeFrames_ = 0;
    long partialFrames_ = 0;
    long unchangedFrames_ = 0;
    long aloneFrames_ = 0;
};

}  // namespace platform::sdl
