#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/AssetLocator.h"

namespace platform::sdl {

namespace {
constexpr int MAX_PIXEL_SIZE = 512;
}  // namespace

FontLibrary::Files FontLibrary::filesFor(const std::filesystem::path& assetRoot) {
    namespace fs = std::filesystem;
    const fs::path beside = (assetRoot / ".." / "fonts").lexically_normal();
    auto pick = [&beside](const fs::path& built) {
        std::error_code ec;
        const fs::path own = beside / built.filename();
        return fs::is_regular_file(own, ec) ? own.string() : built.string();
    };
    return {pick(VELLODRIM_FONT_DISPLAY), pick(VELLODRIM_FONT_TEXT)};
}

FontLibrary::FontLibrary() : FontLibrary(filesFor(AssetLocator::defaultRoot())) {}

FontLibrary::FontLibrary(Files files) : files_{std::move(files.display), std::move(files.text)} {
    // SDL_ttf counts its users; every library holds one reference.
    ttfReady_ = TTF_Init() == 0;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : fonts_) {
        if (f) {
            TTF_CloseFont(f);
        }
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

TTF_Font* FontLibrary::font(Face face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    if (!ttfReady_) {
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(files_[face == Face::DISPLAY ? 0 : 1].c_str(), pixelSize);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    fonts_.emplace(key, f);
    return f;
}

FontLibrary::Extent FontLibrary::measure(Face face, int pixelSize, std::string_view text) {
    TTF_Font* f = font(face, pixelSize);
    if (!f) {
        return {};
    }
    Extent e;
    e.height = TTF_FontHeight(f);
    if (!text.empty()) {
        std::string s(text);
        TTF_SizeUTF8(f, s.c_str(), &e.width, nullptr);
    }
    return e;
}

int FontLibrary::lineSkip(Face face, int pixelSize) {
    TTF_Font* f = font(face, pixelSize);
    return f ? TTF_FontLineSkip(f) : 0;
}

}  // namespace platform::sdl
