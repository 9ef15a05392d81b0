/*
 * Checks, from made-up facts about the display, when an accelerated renderer is worth trying.
 */
#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"

using platform::sdl::RendererChoice;

TEST(RendererChoice, OpenGlIsTriedOnlyWhereTheDisplayMayHaveAGraphicsCard) {
    using Facts = RendererChoice::Facts;
    // GLX is in all three lists, so it cannot decide by itself; what sets the other two apart are
    // the DRI and NVIDIA entries.
    const std::vector<std::string> xvfb = {"BIG-REQUESTS", "GLX", "MIT-SHM", "RENDER", "XTEST"};
    const std::vector<std::string> xorgWithMesa = {"DRI2", "DRI3", "GLX", "MIT-SHM", "Present"};
    const std::vector<std::string> nvidia = {"GLX", "NV-CONTROL", "NV-GLX", "MIT-SHM"};
    // The first row shows that on X11 the last fact, the render node, does not make up for missing
    // direct rendering, while on Wayland it decides. A renderer chosen through SDL_RENDER_DRIVER
    // wins even on the Xvfb list.
    const struct {
        const char* what;
        Facts facts;
        bool accelerated;
    } cases[] = {
        {"X server without direct rendering (Xvfb, remote)", {"x11", false, xvfb, true}, false},
        {"X server with DRI", {"x11", false, xorgWithMesa, true}, true},
        {"NVIDIA's own driver", {"x11", false, nvidia, true}, true},
        {"SDL_RENDER_DRIVER chooses", {"x11", true, xvfb, false}, true},
        {"Wayland without a render node", {"wayland", false, {}, false}, false},
        {"Wayland with a render node", {"wayland", false, {}, true}, true},
        {"the headless dummy driver", {"dummy", false, {}, true}, false},
        {"a platform of its own (Android, Windows)", {"android", false, {}, false}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RendererChoice::tryAccelerated(c.facts), c.accelerated) << c.what;
    }
}
