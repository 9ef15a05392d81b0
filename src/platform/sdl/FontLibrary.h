#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // The files filesFor() looks at for one face, in order.
    static std::vector<std::filesystem::path> placesFor(const std::filesystem::path& assetRoot,
                                                        Face face);

    // The files for AssetLocator::defaultRoot().
    FontLibrary();
    explicit FontLibrary(Files files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // nullptr when the font file cannot be opened (the text is then not drawn; the log says so
    // once per face).
    TTF_Font* font(Face face, int pixelSize);
    // The file of a face, and why it cannot be opened (empty when it can).
    const std::string& file(Face face) const { return files_[index(face)]; }
    std::string openError(Face face);

    // One line's size in pixels (height: the face's line box).
    Extent measure(Face face, int pixelSize, std::string_view text);
    int lineSkip(Face face, int pixelSize);

  private:
    static int index(Face face) { return face == Face::DISPLAY ? 0 : 1; }

    bool ttfReady_ = false;
    std::string files_[2];
    std::string openErrors_[2];  // the first reason each face's file did not open
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
};

}  // namespace platform::sdl
