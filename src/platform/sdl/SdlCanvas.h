#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Canvas.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform::sdl {

// The component tree's canvas on an SDL renderer (a window's or a software renderer on a
// surface). Draw calls come in design space; the letterbox maps them to pixels, and pictures
// and text are rasterised at the pixel size they end up at. Axis-aligned pictures and fills go
// through the renderer's plain copy and fill; rotated or flipped ones through textured
// triangles.
class SdlCanvas : public ui::Canvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);
    ~SdlCanvas() override;

    // Clears the whole target to black (the bars) and starts a frame on the letterbox.
    void beginFrame(const Letterbox& letterbox);
    // Starts a frame that changes only the pixels of `pixels` (inside the letterbox's view)
    // and leaves the rest of the target as it is. The tree is drawn with the same calls as in
    // a whole frame; the renderer's clip keeps them to the rectangle.
    void beginFrame(const Letterbox& letterbox, const SDL_Rect& pixels);

    void fillRect(const ui::Rect& r, ui::Color color) override;
    void fillRoundRect(const ui::Rect& r, float radius, ui::Color color) override;
    void strokeRect(const ui::Rect& r, float radius, float thickness, ui::Color color) override;
    void drawLine(ui::Point from, ui::Point to, float thickness, ui::Color color) override;
    void drawImage(std::string_view assetId, const ui::Rect& r) override;
    void drawText(std::string_view text, ui::Point topLeft, const ui::TextStyle& style) override;

    static FontLibrary::Face faceOf(const ui::TextStyle& style);

  protected:
    void clipChanged() override;

  private:
    // Local coordinates to pixels.
    ui::Matrix pixelMatrix() const;
    void roundedOutline(const ui::Rect& r, float radius, std::vector<ui::Point>& out) const;
    void fillPolygon(const std::vector<ui::Point>& localPoints, ui::Color color);
    void drawQuad(SDL_Texture* texture, const ui::Rect& local, std::uint8_t alpha);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    Letterbox letterbox_;
    ui::Matrix base_;
    // The rectangle a partial frame keeps to, in pixels (left, top, right, bottom).
    bool partial_ = false;
    int partialBox_[4] = {0, 0, 0, 0};
    std::vector<ui::Point> points_;
    std::vector<ui::Point> inner_;
    // Vertex and index buffers reused from call to call.
    struct Geometry;
    std::unique_ptr<Geometry> geometry_;
};

}  // namespace platform::sdl
