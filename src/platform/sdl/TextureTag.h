#pragma once

#include <cstdint>

struct SDL_Texture;

namespace platform::sdl {

// What the texture caches know of a texture they made, kept as its SDL user data: a serial
// number no later texture repeats (a freed texture's address may be reused, so the kept frame
// compares serials), and whether the picture has no transparent pixel.
struct TextureTag {
    std::uint64_t serial = next();
    bool opaque = false;

    // Makes this the tag of `texture`; the tag must outlive it.
    void attach(SDL_Texture* texture);
    // The tag of a texture of the caches, or null.
    static const TextureTag* of(SDL_Texture* texture);

  private:
    static std::uint64_t next();
};

}  // namespace platform::sdl
