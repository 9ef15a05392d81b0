#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TurnedRasters.h"
#include "platform/ui/Canvas.h"

namespace platform::sdl {

// The component tree's canvas on an SDL renderer (a window's or a software renderer on a
// surface). Draw calls come in design space; the letterbox maps them to pixels, and pictures
// and text are rasterised at the pixel size they end up at. Axis-aligned pictures and fills go
// through the renderer's plain copy and fill; small turned pictures as copies of rasters turned
// beforehand (TurnedRasters); other rotated or flipped ones through textured triangles. The
// calls are recorded into a DrawList, which draws what changed.
class SdlCanvas : public ui::Canvas {
  public:
    SdlCanvas(TextureCache& textures, TextCache& texts, TurnedRasters& turned, DrawList& list);
    ~SdlCanvas() override;

    // Starts recording a frame on the letterbox.
    void beginFrame(const Letterbox& letterbox);

    // Draws a component's own look, noting what it drew and how when its drawing changes
    // alone (ui::Component::drawingChangesAlone()), for redrawAlone().
    void drawComponent(ui::Component& component) override;
    // Instead of a whole frame: draws again, each in the place of its calls of the last frame,
    // the own looks of these components, then ends the frame (DrawList::finishRedraw()).
    // False, with the last frame left as it was, when one of them was not noted in the last
    // frame recorded whole or now draws a different number of calls: the frame is then to be
    // recorded whole.
    bool redrawAlone(const std::vector<ui::Component*>& components, const SDL_Rect& output);

    void fillRect(const ui::Rect& r, ui::Color color) override;
    void fillRoundRect(const ui::Rect& r, float radius, ui::Color color) override;
    void strokeRect(const ui::Rect& r, float radius, float thickness, ui::Color color) override;
    void drawLine(ui::Point from, ui::Point to, float thickness, ui::Color color) override;
    void drawImage(std::string_view assetId, const ui::Rect& r) override;
    void drawText(std::string_view text, ui::Point topLeft, const ui::TextStyle& style) override;
    void preparePicture(std::string_view assetId, const ui::Rect& r) override;

    static FontLibrary::Face faceOf(const ui::TextStyle& style);

  protected:
    void clipChanged() override;

  private:
    // Local coordinates to pixels.
    ui::Matrix pixelMatrix() const;
    void roundedOutline(const ui::Rect& r, float radius, std::vector<ui::Point>& out) const;
    void fillPolygon(const std::vector<ui::Point>& localPoints, ui::Color color);
    // A picture or line of text tinted `mod` (its alpha the call's) at `local` under any
    // transform.
    void drawQuad(SDL_Texture* texture, const ui::Rect& local, SDL_Color mod);

    // A small picture turned without a mirror or a stretch, as a copy of its turned raster.
    bool drawTurned(std::string_view assetId, const ui::Rect& r, const ui::Matrix& m,
                    std::uint8_t alpha);

    struct Noted {
        ui::Component* component;
        ui::Canvas::State state;
        std::size_t first, last;  // its calls in the frame
    };

    TextureCache& textures_;
    TextCache& texts_;
    TurnedRasters& turned_;
    DrawList& list_;
    Letterbox letterbox_;
    ui::Matrix base_;
    std::vector<ui::Point> points_;
    std::vector<ui::Point> inner_;
    std::vector<Noted> noted_;
    std::vector<DrawList::Redrawn> runs_;
    // Vertex and index buffers reused from call to call.
    struct Geometry;
    std::unique_ptr<Geometry> geometry_;
};

}  // namespace platform::sdl
