/*
 * Finds the two faces' files, opens them through SDL_ttf on demand and answers size questions
 * about them. Measuring and line spacing go through font(), which keeps one entry per face and
 * clamped pixel size, so a size is opened at the first request for it. A failed open is kept as a
 * null entry, and its first reason per face is held for openError().
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SdlLog.h"

namespace platform::sdl {

namespace {
constexpr int MAX_PIXEL_SIZE = 512;
}  // namespace

std::vector<std::filesystem::path> FontLibrary::placesFor(const std::filesystem::path& assetRoot,
                                                          Face face) {
    const std::filesystem::path built =
        face == Face::DISPLAY ? VELLODRIM_FONT_DISPLAY : VELLODRIM_FONT_TEXT;
    // The path is tidied as text, without touching the disk: a root of /opt/game/assets and a
    // built file named A.ttf give /opt/game/fonts/A.ttf first, then the built path itself.
    return {(assetRoot / ".." / "fonts" / built.filename()).lexically_normal(), built};
}

FontLibrary::Files FontLibrary::filesFor(const std::filesystem::path& assetRoot) {
    auto pick = [&assetRoot](Face face) {
        const auto places = placesFor(assetRoot, face);
        // With an error code the check does not throw; a folder that cannot be looked at counts as
        // having no file, and the built path is taken.
        std::error_code ec;
        return std::filesystem::is_regular_file(places.front(), ec) ? places.front().string()
                                                                    : places.back().string();
    };
    return {pick(Face::DISPLAY), pick(Face::TEXT)};
}

FontLibrary::FontLibrary() : FontLibrary(filesFor(AssetLocator::defaultRoot())) {}

FontLibrary::FontLibrary(Files files) : files_{std::move(files.display), std::move(files.text)} {
    // SDL_ttf counts its users; every library holds one reference.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        SdlLog::problem(std::string("Fonts cannot be drawn: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit() drops this library's reference. Null entries are
    // sizes that failed to open.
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
    // Clamping before the key is made lets all sizes out of range share an entry: 0 and -5 both
    // become 1, 600 becomes 512.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    if (!ttfReady_) {
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(files_[index(face)].c_str(), pixelSize);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    } else if (auto& error = openErrors_[index(face)]; error.empty()) {
        const char* why = TTF_GetError();
        error = why && *why ? why : "no reason given";
        SdlLog::problem("Font " + files_[index(face)] + " cannot be opened: " + error);
    }
    // A null font is stored too, so a failed size is not tried again.
    fonts_.emplace(key, f);
    return f;
}

std::string FontLibrary::openError(Face face) {
    if (!ttfReady_) {
        return "the font library did not start";
    }
    // A size the game uses anyway, so the check costs no extra font.
    constexpr int CHECKED_SIZE = 20;
    return font(face, CHECKED_SIZE) ? std::string() : openErrors_[index(face)];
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
