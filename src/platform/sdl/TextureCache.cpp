#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sdl/LeastRecentlyUsed.h"

namespace platform::sdl {

namespace {
constexpr int STEPS_PER_OCTAVE = 8;
constexpr double MAX_RASTER_SIDE = 4096;
// A picture without any transparent pixel can be copied instead of blended: a full-screen
// background then costs a copy, which matters to the software renderer.
bool isOpaque(SDL_Surface* s) {
    if (!s->format->Amask) {
        return true;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        return false;
    }
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return opaque;
}
}  // namespace

bool TextureCache::isOpaqueTexture(SDL_Texture* texture) {
    const TextureTag* tag = TextureTag::of(texture);
    return tag && tag->opaque;
}

struct TextureCache::Raster {
    SDL_Texture* texture = nullptr;
    TextureTag tag;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
    long lastFrame = 0;
    ~Raster() {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
};

TextureCache::TextureCache(SDL_Renderer* renderer, ImageLibrary& images, std::size_t budgetBytes)
    : renderer_(renderer), images_(images), budget_(budgetBytes) {}

TextureCache::~TextureCache() = default;

void TextureCache::clear() {
    rasters_.clear();
    bytes_ = 0;
}

SDL_Texture* TextureCache::texture(std::string_view id, double pixelWidth, double pixelHeight) {
    if (!(pixelWidth > 0) || !(pixelHeight > 0)) {
        return nullptr;
    }
    const ImageLibrary::Picture* pic = images_.picture(id);
    if (!pic) {
        return nullptr;
    }
    int step = 0;
    int width = 0;
    int height = 0;
    const auto& n = pic->natural;
    const int exactWidth = static_cast<int>(std::lround(pixelWidth));
    const int exactHeight = static_cast<int>(std::lround(pixelHeight));
    bool exact = false;
    // The raster for the key below, once looked up.
    auto it = rasters_.end();
    if (pic->svg && n.width > 0 && n.height > 0 && exactWidth >= 1 && exactHeight >= 1 &&
        exactWidth <= MAX_RASTER_SIDE && exactHeight <= MAX_RASTER_SIDE) {
        // Exact when the size has settled, when that raster is there anyway, and when the
        // picture shows for the first time: most pictures appear at the size they keep.
        const bool settledNow = settled(id, exactWidth, exactHeight);
        it = rasters_.find(KeyView{id, 0, exactWidth, exactHeight});
        exact = settledNow || it != rasters_.end() || !hasRaster(id);
    }
    if (exact) {
        width = exactWidth;
        height = exactHeight;
    } else if (pic->svg && n.width > 0 && n.height > 0) {
        picturesSettling_ = true;
        // Cover the drawn size in both directions, then round the scale up to its step.
        const double maxScale = MAX_RASTER_SIDE / std::max(n.width, n.height);
        const double scale =
            std::min(std::max(pixelWidth / n.width, pixelHeight / n.height), maxScale);
        step = static_cast<int>(std::ceil(std::log2(scale) * STEPS_PER_OCTAVE - 1e-9));
        const double s = std::min(std::pow(2.0, double(step) / STEPS_PER_OCTAVE), maxScale);
        width = std::max(1, static_cast<int>(std::ceil(n.width * s)));
        height = std::max(1, static_cast<int>(std::ceil(n.height * s)));
    }
    const KeyView key = exact ? KeyView{id, 0, width, height} : KeyView{id, step, 0, 0};
    if (!exact) {
        it = rasters_.find(key);
    }
    if (it != rasters_.end()) {
        it->second->lastUse = ++useClock_;
        it->second->lastFrame = frame_;
        return it->second->texture;
    }
    SDL_Surface* surface = ImageLibrary::rasterise(*pic, width, height);
    ++rasterisations_;
    if (!surface) {
        images_.markDamaged(id);  // `pic` goes with it
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
    const bool opaque = isOpaque(surface);
    SDL_FreeSurface(surface);
    if (!tex) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    evictOver(budget_ > bytes ? budget_ - bytes : 0);
    auto raster = std::make_unique<Raster>();
    raster->texture = tex;
    raster->tag.opaque = opaque;
    raster->tag.attach(tex);
    raster->bytes = bytes;
    raster->lastUse = ++useClock_;
    raster->lastFrame = frame_;
    bytes_ += bytes;
    rasters_.emplace(Key{std::string(id), std::get<1>(key), std::get<2>(key), std::get<3>(key)},
                     std::move(raster));
    return tex;
}

bool TextureCache::hasRaster(std::string_view id) const {
    // Exact rasters have step 0 and stepped ones none below the smallest step, so the first key
    // of the id, if any, follows this one.
    const auto it = rasters_.lower_bound(KeyView{id, std::numeric_limits<int>::min(), 0, 0});
    return it != rasters_.end() && std::get<0>(it->first) == id;
}

void TextureCache::beginFrame() {
    ++frame_;
    picturesSettling_ = false;
    if (frame_ % 64 == 0) {
        std::erase_if(sizesInUse_,
                      [this](const auto& e) { return e.second.lastFrame + 2 < frame_; });
    }
}

bool TextureCache::settled(std::string_view id, int width, int height) {
    auto found = sizesInUse_.find(KeyView{id, 0, width, height});
    if (found == sizesInUse_.end()) {
        found = sizesInUse_.emplace(Key{std::string(id), 0, width, height}, SizeUse{}).first;
    }
    SizeUse& use = found->second;
    if (use.lastFrame + 1 == frame_) {
        ++use.frames;
    } else if (use.lastFrame != frame_) {
        use.frames = 1;
    }
    use.lastFrame = frame_;
    return use.frames >= SETTLED_FRAMES;
}

void TextureCache::evictOver(std::size_t budget) {
    // Never a raster of the frame being drawn: its draw calls still name it.
    while (bytes_ > budget) {
        const auto oldest = leastRecentlyUsedBefore(rasters_, frame_);
        if (oldest == rasters_.end()) {
            return;
        }
        bytes_ -= oldest->second->bytes;
        rasters_.erase(oldest);
    }
}

}  // namespace platform::sdl
