#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdl/AssetLocator.h"

struct SDL_Surface;

namespace platform::sdl {

// The picture files behind asset ids, read once and kept in memory for rasterising at any size
// by any renderer. Needs no window. The natural size comes from the file's header where it
// says plainly (no decoding), else from one decode. A missing or unreadable picture is
// remembered (and never read again) so that it costs nothing per frame, and said once in the
// log with its file and the reason.
class ImageLibrary {
  public:
    struct Size {
        double width = 0;
        double height = 0;
    };
    struct Picture {
        bool svg = false;
        std::string bytes;
        Size natural;  // an SVG's document size, a bitmap's pixels
        std::filesystem::path file;
    };

    // A picture's pixels at width x height (an SVG rasterised at that size, a bitmap as it
    // is); nullptr when it does not decode. The caller frees the surface.
    static SDL_Surface* rasterise(const Picture& picture, int width, int height);

    explicit ImageLibrary(AssetLocator assets);
    ImageLibrary(const ImageLibrary&) = delete;
    ImageLibrary& operator=(const ImageLibrary&) = delete;

    const AssetLocator& assets() const { return assets_; }
    // The picture of an id ("images/ui/pause", or a clip's frame "clips/magic/03"); a clip's id
    // alone gives its first frame. nullptr when missing.
    const Picture* picture(std::string_view id);
    // A picture whose file turned out not to decode: from now on it is missing. Called right
    // after the failed decode, so that the log line gives SDL_image's reason.
    void markDamaged(std::string_view id);
    // Frames in the clip folder of this id; 0 when there is none.
    int clipFrameCount(std::string_view id);

    const std::set<std::string, std::less<>>& missing() const { return missing_; }

  private:
    AssetLocator assets_;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> pictures_;
    std::map<std::string, int, std::less<>> clipFrames_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace platform::sdl
