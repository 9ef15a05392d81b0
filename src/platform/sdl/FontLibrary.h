#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// The game's two faces, opened once per pixel size: the display face (DejaVu Sans Bold) for
// titles, buttons and bold text, the text face (DejaVu Sans) for everything else. Needs no
// window; holds a reference on SDL_ttf for its lifetime.
class FontLibrary {
  public:
    enum class Face { DISPLAY, TEXT };
    struct Extent {
        int width = 0;
        int height = 0;
    };
    struct Files {
        std::string display;
        std::string text;
    };

    // The font files that go with an asset folder: each face's file in the folder "fonts"
    // beside it (an installed game) when it is there, else the one the build found on the
    // system (VELLODRIM_FONT_DISPLAY, VELLODRIM_FONT_TEXT).
    static Files filesFor(const std::filesystem::path& assetRoot);

    // The files for AssetLocator::defaultRoot().
    FontLibrary();
    explicit FontLibrary(Files files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // nullptr when the font file cannot be opened (the text is then not drawn).
    TTF_Font* font(Face face, int pixelSize);

    // One line's size in pixels (height: the face's line box).
    Extent measure(Face face, int pixelSize, std::string_view text);
    int lineSkip(Face face, int pixelSize);

  private:
    bool ttfReady_ = false;
    std::string files_[2];
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
};

}  // namespace platform::sdl
