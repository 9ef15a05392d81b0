#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

// The pixels under the changing part of a rectangle that is drawn again frame after frame
// (a looping clip over a still background), kept for SDL's software renderer so that a
// partial frame copies them in instead of drawing every unchanged call beneath again.
//
// An entry is the pixels of one rectangle after the calls beneath its first changed call,
// named by a hash chain of those calls and their count. It is filled only for a rectangle
// that was drawn again in the last frame too (a rectangle seen once is likely not to come
// back), is copied in only while the rectangle and the calls beneath are the same, and holds
// exactly the bytes the calls drew (read back and copied in the output's own format, no
// blending), so a frame that uses it has the pixels of one that draws every call.
class UnderLayers {
  public:
    // At most this many entries; the one used longest ago goes first.
    static constexpr std::size_t MAX_ENTRIES = 16;
    // At most this many pixels in all; a rectangle larger than that is never kept.
    static constexpr long long MAX_PIXELS = 1LL << 20;
    // An entry not used in this many frames is dropped.
    static constexpr long UNUSED_FRAMES = 64;

    // `format`: the pixel format `renderer` draws into. Nothing is kept when it is unknown or
    // the renderer makes no texture of it (a copy would convert the pixels).
    UnderLayers(SDL_Renderer* renderer, Uint32 format);
    ~UnderLayers();
    UnderLayers(const UnderLayers&) = delete;
    UnderLayers& operator=(const UnderLayers&) = delete;

    // A partial frame begins with these rectangles to draw again.
    void beginFrame(const std::vector<SDL_Rect>& damage);
    // Copies the kept pixels of `area` in when they lie under calls with this chain and count.
    bool draw(const SDL_Rect& area, std::uint64_t chain, int count);
    // Whether the pixels under calls of `area` are worth keeping: it was drawn last frame too.
    bool wanted(const SDL_Rect& area) const;
    // Keeps what the renderer has drawn in `area` so far, as the pixels under this chain.
    void keep(const SDL_Rect& area, std::uint64_t chain, int count);
    // Forgets everything (a whole frame, a new output, lost textures).
    void clear();

    std::size_t size() const { return entries_.size(); }
    long fills() const { return fills_; }
    long hits() const { return hits_; }

  private:
    struct Entry {
        SDL_Rect area;
        std::uint64_t chain;
        int count;
        SDL_Texture* texture;
        long used;
    };
    Entry* find(const SDL_Rect& area);
    void drop(std::size_t index);
    long long pixels() const;

    SDL_Renderer* renderer_;
    Uint32 format_;
    std::vector<Entry> entries_;
    std::vector<SDL_Rect> last_;
    std::vector<SDL_Rect> current_;
    long frame_ = 0;
    long fills_ = 0;
    long hits_ = 0;
};

}  // namespace platform::sdl
