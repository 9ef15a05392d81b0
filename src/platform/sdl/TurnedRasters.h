#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/TextureTag.h"

namespace platform::sdl {

// Small pictures turned by any angle (the battle's spinning star particles) as rasters that
// are already turned, so that each is drawn as a plain copy, one to one, instead of textured
// triangles, which cost SDL's software renderer several times as much. The angle is rounded
// to a step of ANGLE_STEP degrees and the size to whole pixels.
//
// A picture is rasterised once, upright and large (its source, with smaller copies halved
// down from it); every turn at every size is resampled from the source the first time it is
// drawn, which costs a few microseconds and no rasterising of the SVG. prepare() makes the
// source beforehand (a screen opening), so that drawing never waits for the rasteriser.
class TurnedRasters {
  public:
    static constexpr int ANGLE_STEP = 10;  // degrees
    static constexpr int ANGLE_STEPS = 360 / ANGLE_STEP;
    // Larger pictures are drawn with textured triangles.
    static constexpr int MAX_SIDE = 48;
    // The source's longer side, in pixels.
    static constexpr int SOURCE_SIDE = 128;

    TurnedRasters(SDL_Renderer* renderer, ImageLibrary& images);
    ~TurnedRasters();
    TurnedRasters(const TurnedRasters&) = delete;
    TurnedRasters& operator=(const TurnedRasters&) = delete;

    struct Turned {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        SDL_Rect cell{};  // in the texture; the picture's centre is the cell's centre
    };
    // The SVG picture `id` drawn `width` x `height` pixels large and turned clockwise by
    // `degrees`; nothing for a picture that is missing, not an SVG, or larger than MAX_SIDE.
    std::optional<Turned> turned(std::string_view id, int width, int height, float degrees);
    // Rasterises the source of `id` now. False when there is no such SVG picture.
    bool prepare(std::string_view id);
    // Whether the picture has been turned or prepared (its source is kept).
    bool hasSource(std::string_view id) const;
    // Sources rasterised so far.
    long sourcesMade() const { return sourcesMade_; }
    void clear();

  private:
    // A premultiplied RGBA raster, 4 floats a pixel.
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<float> pixels;
    };
    // Every turn of one picture at one size, a cell each.
    struct Turns {
        SDL_Texture* texture = nullptr;
        TextureTag tag;
        int cell = 0;
        std::vector<bool> made;
        ~Turns();
    };
    struct Source {
        std::vector<Level> levels;  // the largest first, each half the one before
        std::map<std::pair<int, int>, std::unique_ptr<Turns>> turns;  // by (width, height)
    };
    Source* source(std::string_view id);
    void makeTurn(const Source& source, Turns& turns, int width, int height, int step);

    SDL_Renderer* renderer_;
    ImageLibrary& images_;
    long sourcesMade_ = 0;
    std::map<std::string, std::unique_ptr<Source>, std::less<>> sources_;  // null: none
    std::vector<std::uint32_t> scratch_;
};

}  // namespace platform::sdl
