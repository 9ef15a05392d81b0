/*
 * Keeps copies of finished pixels in textures, so that a later frame can put them back instead of
 * repeating the calls that drew them. beginFrame() opens each partial frame, dropping stale
 * entries and remembering the previous frame's rectangles, which wanted() compares against. keep()
 * is for a rectangle that wanted() has accepted, once the calls beneath are drawn; draw() then
 * serves it while chain and count still match.
 */
#include "platform/sdl/UnderLayers.h"

#include <algorithm>

namespace platform::sdl {

namespace {
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

long long area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

bool makesTexturesOf(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info{};
    if (!renderer || format == SDL_PIXELFORMAT_UNKNOWN || SDL_GetRendererInfo(renderer, &info)) {
        return false;
    }
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                     format) != info.texture_formats + info.num_texture_formats;
}
}  // namespace

// A format the renderer has no textures of is stored as unknown, which makes wanted() refuse every
// rectangle.
UnderLayers::UnderLayers(SDL_Renderer* renderer, Uint32 format)
    : renderer_(renderer),
      format_(makesTexturesOf(renderer, format) ? format : Uint32{SDL_PIXELFORMAT_UNKNOWN}) {}

UnderLayers::~UnderLayers() {
    clear();
}

void UnderLayers::beginFrame(const std::vector<SDL_Rect>& damage) {
    ++frame_;
    last_.swap(current_);
    current_ = damage;
    // Runs backwards because drop() shifts the entries after the index. An entry last used in
    // frame 10 survives frame 74 and goes in frame 75.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (frame_ - entries_[i].used > UNUSED_FRAMES) {
            drop(i);
        }
    }
}

UnderLayers::Entry* UnderLayers::find(const SDL_Rect& where) {
    for (Entry& e : entries_) {
        if (sameRect(e.area, where)) {
            return &e;
        }
    }
    return nullptr;
}

bool UnderLayers::draw(const SDL_Rect& where, std::uint64_t chain, int count) {
    Entry* e = find(where);
    if (!e || e->chain != chain || e->count != count ||
        SDL_RenderCopy(renderer_, e->texture, nullptr, &where) != 0) {
        return false;
    }
    e->used = frame_;
    ++hits_;
    return true;
}

bool UnderLayers::wanted(const SDL_Rect& where) const {
    return format_ != SDL_PIXELFORMAT_UNKNOWN && area(where) <= MAX_PIXELS &&
           std::any_of(last_.begin(), last_.end(),
                       [&](const SDL_Rect& r) { return sameRect(r, where); });
}

void UnderLayers::keep(const SDL_Rect& where, std::uint64_t chain, int count) {
    Entry* e = find(where);
    if (!e) {
        // Relies on wanted() having refused anything over MAX_PIXELS: a larger rectangle would
        // empty the whole list here and still not fit.
        while (!entries_.empty() &&
               (entries_.size() >= MAX_ENTRIES || pixels() + area(where) > MAX_PIXELS)) {
            const auto oldest =
                std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& a, const Entry& b) { return a.used < b.used; });
            drop(static_cast<std::size_t>(oldest - entries_.begin()));
        }
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, where.w, where.h);
        if (!texture) {
            return;
        }
        // Copied in as it is, replacing what lies there.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        entries_.push_back(Entry{where, 0, 0, texture, frame_});
        e = &entries_.back();
    }
    void* pixels = nullptr;
    int pitch = 0;
    bool read = SDL_LockTexture(e->texture, nullptr, &pixels, &pitch) == 0;
    if (read) {
        read = SDL_RenderReadPixels(renderer_, &where, format_, pixels, pitch) == 0;
        SDL_UnlockTexture(e->texture);
    }
    // Locking gives no promise about the old pixels, so after a failed read the entry goes, even
    // one that was valid before. The pointer e must not be used after the drop.
    if (!read) {
        drop(static_cast<std::size_t>(e - entries_.data()));
        return;
    }
    e->chain = chain;
    e->count = count;
    e->used = frame_;
    ++fills_;
}

void UnderLayers::clear() {
    while (!entries_.empty()) {
        drop(entries_.size() - 1);
    }
    // With both lists empty, a rectangle has to appear in two beginFrame() calls again before
    // wanted() accepts it.
    last_.clear();
    current_.clear();
}

void UnderLayers::drop(std::size_t index) {
    SDL_DestroyTexture(entries_[index].texture);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

long long UnderLayers::pixels() const {
    long long sum = 0;
    for (const Entry& e : entries_) {
        sum += area(e.area);
    }
    return sum;
}

}  // namespace platform::sdl
