#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "BuildSettings.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/AppIcon.h"
#include "platform/sdl/DisplayInfo.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/LaunchImage.h"
#include "platform/sdl/LoopClock.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SystemLanguage.h"
#include "platform/ui/Stage.h"

namespace platform::sdl {

namespace {
// A longer gap between two turns of the loop (the machine slept) advances the game by this.
constexpr double MAX_CLOCK_STEP_MS = 160;
// Room left around the window for the desktop's panels and the window's frame.
constexpr int SCREEN_MARGIN = 80;

std::filesystem::path assetRootOf(const RuntimeOptions& o) {
    return o.assetRoot.empty() ? AssetLocator::defaultRoot() : o.assetRoot;
}

double realNowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

bool envFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("SdlRuntime: ") + what + ": " + SDL_GetError());
}
}  // namespace

SdlRuntime::SdlRuntime(RuntimeOptions options)
    : options_(std::move(options)),
      images_(AssetLocator(assetRootOf(options_))),
      fonts_(FontLibrary::filesFor(images_.assets().root())),
      textMetrics_(fonts_),
      assetMetrics_(images_),
      textMetricsInstall_(textMetrics_),
      assetMetricsInstall_(assetMetrics_) {
    exitAfterFirstFrame_ = envFlag("VELLODRIM_EXIT_AFTER_FIRST_FRAME");
    // The Android back key arrives as a key instead of closing the activity; real mouse events
    // stay mouse events (touch 0) and fingers stay fingers.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The software renderer draws into the window's own pixels (shared memory on X11) rather
    // than into a texture that OpenGL then draws again: on a machine where OpenGL itself runs
    // on the processor that second pass costs more than all the game's drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail("cannot start video");
    }
    sdlStarted_ = true;

    // 480 x 800 points, made smaller (same proportions) on a screen that is not that tall.
    int width = static_cast<int>(Letterbox::DESIGN_WIDTH);
    int height = static_cast<int>(Letterbox::DESIGN_HEIGHT);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 2 * SCREEN_MARGIN &&
        usable.h - SCREEN_MARGIN < height) {
        const double s = static_cast<double>(usable.h - SCREEN_MARGIN) / height;
        width = static_cast<int>(width * s);
        height = static_cast<int>(height * s);
    }
    const std::string title =
        options_.title.empty() ? build_settings::APPLICATION_NAME : options_.title;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        SDL_Quit();
        fail("cannot open the window");
    }
    SDL_SetWindowMinimumSize(window_, static_cast<int>(Letterbox::DESIGN_WIDTH / 4),
                             static_cast<int>(Letterbox::DESIGN_HEIGHT / 4));
    AppIcon::applyTo(window_, images_);
    renderer_ = RendererChoice::create(window_, options_.softwareRenderer, options_.vsync);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_Quit();
        fail("cannot create a renderer");
    }
    stageRenderer_ = std::make_unique<StageRenderer>(renderer_, images_, fonts_);
    // Opened after the first frame (run()), which it would otherwise hold back.
    audio_ = std::make_unique<SdlAudio>(images_.assets(), false);

    // A post from a worker thread ends the loop's sleep.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<std::uint32_t>(-1)) {
        const std::uint32_t type = wakeEvent_;
        queue_.setWakeHandler([type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }
    updateLetterbox();
}

SdlRuntime::~SdlRuntime() {
    queue_.setWakeHandler(nullptr);
    audio_.reset();
    stageRenderer_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (sdlStarted_) {
        SDL_Quit();
    }
}

double SdlRuntime::screenDpi() const {
    return DisplayInfo::dpi(window_);
}

std::string SdlRuntime::languageCode() {
    return SystemLanguage::fromEnvironment();
}

std::filesystem::path SdlRuntime::dataFolder() {
    char* path = SDL_GetPrefPath("", build_settings::APPLICATION_ID);
    if (!path) {
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

void SdlRuntime::updateLetterbox() {
    int pw = 0;
    int ph = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    letterbox_ = Letterbox(pw, ph, ww, wh);
}

void SdlRuntime::showLaunchImage() {
    updateLetterbox();
    drawLaunchImage(renderer_, images_, letterbox_);
    SDL_RenderPresent(renderer_);
    if (exitAfterFirstFrame_) {
        // The start-up benchmark times this line too: the first picture in the window.
        std::fputs("launch image presented\n", stdout);
        std::fflush(stdout);
    }
}

bool SdlRuntime::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlRuntime::toggleFullscreen() {
    // The desktop's own resolution, no change of video mode: the letterbox fits the stage to the
    // screen as to any window, and every picture is rasterised at its size there.
    const bool on = !fullscreen();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_Log("The window cannot %s fullscreen: %s", on ? "go to" : "leave", SDL_GetError());
    }
}

bool SdlRuntime::windowShowing() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlRuntime::run(ui::Stage& stage) {
    quitting_ = false;
    InputTranslator input(stage);
    updateLetterbox();
    input.setLetterbox(letterbox_);
    stage.requestRedraw();

    Scheduler& scheduler = Scheduler::current();
    LoopClock clock(MAX_CLOCK_STEP_MS);
    clock.start(realNowMs(), scheduler.now());
    // A frame that drew a picture from a stepped raster asks for the next one, so that a screen
    // standing still gets its pictures' exact rasters (TextureCache), a few frames later.
    ScopedTimer settleRedraw;

    auto handle = [&](const SDL_Event& e) {
        switch (input.translate(e)) {
            case InputTranslator::Outcome::QUIT:
            case InputTranslator::Outcome::BACK_UNHANDLED:  // a phone's default for BACK
                quitting_ = true;
                break;
            case InputTranslator::Outcome::TOGGLE_FULLSCREEN:
                toggleFullscreen();
                [[fallthrough]];  // the window may have its new size already
            case InputTranslator::Outcome::RESIZED:
                updateLetterbox();
                input.setLetterbox(letterbox_);
                stage.requestRedraw();
                break;
            case InputTranslator::Outcome::TEXTURES_LOST:
                stageRenderer_->dropTextures();
                stage.requestRedraw();
                break;
            case InputTranslator::Outcome::REDRAW:
                stageRenderer_->redrawAll();
                stage.requestRedraw();
                break;
            case InputTranslator::Outcome::NONE:
                break;
        }
    };

    while (!quitting_) {
        // Sleep until input arrives or the game clock has something to run; a pending redraw
        // does not wait.
        const bool drawNow = stage.needsRedraw() && windowShowing();
        const double delay = drawNow ? 0 : clock.realDelayUntil(scheduler.nextDeadline());
        const int timeoutMs = static_cast<int>(std::ceil(std::min(delay, 1000.0)));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeoutMs)) {
            handle(e);
            while (!quitting_ && SDL_PollEvent(&e)) {
                handle(e);
            }
        }
        if (quitting_) {
            break;
        }
        queue_.drain();
        scheduler.advanceTo(clock.advance(realNowMs()));
        if (stage.needsRedraw() && windowShowing()) {
            stageRenderer_->draw(stage, letterbox_);
            if (stageRenderer_->present()) {
                ++framesDrawn_;
            }
            // A clip's frames never settle, but a playing clip draws every frame anyway; the
            // frames asked for here draw nothing when nothing changes.
            if (stageRenderer_->textures().picturesSettling()) {
                settleRedraw = scheduler.callLater([&stage] { stage.requestRedraw(); });
            }
            if (exitAfterFirstFrame_) {
                // The start-up benchmark times the arrival of this line.
                std::fputs("first frame presented\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        // After the first turn, so that its frame is not held back (once; then nothing).
        audio_->open();
    }
}

}  // namespace platform::sdl
