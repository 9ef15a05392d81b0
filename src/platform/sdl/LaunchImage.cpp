/*
 * Draws the launch picture over a black background, or rasterises it at its natural size for a
 * caller to keep. Drawing works out the rectangle that covers the view, takes the shipped raster
 * if it is large enough and otherwise rasterises the picture, then passes the pixels from surface
 * to texture to screen. The surface and texture live only for that one call.
 */
#include "platform/sdl/LaunchImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Letterbox.h"

namespace platform::sdl {

namespace {
// Past this a raster costs more than it shows; the renderer scales the rest.
constexpr double MAX_RASTER_SIDE = 4096;

// The shipped raster when the picture is shown no larger than it.
SDL_Surface* shippedRaster(ImageLibrary& images, double width, double height) {
    const ImageLibrary::Picture* raster = images.picture(LAUNCH_RASTER_ID);
    // The half pixel of slack allows for sizes rounded to whole pixels: a raster 480 wide still
    // serves a width of 480.4, but not 480.6.
    if (!raster || raster->svg || width > raster->natural.width + 0.5 ||
        height > raster->natural.height + 0.5) {
        return nullptr;
    }
    return ImageLibrary::rasterise(*raster, 0, 0);
}
}  // namespace

SDL_Surface* rasteriseLaunchImage(ImageLibrary& images) {
    const ImageLibrary::Picture* pic = images.picture(LAUNCH_IMAGE_ID);
    if (!pic) {
        return nullptr;
    }
    return ImageLibrary::rasterise(*pic, static_cast<int>(std::lround(pic->natural.width)),
                                   static_cast<int>(std::lround(pic->natural.height)));
}

bool drawLaunchImage(SDL_Renderer* renderer, ImageLibrary& images, const Letterbox& letterbox) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    const ImageLibrary::Picture* pic = images.picture(LAUNCH_IMAGE_ID);
    if (!pic) {
        return false;
    }
    const Letterbox::Rect& view = letterbox.viewport();
    const Letterbox::Rect where = Letterbox::cover(pic->natural.width, pic->natural.height, view);
    // Negated comparisons also turn away NaN. cover() gives 0 x 0 for a picture without a size.
    if (!(where.w >= 1) || !(where.h >= 1)) {
        return false;
    }
    SDL_Surface* surface = shippedRaster(images, where.w, where.h);
    if (!surface) {
        // One factor for both sides keeps the proportions: 8192 x 2048 shrinks by 0.5 to 4096 x
        // 1024, and the copy below stretches it back to `where`.
        const double shrink = std::min(1.0, MAX_RASTER_SIDE / std::max(where.w, where.h));
        const int width = std::max(1, static_cast<int>(std::lround(where.w * shrink)));
        const int height = std::max(1, static_cast<int>(std::lround(where.h * shrink)));
        surface = ImageLibrary::rasterise(*pic, width, height);
        if (!surface) {
            images.markDamaged(LAUNCH_IMAGE_ID);
            return false;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The texture holds its own copy of the pixels, so the surface can go before the texture is
    // checked.
    SDL_FreeSurface(surface);
    if (!texture) {
        return false;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The view's edges cut what overflows.
    const SDL_Rect clip{
        static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
        static_cast<int>(std::lround(view.w)), static_cast<int>(std::lround(view.h))};
    const SDL_FRect dest{static_cast<float>(where.x), static_cast<float>(where.y),
                         static_cast<float>(where.w), static_cast<float>(where.h)};
    SDL_RenderSetClipRect(renderer, &clip);
    const bool drawn = SDL_RenderCopyF(renderer, texture, nullptr, &dest) == 0;
    // Lifted again so that later drawing is not cut to the view.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_DestroyTexture(texture);
    return drawn;
}

}  // namespace platform::sdl
