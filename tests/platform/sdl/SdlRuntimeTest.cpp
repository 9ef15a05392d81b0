#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextMetrics.h"

using namespace platform;
using platform::sdl::SdlRuntime;

TEST(SdlRuntime, OpensAWindowRunsTheGameClockAndDrawsOnlyWhenAsked) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    SdlRuntime runtime;
    EXPECT_GT(runtime.screenDpi(), 0);
    EXPECT_GT(runtime.letterbox().scale(), 0);
    ui::Stage stage;
    // Three frames of the game clock go by on an unchanged stage: one picture is drawn.
    auto frames = scheduler.onFrame([&] {
        if (scheduler.frameCount() == 3) {
            runtime.quit();
        }
    });
    runtime.run(stage);
    EXPECT_GE(scheduler.frameCount(), 3);  // a slow turn of the loop may run two frames at once
    EXPECT_EQ(runtime.framesDrawn(), 1);
    EXPECT_FALSE(stage.needsRedraw());
}

TEST(SdlRuntime, AWorkerThreadsPostRunsOnTheLoopAndCanEndIt) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    SdlRuntime runtime;
    ui::Stage stage;
    std::thread::id ranOn;
    std::thread worker([&] {
        runtime.mainThreadQueue().post([&] {
            ranOn = std::this_thread::get_id();
            runtime.quit();
        });
    });
    runtime.run(stage);
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A picture whose size changed is drawn from a stepped raster and gets its exact one after a
// few frames at one size; a screen that stands still after that change must draw those frames
// by itself, then stop drawing. Only the frames that differ are presented: the first, the
// first at the new size and the one with the new exact raster.
TEST(SdlRuntime, AStillScreenDrawsUntilItsPicturesSettleThenRests) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    SdlRuntime runtime;
    ui::Stage stage;
    auto picture = std::make_shared<ui::BitmapImage>("images/ui/logo");
    picture->setSize(300, 150);
    stage.content().addChild(picture);
    auto frames = scheduler.onFrame([&] {
        if (scheduler.frameCount() == 2) {
            picture->setSize(320, 160);
        }
        if (scheduler.frameCount() == 14) {
            runtime.quit();
        }
    });
    runtime.run(stage);
    EXPECT_EQ(runtime.framesDrawn(), 3);
    EXPECT_FALSE(runtime.stageRenderer().textures().picturesSettling());
    EXPECT_FALSE(stage.needsRedraw());
}

// A looping clip beside a still picture: the clip's frames are new pictures every frame and
// never settle, yet they must not turn every frame into a whole one; only the clip's own
// rectangle is drawn and presented once the still picture has settled.
TEST(SdlRuntime, ALoopingClipRedrawsOnlyItselfOnceTheStillPicturesHaveSettled) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    SdlRuntime runtime;
    ui::Stage stage;
    auto picture = std::make_shared<ui::BitmapImage>("images/ui/logo");
    picture->setSize(300, 150);
    stage.content().addChild(picture);
    auto clip = std::make_shared<ui::MovieClip>("images/ui/promo_corvane");
    clip->move(100, 400);
    stage.content().addChild(clip);
    clip->play();
    int outside = 0;
    auto frames = scheduler.onFrame([&] {
        // What the frame before drew, once the still picture has settled.
        if (scheduler.frameCount() > 2 * sdl::TextureCache::SETTLED_FRAMES) {
            const auto& vp = runtime.letterbox().viewport();
            const double s = runtime.letterbox().scale();
            const SDL_Rect around{
                static_cast<int>(vp.x + 100 * s) - 2, static_cast<int>(vp.y + 400 * s) - 2,
                static_cast<int>(clip->width() * s) + 4, static_cast<int>(clip->height() * s) + 4};
            for (const SDL_Rect& r : runtime.stageRenderer().changedPixels()) {
                SDL_Rect cut;
                if (!SDL_IntersectRect(&r, &around, &cut) || !SDL_RectEquals(&cut, &r)) {
                    ++outside;
                }
            }
        }
        if (scheduler.frameCount() == 40) {
            runtime.quit();
        }
    });
    runtime.run(stage);
    const auto& renderer = runtime.stageRenderer();
    EXPECT_GT(renderer.partialFrames(), 20);
    EXPECT_EQ(renderer.wholeFrames(), 1);
    EXPECT_EQ(outside, 0);
}

// The keys reach the window as the system's key events, and fullscreen lays the letterbox out
// for the whole screen. (The dummy video driver keeps the screen's size when fullscreen ends,
// so only the way in is measured.)
TEST(SdlRuntime, F11AndAltEnterToggleFullscreenAndTheLetterboxFollows) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    SdlRuntime runtime;
    ui::Stage stage;
    auto press = [](SDL_Keycode sym, Uint16 mod) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = sym;
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
        }
    };
    std::vector<bool> fullscreen;
    std::vector<double> scales;
    auto frames = scheduler.onFrame([&] {
        fullscreen.push_back(runtime.fullscreen());
        scales.push_back(runtime.letterbox().scale());
        if (scheduler.frameCount() == 2) {
            press(SDLK_F11, KMOD_NONE);
        } else if (scheduler.frameCount() == 4) {
            press(SDLK_RETURN, KMOD_LALT);
        } else if (scheduler.frameCount() == 6) {
            runtime.quit();
        }
    });
    runtime.run(stage);
    ASSERT_GE(fullscreen.size(), 5u);
    EXPECT_EQ(fullscreen[0], false);
    EXPECT_EQ(fullscreen[2], true);
    EXPECT_EQ(fullscreen[4], false);
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_DOUBLE_EQ(scales[2], std::min(desktop.w / sdl::Letterbox::DESIGN_WIDTH,
                                         desktop.h / sdl::Letterbox::DESIGN_HEIGHT));
    EXPECT_LT(scales[0], scales[2]);
}

TEST(SdlRuntime, InstallsItsMetricsOnlyWhileItExists) {
    ui::TextMetrics& before = ui::TextMetrics::current();
    {
        SdlRuntime runtime;
        EXPECT_NE(&ui::TextMetrics::current(), &before);
    }
    EXPECT_EQ(&ui::TextMetrics::current(), &before);
}

TEST(SdlRuntime, TheDataFolderIsTheApplicationsOwnAndExists) {
    // Below a temporary XDG_DATA_HOME, so the test leaves the user's own folders alone.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    const auto home =
        std::filesystem::temp_directory_path() / ("vellodrim-data-" + std::to_string(::getpid()));
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const auto folder = SdlRuntime::dataFolder();
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folder.lexically_normal(),
              (home / build_settings::APPLICATION_ID / "").lexically_normal());
    std::filesystem::remove_all(home);
}
