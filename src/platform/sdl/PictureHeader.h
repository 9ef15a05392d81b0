#pragma once

#include <optional>
#include <string_view>

namespace platform::sdl {

// Reads a picture's natural size from the start of its file, without decoding it: the root
// element's width and height of an SVG (in CSS pixels, as the rasteriser takes them: px, pt,
// pc, mm, cm and in are converted at 96 per inch, a missing pair comes from the viewBox), or
// the IHDR chunk of a PNG. Layout asks for the size of every picture on every screen, and
// rasterising a full-screen SVG only to learn its size costs tens of milliseconds.
class PictureHeader {
  public:
    struct Size {
        double width = 0;
        double height = 0;
    };
    // nullopt when the header does not say plainly (percent sizes, no size at all, not a
    // picture): the caller then decodes the file.
    static std::optional<Size> svgSize(std::string_view document);
    static std::optional<Size> pngSize(std::string_view bytes);
};

}  // namespace platform::sdl
