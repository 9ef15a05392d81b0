#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class ImageLibrary;
class Letterbox;

// The picture on screen from the moment the window opens until the game's first frame.
inline constexpr const char* LAUNCH_IMAGE_ID = "images/ui/launch";
// The same picture rasterised at its own size (tools/launch_raster writes it), so that the
// window does not wait for the picture to be rasterised at start.
inline constexpr const char* LAUNCH_RASTER_ID = "images/ui/launch_raster";

// Black bars, and the launch image covering the letterboxed view: proportions kept, what
// overflows the view cut. A view no larger than the shipped raster shows the raster (scaled
// down when smaller); a larger one rasterises the picture at the size it is shown. Let go at
// once (it is not drawn again). Does not present. False when the picture is missing or does not
// rasterise; the bars are drawn all the same.
bool drawLaunchImage(SDL_Renderer* renderer, ImageLibrary& images, const Letterbox& letterbox);

// The launch image rasterised at its natural size, as LAUNCH_RASTER_ID should hold it; null
// when it is missing or does not rasterise. The caller frees it.
SDL_Surface* rasteriseLaunchImage(ImageLibrary& images);

}  // namespace platform::sdl
