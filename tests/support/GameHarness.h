#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "MobileGame.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/services/HouseAdPlugin.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ShareCard.h"
#include "platform/ui/ResourceManager.h"
#include "platform/ui/Stage.h"
#include "support/FakeAdvertisingPlugin.h"
#include "support/FakeAnalytics.h"
#include "support/FakeAudio.h"
#include "support/FakeClipboard.h"
#include "support/FakeHttpClient.h"
#include "support/FakeSharePlugin.h"
#include "support/FakeUrlOpener.h"
#include "support/TempFolder.h"

namespace testsupport {

struct HarnessOptions {
    std::string languageCode = "en";
    double screenDpi = 160;
    // As on the desktop, the stage is letterboxed to its window; false: a platform that shows
    // the stage at the display's own pixels.
    bool stageLetterboxed = true;
    // Leave the application uncompleted (no gateway, no language yet).
    bool complete = true;
    // The desktop's own advertising, leaderboard and share card (drawn by the game, over a
    // recording clipboard and browser) instead of the recording advertising and share fakes.
    bool desktopServices = false;
    // Where the application reads its texts (locale/); empty: the source tree's assets.
    std::filesystem::path assetFolder{};
    // The system gave no data folder: the game plays without saving.
    bool noDataFolder = false;
};

// The real application, headless: a stage in the 480 x 800 design space, the real MobileGame
// with a manual clock, a temporary data folder, recording fakes for audio and the outside
// services, and the real fonts and pictures for layout and for PNG pictures. Input is given
// in design-space points, as a finger would.
class GameHarness {
  public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Ends this run of the program (nothing is written at exit) and starts a new one over the
    // same data folder, with fresh fakes.
    void restart(HarnessOptions options = {});

    vellodrim::MobileGame& game() { return *game_; }
    vellodrim::ApplicationView& view() { return game_->applicationView(); }
    vellodrim::MainModel& model() { return *game_->mainModel; }
    platform::ui::Stage& stage() { return *stage_; }
    platform::Scheduler& scheduler() { return scheduler_; }
    const std::filesystem::path& dataFolder() const { return data_.path(); }
    std::string state() { return model().baseApplicationCurrentState(); }

    // Touches, in design space. A tap is a touch that begins and ends at one point.
    void tap(float x, float y);
    // Taps the centre of a component (found by name); fails the test when it is not there.
    void tap(const std::string& componentName);
    void tap(platform::ui::Component& component);
    void swipe(float fromX, float fromY, float toX, float toY, int steps = 6);
    void pressBack();
    void sendToBackground();
    void bringToForeground();

    // Lets time pass on the manual clock (frames, timers and effects run).
    void advance(double ms);
    void advanceFrames(int frames);

    platform::ui::Component* find(const std::string& name);
    template <class T>
    T* find(const std::string& name) {
        return dynamic_cast<T*>(find(name));
    }
    // Whether the component and all its parents are visible.
    static bool showing(const platform::ui::Component& component);

    // Draws the stage and writes it as <name>.png into the tests' output folder; returns the
    // file.
    std::filesystem::path renderPng(const std::string& name);
    platform::sdl::HeadlessRenderer& renderer() { return *renderer_; }

    // The fakes of this run.
    std::shared_ptr<fakes::FakeAudio> audio;
    std::shared_ptr<fakes::FakeUrlOpener> browser;
    std::shared_ptr<fakes::FakeAdvertisingPlugin> advertising;
    std::shared_ptr<fakes::FakeAnalytics> analytics;
    std::shared_ptr<fakes::FakeSharePlugin> sharing;
    std::shared_ptr<fakes::FakeHttpClient> http;
    // With desktopServices: the real services the game draws.
    std::shared_ptr<platform::services::HouseAdPlugin> houseAds;
    std::shared_ptr<platform::services::LocalLeaderboard> leaderboard;
    std::shared_ptr<platform::services::ShareCard> shareCard;
    std::shared_ptr<fakes::FakeClipboard> clipboard;
    int exitRequests = 0;

  private:
    void start(const HarnessOptions& options);
    void end();

    fakes::TempFolder data_;
    // The same deals, particles and advertising draws in every run, so pictures compare.
    platform::ScopedFixedSeeds seeds_{1};
    platform::Scheduler scheduler_;
    platform::Scheduler::ScopedInstall clock_{scheduler_};
    std::unique_ptr<platform::sdl::HeadlessRenderer> renderer_;
    std::unique_ptr<platform::ui::ResourceManager> texts_;
    std::unique_ptr<platform::ui::ResourceManager::ScopedInstall> textsInstall_;
    std::unique_ptr<platform::ui::Stage> stage_;
    std::shared_ptr<vellodrim::MobileGame> game_;
};

// The folder the tests write their pictures into.
std::filesystem::path testOutputFolder();

}  // namespace testsupport
