#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/TextureTag.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// The pictures of one renderer as textures. An SVG is rasterised at the size it is drawn in
// pixels, so it is sharp at any window size and on high-DPI screens. A picture shown for the
// first time, or drawn at the same pixel size a few frames in a row, gets a raster of exactly
// that size (copied one to one: sharpest, and cheapest for the software renderer); a size that
// changes from frame to frame (an effect) is rounded up to steps of about 9%, so the effect
// reuses a few rasters instead of making one per frame. Least recently used rasters go when the
// budget is exceeded.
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
    // Called at the start of every drawn frame: sizes count as settled by frames.
    void beginFrame();
    // Frames in a row at one pixel size after which a picture gets its exact raster.
    static constexpr int SETTLED_FRAMES = 3;
    // Whether the last frame drew a picture from a stepped raster at a size that has not
    // settled yet: a screen that stands still must still draw the frames that settle it, or it
    // keeps the softer raster (after a resize, say) until something else moves.
    bool picturesSettling() const { return picturesSettling_; }

    // Whether a texture of this cache has no transparent pixel (it may then be copied rather
    // than blended when drawn fully opaque).
    static bool isOpaqueTexture(SDL_Texture* texture);

    std::size_t bytesInUse() const { return bytes_; }
    std::size_t rasterCount() const { return rasters_.size(); }
    // Pictures rasterised (or decoded) since the cache was made.
    long rasterisations() const { return rasterisations_; }
    void clear();

  private:
    struct Raster;
    // id, size step, exact width and height (0 x 0 for stepped rasters and bitmaps)
    using Key = std::tuple<std::string, int, int, int>;
    // The same, to look a key up without making a string (every picture of every frame).
    using KeyView = std::tuple<std::string_view, int, int, int>;
    // Orders keys and views alike; both sides are compared as views, since a tuple of strings
    // and a tuple of string views do not compare with each other on every standard library.
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
        }
        static const KeyView& view(const KeyView& key) { return key; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    struct SizeUse {
        long lastFrame = -10;
        int frames = 0;
    };
    bool settled(std::string_view id, int width, int height);
    // Whether any raster of the picture is kept.
    bool hasRaster(std::string_view id) const;
    void evictOver(std::size_t budget);

    SDL_Renderer* renderer_;
    ImageLibrary& images_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t useClock_ = 0;
    long rasterisations_ = 0;
    long frame_ = 0;
    bool picturesSettling_ = false;
    std::map<Key, std::unique_ptr<Raster>, KeyLess> rasters_;
    std::map<Key, SizeUse, KeyLess> sizesInUse_;
};

}  // namespace platform::sdl
