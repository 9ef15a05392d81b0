/*
 * Renders each distinct line of text once and hands out its texture on later requests. A lookup
 * stamps the entry with a use clock and the current frame, and eviction goes by those stamps. The
 * cache owns the textures, so a returned one lasts only until its entry is evicted or the cache is
 * cleared.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/LeastRecentlyUsed.h"

namespace platform::sdl {

struct TextCache::Entry {
    Rendered rendered;
    TextureTag tag;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
    long lastFrame = 0;
    // Runs before the members are destroyed, so the tag still exists while its texture goes.
    ~Entry() {
        if (rendered.texture) {
            SDL_DestroyTexture(rendered.texture);
        }
    }
};

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), budget_(budgetBytes) {}

// Defined here because destroying the map needs the complete Entry type.
TextCache::~TextCache() = default;

void TextCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

TextCache::Rendered TextCache::line(FontLibrary::Face face, int pixelSize, std::uint32_t rgb,
                                    std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The top byte is masked off, so colours that differ only there share one entry.
    Key key{face, pixelSize, rgb & 0xffffff, std::string(text)};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second->lastUse = ++useClock_;
        it->second->lastFrame = frame_;
        return it->second->rendered;
    }
    TTF_Font* font = fonts_.font(face, pixelSize);
    if (!font) {
        // Failures are not stored; the next request for the same line tries again.
        return {};
    }
    const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255};
    // The key's copy is used because a string_view need not end in a null character.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::get<3>(key).c_str(), colour);
    if (!s) {
        return {};
    }
    Rendered rendered{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
    SDL_FreeSurface(s);
    if (!rendered.texture) {
        return {};
    }
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
    const std::size_t bytes = static_cast<std::size_t>(rendered.width) * rendered.height * 4;
    // Room is made before the line is added. A line larger than the whole budget asks for 0 bytes,
    // which evicts whatever may go, and is then stored anyway.
    evictOver(budget_ > bytes ? budget_ - bytes : 0, MAX_ENTRIES - 1);
    auto entry = std::make_unique<Entry>();
    entry->rendered = rendered;
    entry->tag.attach(rendered.texture);
    entry->bytes = bytes;
    entry->lastUse = ++useClock_;
    entry->lastFrame = frame_;
    bytes_ += bytes;
    entries_.emplace(std::move(key), std::move(entry));
    return rendered;
}

void TextCache::evictOver(std::size_t budget, std::size_t entries) {
    // Never a line of the frame being drawn: its draw calls still name it.
    while (bytes_ > budget || entries_.size() > entries) {
        const auto oldest = leastRecentlyUsedBefore(entries_, frame_);
        if (oldest == entries_.end()) {
            // Nothing more may be evicted, so the cache stays over budget for now.
            return;
        }
        // The size must be read before erase() destroys the entry.
        bytes_ -= oldest->second->bytes;
        entries_.erase(oldest);
    }
}

}  // namespace platform::sdl
