/*
 * Rasterises the icon picture into an SDL surface that frees itself, and sets a window's icon from
 * such a surface.
 */
#include "platform/sdl/AppIcon.h"

#include <SDL.h>

#include "platform/sdl/ImageLibrary.h"

namespace platform::sdl {

AppIcon::Surface AppIcon::render(ImageLibrary& images, int size) {
    Surface surface(nullptr, SDL_FreeSurface);
    if (const auto* picture = images.picture(ID)) {
        surface.reset(ImageLibrary::rasterise(*picture, size, size));
        // Only a picture that was found but did not rasterise is marked damaged; one not found
        // just leaves the surface empty.
        if (!surface) {
            images.markDamaged(ID);
        }
    }
    return surface;
}

bool AppIcon::applyTo(SDL_Window* window, ImageLibrary& images) {
    const auto icon = render(images, WINDOW_SIZE);
    if (icon) {
        SDL_SetWindowIcon(window, icon.get());  // SDL keeps its own copy
    }
    return icon != nullptr;
}

}  // namespace platform::sdl
