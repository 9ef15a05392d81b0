#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "AssetFolder.h"
#include "platform/sdl/AppIcon.h"
#include "platform/sdl/ImageLibrary.h"

using platform::sdl::AppIcon;
using platform::sdl::AssetLocator;
using platform::sdl::ImageLibrary;

namespace {
Uint8 alphaAt(SDL_Surface* s, int x, int y) {
    Uint32 pixel = 0;
    SDL_LockSurface(s);
    std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return a;
}
}  // namespace

// The shipped icon at the smallest and the window's size: square, its rounded tile opaque in
// the middle and see-through in the corners, as a desktop shows it on any background.
TEST(AppIcon, TheShippedIconRastersAtEverySizeWithSeeThroughCorners) {
    ImageLibrary images{AssetLocator(VELLODRIM_ASSET_DIR)};
    for (const int size : {16, AppIcon::WINDOW_SIZE}) {
        SCOPED_TRACE(size);
        const auto icon = AppIcon::render(images, size);
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->format->BytesPerPixel, 4);
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
        EXPECT_EQ(alphaAt(icon.get(), 0, 0), 0);
        EXPECT_EQ(alphaAt(icon.get(), size - 1, 0), 0);
        EXPECT_EQ(alphaAt(icon.get(), size / 2, size / 2), 255);
    }
}

TEST(AppIcon, AnAssetFolderWithoutTheIconGivesNone) {
    AssetFolder folder;
    ImageLibrary images{AssetLocator(folder.root())};
    EXPECT_FALSE(AppIcon::render(images, 32));
    EXPECT_FALSE(AppIcon::applyTo(nullptr, images));
}
