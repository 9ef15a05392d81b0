/*
 * Collects facts about the display, decides from them whether to try an accelerated renderer, and
 * falls back to the software one. create() runs the sequence: factsOf(), tryAccelerated(), then
 * drawnByProcessor() on the renderer it got. The last check needs a live renderer, while the first
 * two work before one exists.
 */
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform::sdl {

namespace {
bool hasAny(const std::vector<std::string>& names, std::initializer_list<const char*> wanted) {
    return std::any_of(wanted.begin(), wanted.end(), [&names](const char* w) {
        return std::find(names.begin(), names.end(), w) != names.end();
    });
}

// Empty when the build has no X11 support, the window is not an X11 one, or the server gives no
// list.
std::vector<std::string> x11Extensions([[maybe_unused]] SDL_Window* window) {
    std::vector<std::string> names;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads the version to know which layout of the struct the caller has, so it must be set
    // before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return names;
    }
    int count = 0;
    if (char** list = XListExtensions(info.info.x11.display, &count)) {
        names.assign(list, list + count);
        XFreeExtensionList(list);
    }
#endif
    return names;
}

bool renderNodesPresent() {
    // With an error code a missing /dev/dri gives an empty loop, not an exception. "renderD128"
    // counts, "card0" does not.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) {
            return true;
        }
    }
    return false;
}
}  // namespace

bool RendererChoice::tryAccelerated(const Facts& facts) {
    if (facts.renderDriverSet) {
        return true;
    }
    if (facts.videoDriver == "x11") {
        // Direct rendering is what a graphics card's OpenGL needs; NVIDIA's own driver offers
        // its GLX instead of DRI.
        return hasAny(facts.displayExtensions, {"DRI3", "DRI2", "NV-GLX"});
    }
    if (facts.videoDriver == "wayland" || facts.videoDriver == "kmsdrm") {
        return facts.renderNodes;
    }
    // The headless drivers draw nowhere a graphics card could help.
    return facts.videoDriver != "dummy" && facts.videoDriver != "offscreen";
}

RendererChoice::Facts RendererChoice::factsOf(SDL_Window* window) {
    Facts facts;
    const char* driver = SDL_GetCurrentVideoDriver();
    facts.videoDriver = driver ? driver : "";
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    // A variable that is set but empty counts as not set.
    facts.renderDriverSet = chosen && *chosen;
    if (facts.videoDriver == "x11") {
        facts.displayExtensions = x11Extensions(window);
    }
    facts.renderNodes = renderNodesPresent();
    return facts;
}

bool RendererChoice::drawnByProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Whatever cannot be determined answers false, so create() keeps the renderer. Comparing six
    // characters lets "opengles2" through as well as "opengl". glGetString needs a current
    // context.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    // Looked up at run time, so this code needs no link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) {
        return false;
    }
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

SDL_Renderer* RendererChoice::create(SDL_Window* window, bool software, bool vsync) {
    const Facts facts = factsOf(window);
    SDL_Renderer* renderer = nullptr;
    if (!software && tryAccelerated(facts)) {
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        // SDL_RENDER_DRIVER in the environment chooses for itself.
        if (renderer && !facts.renderDriverSet && drawnByProcessor(renderer)) {
            // A window can have only one renderer, so this one must go before the software one is
            // created.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!renderer) {
        // No vsync asked: SDL would pace a software renderer's presents by sleeping in them.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

}  // namespace platform::sdl
