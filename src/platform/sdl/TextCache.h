#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextureTag.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// Rendered lines of text of one renderer, per face, pixel size, colour and text. Glyphs are
// rendered in their colour, so drawing a line is a plain blended copy: tinting a white raster
// when drawing (colour modulation) costs SDL's software renderer several times as much. A
// translucent line (a fading number) still takes alpha modulation, since a raster for each step
// of a fade would cost more than it saves. Text is rendered at the size it is drawn in pixels,
// for sharpness. The least recently used lines go when the budget in bytes or in entries is
// exceeded (a score counting up makes a new line every frame).
class TextCache {
  public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
    };

    static constexpr std::size_t DEFAULT_BUDGET_BYTES = 64u << 20;
    static constexpr std::size_t MAX_ENTRIES = 2048;

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts,
              std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // No texture for empty text or when the font cannot be opened. `rgb` is 0xRRGGBB.
    Rendered line(FontLibrary::Face face, int pixelSize, std::uint32_t rgb, std::string_view text);
    std::size_t entryCount() const { return entries_.size(); }
    void clear();
    // Called at the start of every drawn frame: the lines of the frame being drawn are never
    // evicted.
    void beginFrame() { ++frame_; }

  private:
    struct Entry;
    using Key = std::tuple<FontLibrary::Face, int, std::uint32_t, std::string>;
    void evictOver(std::size_t budget, std::size_t entries);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t useClock_ = 0;
    long frame_ = 0;
    std::map<Key, std::unique_ptr<Entry>, std::less<>> entries_;
};

}  // namespace platform::sdl
