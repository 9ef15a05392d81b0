#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sdl/ImageLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// The pictures of one renderer as textures. An SVG is rasterised at the size it is drawn in
// pixels, so it is sharp at any window size and on high-DPI screens; sizes are rounded up to
// steps of about 9% so that a growing or shrinking picture (an effect) reuses a few rasters
// instead of making one per frame. Least recently used rasters go when the budget is exceeded.
class TextureCache {
  public:
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = 192u << 20;

    TextureCache(SDL_Renderer* renderer, ImageLibrary& images,
                 std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `id` for drawing it `pixelWidth` x `pixelHeight` pixels large, or nullptr
    // when there is no such picture. The texture may be somewhat larger than asked.
    SDL_Texture* texture(std::string_view id, double pixelWidth, double pixelHeight);

    // Whether a texture of this cache has no transparent pixel (it may then be copied rather
    // than blended when drawn fully opaque).
    static bool isOpaqueTexture(SDL_Texture* texture);

    std::size_t bytesInUse() const { return bytes_; }
    std::size_t rasterCount() const { return rasters_.size(); }
    void clear();

  private:
    struct Raster;
    static char OPAQUE;  // its address marks opaque textures
    void evictOver(std::size_t budget);

    SDL_Renderer* renderer_;
    ImageLibrary& images_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t useClock_ = 0;
    // key: id and size step (0 for bitmaps, which have one raster)
    std::map<std::pair<std::string, int>, std::unique_ptr<Raster>, std::less<>> rasters_;
};

}  // namespace platform::sdl
