/*
 * Turns draw calls in local coordinates into pixel-space fills, copies and triangles recorded in
 * the draw list. beginFrame() sets the letterbox mapping and empties the list and the notes; the
 * drawing methods then combine that mapping with the current transform and skip what would not
 * show. drawComponent() notes which run of calls belongs to a component, and redrawAlone() uses
 * those notes to record just some components again. The point and vertex buffers are scratch
 * shared by the shapes, so nothing may count on their contents once another shape is drawn.
 */
#include "platform/sdl/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/Component.h"

namespace platform::sdl {

namespace {
// Steps per quarter circle. Both ends are included, so a corner has 9 points and a whole outline
// 36, whatever the radius; strokeRect() relies on that fixed count.
constexpr int CORNER_SEGMENTS = 8;

// Rounds to the nearest step: 0.5 gives 128. The clamp comes first because converting an
// out-of-range float to a byte is undefined. Values under about 0.002 give 0, which callers take
// as nothing to draw.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Applied to a matrix column (a, b or c, d), this is the number of pixels one local unit covers
// along that axis, whatever the turn.
float lengthOf(float x, float y) {
    return std::sqrt(x * x + y * y);
}
}  // namespace

struct SdlCanvas::Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlCanvas::SdlCanvas(TextureCache& textures, TextCache& texts, TurnedRasters& turned,
                     DrawList& list)
    : textures_(textures),
      texts_(texts),
      turned_(turned),
      list_(list),
      geometry_(std::make_unique<Geometry>()) {}

// Defined here, where Geometry is complete, because the unique_ptr needs the full type to delete
// it.
SdlCanvas::~SdlCanvas() = default;

// The condition groups as (Display or bold), so bold text takes the display face whatever face the
// style names.
FontLibrary::Face SdlCanvas::faceOf(const ui::TextStyle& style) {
    return style.face == ui::FontFace::Display || style.bold ? FontLibrary::Face::DISPLAY
                                                             : FontLibrary::Face::TEXT;
}

void SdlCanvas::beginFrame(const Letterbox& letterbox) {
    letterbox_ = letterbox;
    const auto& vp = letterbox.viewport();
    const float s = static_cast<float>(letterbox.scale());
    // Scale first, then the viewport's offset: at scale 2 with the viewport at (0, 100), design
    // point (10, 20) lands on pixel (20, 140).
    base_ = ui::Matrix{s, 0, 0, s, static_cast<float>(vp.x), static_cast<float>(vp.y)};
    list_.begin();
    // The notes hold positions in the list, so they must go when the list starts again.
    noted_.clear();
    begin(ui::Rect{0, 0, static_cast<float>(Letterbox::DESIGN_WIDTH),
                   static_cast<float>(Letterbox::DESIGN_HEIGHT)});
}

void SdlCanvas::drawComponent(ui::Component& component) {
    if (!component.drawingChangesAlone()) {
        component.draw(*this);
        return;
    }
    const std::size_t first = list_.size();
    // Taken before draw(), which may change the canvas state; redrawAlone() has to start the
    // component from the same state.
    const State drawnWith = state();
    component.draw(*this);
    // The calls form a half-open run: with 12 calls recorded before and 3 by this component, first
    // is 12 and last is 15.
    noted_.push_back(Noted{&component, drawnWith, first, list_.size()});
}

bool SdlCanvas::redrawAlone(const std::vector<ui::Component*>& components, const SDL_Rect& output) {
    list_.beginRedraw();
    runs_.clear();
    for (ui::Component* component : components) {
        const auto it = std::find_if(noted_.begin(), noted_.end(), [component](const Noted& n) {
            return n.component == component;
        });
        // One component without a note gives up the whole redraw, including what was already
        // recorded for those before it.
        if (it == noted_.end()) {
            list_.cancelRedraw();
            return false;
        }
        beginAt(it->state);
        const std::size_t from = list_.size();
        component->draw(*this);
        // Pairs the component's run in the last frame with the run just recorded. The notes
        // themselves stay unchanged, so they can serve the next redraw too.
        runs_.push_back(DrawList::Redrawn{it->first, it->last, from, list_.size()});
    }
    return list_.finishRedraw(runs_, output);
}

// The right-hand matrix applies first: local to design space by the transform, then design space
// to pixels.
ui::Matrix SdlCanvas::pixelMatrix() const {
    return base_ * transform();
}

// The clip is mapped by base_ alone, without the current transform. Edges are rounded rather than
// the width, so clips that share an edge meet on the same pixel: edges 10.4 and 20.6 become 10 and
// 21, a width of 11, where the width 10.2 alone would round to 10.
void SdlCanvas::clipChanged() {
    const ui::Rect c = base_.apply(clip());
    const int left = static_cast<int>(std::floor(c.x + 0.5f));
    const int top = static_cast<int>(std::floor(c.y + 0.5f));
    const int right = static_cast<int>(std::floor(c.right() + 0.5f));
    const int bottom = static_cast<int>(std::floor(c.bottom() + 0.5f));
    list_.setClip(SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void SdlCanvas::fillRect(const ui::Rect& r, ui::Color color) {
    const std::uint8_t a = toByte(alpha() * color.a / 255.0f);
    if (culled() || a == 0 || r.empty()) {
        return;
    }
    const ui::Matrix m = pixelMatrix();
    if (m.isAxisAligned()) {
        const ui::Rect p = m.apply(r);
        // At full alpha blending would change nothing, so it is switched off.
        list_.fill(SDL_FRect{p.x, p.y, p.width, p.height}, SDL_Color{color.r, color.g, color.b, a},
                   a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return;
    }
    points_ = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    // Passes the colour as it came, not with `a`: fillPolygon() applies alpha() itself, and it
    // would otherwise count twice.
    fillPolygon(points_, color);
}

void SdlCanvas::roundedOutline(const ui::Rect& r, float radius, std::vector<ui::Point>& out) const {
    out.clear();
    // Half the shorter side is the most that fits before the arcs overlap: a 100 x 40 rectangle
    // with radius 30 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    const ui::Point centres[4] = {{r.right() - radius, r.y + radius},
                                  {r.right() - radius, r.bottom() - radius},
                                  {r.x + radius, r.bottom() - radius},
                                  {r.x + radius, r.y + radius}};
    // Clockwise from the top-right corner, a quarter circle per corner.
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
            // Corner 0 runs from -90 to 0 degrees, corner 1 from 0 to 90 and so on; y grows
            // downwards, so -90 points up. The straight sides come from joining one arc's last
            // point to the next arc's first.
            const float angle =
                (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / CORNER_SEGMENTS) *
                std::numbers::pi_v<float> / 2;
            out.push_back({centres[corner].x + radius * std::cos(angle),
                           centres[corner].y + radius * std::sin(angle)});
        }
    }
}

void SdlCanvas::fillRoundRect(const ui::Rect& r, float radius, ui::Color color) {
    if (radius <= 0) {
        fillRect(r, color);
        return;
    }
    if (culled() || r.empty()) {
        return;
    }
    roundedOutline(r, radius, points_);
    fillPolygon(points_, color);
}

// Callers pass points_ itself, so this must not write to points_ while reading localPoints.
void SdlCanvas::fillPolygon(const std::vector<ui::Point>& localPoints, ui::Color color) {
    const std::uint8_t a = toByte(alpha() * color.a / 255.0f);
    if (a == 0 || localPoints.size() < 3) {
        return;
    }
    const ui::Matrix m = pixelMatrix();
    geometry_->vertices.clear();
    geometry_->indices.clear();
    const SDL_Color c{color.r, color.g, color.b, a};
    for (const auto& p : localPoints) {
        const ui::Point q = m.apply(p);
        geometry_->vertices.push_back(SDL_Vertex{{q.x, q.y}, c, {0, 0}});
    }
    // A fan: every shape drawn this way is convex.
    for (int i = 1; i + 1 < static_cast<int>(localPoints.size()); ++i) {
        // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
        geometry_->indices.insert(geometry_->indices.end(), {0, i, i + 1});
    }
    // Untextured geometry takes the renderer's draw blend mode, which an opaque fill may have
    // left at none.
    list_.geometry(nullptr, 0, geometry_->vertices.data(),
                   static_cast<int>(geometry_->vertices.size()), geometry_->indices.data(),
                   static_cast<int>(geometry_->indices.size()), c, SDL_BLENDMODE_BLEND);
}

// The border lies wholly inside the rectangle, either as four bars or, with rounded corners, as a
// ring of triangles between two outlines.
void SdlCanvas::strokeRect(const ui::Rect& r, float radius, float thickness, ui::Color color) {
    if (culled() || r.empty() || thickness <= 0) {
        return;
    }
    // A thicker border would give the inner rectangle a negative size.
    thickness = std::min(thickness, std::min(r.width, r.height) / 2);
    if (radius <= 0) {
        fillRect({r.x, r.y, r.width, thickness}, color);
        fillRect({r.x, r.bottom() - thickness, r.width, thickness}, color);
        // The side bars leave out the rows of the top and bottom bars; overlapping corners would
        // show darker in a translucent colour.
        fillRect({r.x, r.y + thickness, thickness, r.height - 2 * thickness}, color);
        fillRect({r.right() - thickness, r.y + thickness, thickness, r.height - 2 * thickness},
                 color);
        return;
    }
    const std::uint8_t a = toByte(alpha() * color.a / 255.0f);
    if (a == 0) {
        return;
    }
    roundedOutline(r, radius, points_);
    // Taking the thickness off the radius keeps the band even round the corners: radius 10 and
    // thickness 4 give 6. At radius 0 the inner corner's points coincide but are still all there,
    // so inner_[i] keeps its partner points_[i].
    roundedOutline(
        {r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness},
        std::max(0.0f, radius - thickness), inner_);
    const ui::Matrix m = pixelMatrix();
    const SDL_Color c{color.r, color.g, color.b, a};
    geometry_->vertices.clear();
    geometry_->indices.clear();
    const int n = static_cast<int>(points_.size());
    for (int i = 0; i < n; ++i) {
        const ui::Point o = m.apply(points_[i]);
        const ui::Point in = m.apply(inner_[i]);
        // Outer points get even indices and inner points odd ones, which the triangles below count
        // on.
        geometry_->vertices.push_back(SDL_Vertex{{o.x, o.y}, c, {0, 0}});
        geometry_->vertices.push_back(SDL_Vertex{{in.x, in.y}, c, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Wraps round so that the last segment closes the ring: for i = 35, j is 0.
        const int j = (i + 1) % n;
        geometry_->indices.insert(geometry_->indices.end(),
                                  {2 * i, 2 * i + 1, 2 * j, 2 * j, 2 * i + 1, 2 * j + 1});
    }
    // Untextured geometry takes the renderer's draw blend mode, which an opaque fill may have
    // left at none.
    list_.geometry(nullptr, 0, geometry_->vertices.data(),
                   static_cast<int>(geometry_->vertices.size()), geometry_->indices.data(),
                   static_cast<int>(geometry_->indices.size()), c, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::drawLine(ui::Point from, ui::Point to, float thickness, ui::Color color) {
    if (culled() || thickness <= 0) {
        return;
    }
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = lengthOf(dx, dy);
    // A line of no length has no direction, and the normal below would divide by zero.
    if (len == 0) {
        return;
    }
    // Half the thickness along the line's normal: from (0, 0) to (10, 0) with thickness 4 the
    // offset is (0, 2), so the bar spans y from -2 to 2. The ends are square and stop at the two
    // points.
    const float nx = -dy / len * thickness / 2;
    const float ny = dx / len * thickness / 2;
    points_ = {{from.x + nx, from.y + ny},
               {to.x + nx, to.y + ny},
               {to.x - nx, to.y - ny},
               {from.x - nx, from.y - ny}};
    fillPolygon(points_, color);
}

void SdlCanvas::drawQuad(SDL_Texture* texture, const ui::Rect& local, SDL_Color mod) {
    const ui::Matrix m = pixelMatrix();
    // Blending may be skipped only when both the tint and the texture are opaque.
    const SDL_BlendMode blend = mod.a == 255 && TextureCache::isOpaqueTexture(texture)
                                    ? SDL_BLENDMODE_NONE
                                    : SDL_BLENDMODE_BLEND;
    const TextureTag* tag = TextureTag::of(texture);
    const std::uint64_t serial = tag ? tag->serial : 0;
    // The plain copy takes no flip, so a mirrored matrix, though axis-aligned, must go on to the
    // triangles.
    if (m.isAxisAligned() && m.a > 0 && m.d > 0) {
        const ui::Rect p = m.apply(local);
        list_.copy(texture, serial, nullptr, SDL_FRect{p.x, p.y, p.width, p.height}, mod, blend);
        return;
    }
    // Rotated or mirrored: two textured triangles carry any affine transform.
    const ui::Point corners[4] = {{local.x, local.y},
                                  {local.right(), local.y},
                                  {local.right(), local.bottom()},
                                  {local.x, local.bottom()}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const ui::Point q = m.apply(corners[i]);
        vertices[i] = SDL_Vertex{{q.x, q.y}, mod, uv[i]};
    }
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    list_.geometry(texture, serial, vertices, 4, QUAD, 6, mod, blend);
}

bool SdlCanvas::drawTurned(std::string_view assetId, const ui::Rect& r, const ui::Matrix& m,
                           std::uint8_t alpha) {
    // A turn and one scale for both axes, no mirror; upright too for a picture that has been
    // turned before, so that a spinning one does not change rasters as it passes upright.
    const float scale = lengthOf(m.a, m.b);
    // A pure turn with one scale has a = d and b = -c: scale 2 at 30 degrees gives a = d = 1.73, b
    // = 1, c = -1. A mirror or a stretch breaks one of the two. The tolerance grows with the
    // scale.
    if ((m.isAxisAligned() && !turned_.hasSource(assetId)) || std::abs(m.a - m.d) > 1e-4f * scale ||
        std::abs(m.b + m.c) > 1e-4f * scale || scale <= 0) {
        return false;
    }
    const int width = static_cast<int>(std::lround(r.width * scale));
    const int height = static_cast<int>(std::lround(r.height * scale));
    if (width < 1 || height < 1) {
        // True tells drawImage() that the picture is dealt with, so it draws nothing; false sends
        // it on to the ordinary texture.
        return turned_.hasSource(assetId);  // less than a pixel: nothing shows
    }
    const float degrees = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    const auto turned = turned_.turned(assetId, width, height, degrees);
    if (!turned) {
        return false;
    }
    const ui::Point centre = m.apply(ui::Point{r.x + r.width / 2, r.y + r.height / 2});
    const int side = turned->cell.w;
    // The cell is copied at its own size to a whole-pixel position, so it is not resampled. It is
    // centred on the picture's centre: centre 100.3 and side 41 start at 80.
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - side / 2.0f)),
                       static_cast<int>(std::lround(centre.y - side / 2.0f)), side, side};
    list_.copy(turned->texture, turned->serial, &turned->cell, dst, SDL_Color{255, 255, 255, alpha},
               SDL_BLENDMODE_BLEND);
    return true;
}

void SdlCanvas::preparePicture(std::string_view assetId, const ui::Rect& r) {
    if (r.empty()) {
        return;
    }
    const ui::Matrix m = pixelMatrix();
    const double pw = r.width * lengthOf(m.a, m.b);
    const double ph = r.height * lengthOf(m.c, m.d);
    // The returned texture is not used here; the size is worked out as in drawImage(), so both ask
    // for the same one under the same transform.
    textures_.texture(assetId, pw, ph);
    if (pw <= TurnedRasters::MAX_SIDE && ph <= TurnedRasters::MAX_SIDE) {
        turned_.prepare(assetId);
    }
}

void SdlCanvas::drawImage(std::string_view assetId, const ui::Rect& r) {
    const std::uint8_t a = toByte(alpha());
    if (culled() || a == 0 || r.empty()) {
        return;
    }
    const ui::Matrix m = pixelMatrix();
    // Turned rasters are tried first; false means that nothing was recorded and the picture still
    // has to be drawn.
    if (drawTurned(assetId, r, m, a)) {
        return;
    }
    // The picture's own size in pixels, not its bounding box: 50 x 20 units at scale 2, turned by
    // 45 degrees, ask for 100 x 40.
    const double pw = r.width * lengthOf(m.a, m.b);
    const double ph = r.height * lengthOf(m.c, m.d);
    SDL_Texture* tex = textures_.texture(assetId, pw, ph);
    if (!tex) {
        return;
    }
    drawQuad(tex, r, SDL_Color{255, 255, 255, a});
}

void SdlCanvas::drawText(std::string_view text, ui::Point topLeft, const ui::TextStyle& style) {
    const std::uint8_t a = toByte(alpha() * style.color.a / 255.0f);
    if (culled() || a == 0 || text.empty() || style.size <= 0) {
        return;
    }
    const ui::Matrix m = pixelMatrix();
    const float pixelsPerUnit = lengthOf(m.c, m.d);
    const int pixelSize = static_cast<int>(std::lround(style.size * pixelsPerUnit));
    if (pixelSize < 1) {
        return;
    }
    // The colour goes into the raster but the alpha only into the tint below, so a fading line
    // asks for the same raster throughout.
    const TextCache::Rendered line = texts_.line(
        faceOf(style), pixelSize,
        std::uint32_t{style.color.r} << 16 | std::uint32_t{style.color.g} << 8 | style.color.b,
        text);
    if (!line.texture) {
        return;
    }
    const SDL_Color mod{255, 255, 255, a};
    if (m.isAxisAligned() && m.a > 0 && m.d > 0) {
        // Whole pixels: glyphs copied one to one stay sharp.
        const ui::Point p = m.apply(topLeft);
        const TextureTag* tag = TextureTag::of(line.texture);
        list_.copy(line.texture, tag ? tag->serial : 0, nullptr,
                   SDL_Rect{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                            line.width, line.height},
                   mod, SDL_BLENDMODE_BLEND);
        return;
    }
    // The raster is exact in pixels; in local units it spans its pixels over the scale.
    const float unitsPerPixel = 1.0f / pixelsPerUnit;
    drawQuad(line.texture,
             {topLeft.x, topLeft.y, line.width * unitsPerPixel, line.height * unitsPerPixel}, mod);
}

}  // namespace platform::sdl
