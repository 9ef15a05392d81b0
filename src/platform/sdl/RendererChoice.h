#pragma once

#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

// Which SDL renderer a window gets. OpenGL on a machine without a graphics card is Mesa's
// rasteriser on the processor: loading it maps Mesa and LLVM into the process and starts a
// thread per core, and it then draws the window slower than SDL's own software renderer. So
// the choice is made from what the display offers, before any OpenGL is loaded: an X server
// without direct rendering (no DRI2, DRI3 or NVIDIA's GLX, as Xvfb or a remote display) or a
// Wayland session without a render node can only give OpenGL on the processor, and a
// headless driver none at all. Where a graphics card may be there, the accelerated renderer is
// tried, and still dropped if it turns out to be drawn by the processor after all.
class RendererChoice {
  public:
    // What the choice is made from.
    struct Facts {
        std::string videoDriver;       // SDL_GetCurrentVideoDriver(): "x11", "wayland", "dummy"...
        bool renderDriverSet = false;  // SDL_RENDER_DRIVER chooses for itself
        std::vector<std::string> displayExtensions;  // the X server's, on X11
        bool renderNodes = false;                    // /dev/dri/renderD* exists
    };

    // Whether the accelerated renderer is worth trying.
    static bool tryAccelerated(const Facts& facts);
    // The facts of this window's display.
    static Facts factsOf(SDL_Window* window);
    // Whether a renderer is OpenGL drawn by the processor (llvmpipe, softpipe, swrast).
    static bool drawnByProcessor(SDL_Renderer* renderer);

    // The window's renderer as above (software when `software`), or null when SDL gives none.
    static SDL_Renderer* create(SDL_Window* window, bool software, bool vsync);
};

}  // namespace platform::sdl
