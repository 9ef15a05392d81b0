#pragma once

#include <memory>
#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlAssetMetrics.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlTextMetrics.h"
#include "platform/sdl/StageRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::ui {
class Stage;
}

namespace platform::sdl {

struct RuntimeOptions {
    std::string title;  // empty: the application's name
    bool vsync = true;
    bool softwareRenderer = false;
    std::filesystem::path assetRoot;  // empty: AssetLocator::defaultRoot()
};

// The application's SDL runtime: the window (480 x 800 design space, resizable, letterboxed,
// sharp at high DPI), the pictures, fonts and sounds, and the loop that runs a stage. While it
// exists its font and picture metrics are the toolkit's current ones and its queue is the way
// back from worker threads.
//
// The renderer is the accelerated one, unless the display can only give OpenGL drawn by the
// processor (llvmpipe and the like, on a machine without a graphics card): SDL's software
// renderer, drawing into the window's own pixels, costs a fraction of it there, and the choice
// is made without loading OpenGL (RendererChoice). SDL_RENDER_DRIVER overrides.
//
// The loop: wait for input or the game clock's next deadline (so an idle screen sleeps), hand
// the input to the stage, run what worker threads posted, advance Scheduler::current() to the
// real clock, and draw when the stage asks for it (only what changed, see StageRenderer).
class SdlRuntime {
  public:
    // Throws std::runtime_error when SDL cannot open a window.
    explicit SdlRuntime(RuntimeOptions options = {});
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // Presents the launch image (see LaunchImage.h) at once: the window's first frame, on screen
    // while the game is built and until run() draws its first frame.
    void showLaunchImage();
    // Runs the stage until quit() or the window is closed.
    void run(ui::Stage& stage);
    // Ends run() after the current turn of the loop (the application's exit).
    void quit() { quitting_ = true; }

    // The screen's dots per inch (DisplayInfo::DEFAULT_DPI when the system does not say).
    double screenDpi() const;
    // The system's language code ("en", "ru", "zh-CN").
    static std::string languageCode();
    // The user's data folder for the save, the settings and the leaderboard (SDL's preference
    // path, named by the application id: ~/.local/share/<id>/ on Linux), made when missing.
    // Empty when the system has none to give.
    static std::filesystem::path dataFolder();

    MainThreadQueue& mainThreadQueue() { return queue_; }
    services::IAudio& audio() { return *audio_; }
    ImageLibrary& images() { return images_; }
    FontLibrary& fonts() { return fonts_; }
    const Letterbox& letterbox() const { return letterbox_; }
    // Whether the window covers the screen (F11 or Alt+Enter toggles it).
    bool fullscreen() const;
    long framesDrawn() const { return framesDrawn_; }
    StageRenderer& stageRenderer() { return *stageRenderer_; }

  private:
    void updateLetterbox();
    void toggleFullscreen();
    bool windowShowing() const;

    RuntimeOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ImageLibrary images_;
    FontLibrary fonts_;
    SdlTextMetrics textMetrics_;
    SdlAssetMetrics assetMetrics_;
    ui::TextMetrics::ScopedInstall textMetricsInstall_;
    ui::AssetMetrics::ScopedInstall assetMetricsInstall_;
    std::unique_ptr<StageRenderer> stageRenderer_;
    std::unique_ptr<SdlAudio> audio_;
    MainThreadQueue queue_;
    std::uint32_t wakeEvent_ = 0;
    Letterbox letterbox_;
    // VELLODRIM_EXIT_AFTER_FIRST_FRAME=1: the process says on its standard output when the
    // launch image and then the first frame are presented, and ends at once after that,
    // without tearing anything down (the start-up benchmark).
    bool exitAfterFirstFrame_ = false;
    bool quitting_ = false;
    long framesDrawn_ = 0;
};

}  // namespace platform::sdl
