// Writes the game's icon as the PNG sizes of a freedesktop icon theme, through the rasteriser
// the game itself uses; the build runs it, and `cmake --install` installs what it wrote.
//
//   app_icon_png ASSETS_FOLDER THEME_FOLDER SIZE...
//
// makes THEME_FOLDER/<SIZE>x<SIZE>/apps/<application id>.png for each size.

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "platform/sdl/AppIcon.h"
#include "platform/sdl/ImageLibrary.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 4) {
        std::fputs("usage: app_icon_png ASSETS_FOLDER THEME_FOLDER SIZE...\n", stderr);
        return 2;
    }
    platform::sdl::ImageLibrary images{platform::sdl::AssetLocator(argv[1])};
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "app_icon_png: %s is not a size\n", argv[i]);
            return 2;
        }
        const auto icon = platform::sdl::AppIcon::render(images, size);
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file = fs::path(argv[2]) / square / "apps" /
                              (std::string(build_settings::APPLICATION_ID) + ".png");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (!icon || IMG_SavePNG(icon.get(), file.string().c_str()) != 0) {
            std::fprintf(stderr, "app_icon_png: cannot write %s: %s\n", file.string().c_str(),
                         IMG_GetError());
            return 1;
        }
    }
    return 0;
}
