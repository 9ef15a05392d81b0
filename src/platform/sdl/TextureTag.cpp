/*
 * Numbers texture tags from 1 upwards, so 0 names no texture, and stores a tag's address in SDL's
 * user data for of() to read back.
 */
#include "platform/sdl/TextureTag.h"

#include <SDL.h>

namespace platform::sdl {

std::uint64_t TextureTag::next() {
    // The game thread alone makes textures.
    static std::uint64_t serial = 0;
    return ++serial;
}

void TextureTag::attach(SDL_Texture* texture) {
    SDL_SetTextureUserData(texture, this);
}

const TextureTag* TextureTag::of(SDL_Texture* texture) {
    return texture ? static_cast<const TextureTag*>(SDL_GetTextureUserData(texture)) : nullptr;
}

}  // namespace platform::sdl
