// Writes the launch picture rasterised at its own size to images/ui/launch_raster.png in the
// asset folder, through the game's own rasteriser: the window shows it while the game starts
// instead of rasterising the SVG then. Run it after the launch picture changes (a test fails
// while the two disagree).
//
//   launch_raster [ASSET_DIR]

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/LaunchImage.h"

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : VELLODRIM_ASSET_DIR;
    platform::sdl::ImageLibrary images{platform::sdl::AssetLocator(root)};
    SDL_Surface* surface = platform::sdl::rasteriseLaunchImage(images);
    if (!surface) {
        std::fprintf(stderr, "launch_raster: no launch picture under %s\n", root.c_str());
        return 1;
    }
    const auto out = root / (std::string(platform::sdl::LAUNCH_RASTER_ID) + ".png");
    const bool saved = IMG_SavePNG(surface, out.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        std::fprintf(stderr, "launch_raster: cannot write %s: %s\n", out.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
