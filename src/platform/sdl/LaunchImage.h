#pragma once

struct SDL_Renderer;

namespace platform::sdl {

class ImageLibrary;
class Letterbox;

// The picture on screen from the moment the window opens until the game's first frame.
inline constexpr const char* LAUNCH_IMAGE_ID = "images/ui/launch";

// Black bars, and the launch image covering the letterboxed view: proportions kept, what
// overflows the view cut. Rasterised once at the size it is shown and let go at once (it is
// not drawn again). Does not present. False when the picture is missing or does not rasterise;
// the bars are drawn all the same.
bool drawLaunchImage(SDL_Renderer* renderer, ImageLibrary& images, const Letterbox& letterbox);

}  // namespace platform::sdl
