#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "maps/MobileEventMap.h"
#include "model/MainModel.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/LevelMapItem.h"
#include "platform/core/EventBus.h"
#include "platform/core/Scheduler.h"
#include "platform/eventmap/InstanceCache.h"
#include "support/FakeAudio.h"
#include "support/FakeUrlOpener.h"
#include "support/RecordingGateway.h"
#include "support/TempFolder.h"

namespace shelltest {

// The application without its screens: the event map, the managers and the model of one run,
// a recording gateway and audio, a manual clock and a temporary data folder that outlives
// restarts. Everything is driven by posting events on the bus, as the screens do.
class ShellFixture : public ::testing::Test {
  protected:
    ShellFixture();
    ~ShellFixture() override;

    // A new run over the same data folder: fresh bus, cache, model, managers and map, then the
    // start event.
    void startApplication();
    // Ends the run without saving anything (nothing is written at exit) and starts another.
    void restartApplication();
    // A run whose start event has not been posted yet.
    void prepareApplication();

    void post(platform::Event& event) { platform::EventBus::post(event); }
    template <class E>
    void post(E&& event) requires(!std::is_lvalue_reference_v<E>) {
        platform::EventBus::post(event);
    }
    void post(const std::string& mainManagerEventType, int level = 0);

    vellodrim::MainModel& model() const;
    vellodrim::GameSharedObject& game() const;
    vellodrim::Personage& hero() const;
    std::shared_ptr<vellodrim::LevelMapItem> entry(int levelId) const;
    std::string state() const;
    std::vector<std::string> statuses(int fromLevel, int toLevel) const;

    // Start page "new game", then the template at this index of the library.
    void newGame(std::size_t templateIndex = 0);
    // Plays a level (0: the open one) and finishes it with these results, as the battle screen
    // writes them.
    void playAndFinish(int level, bool win, int stars, int score, int experience);
    // Start page "continue": "load_progress", then "go_to_level_map".
    void continueGame();

    fakes::TempFolder data;
    const std::filesystem::path& dataFolder = data.path();
    platform::Scheduler scheduler;
    std::unique_ptr<platform::Scheduler::ScopedInstall> clock;
    std::shared_ptr<fakes::FakeAudio> audio;
    std::shared_ptr<fakes::FakeUrlOpener> browser;
    std::unique_ptr<vellodrim::testsupport::RecordingGateway::Installed> gateway;
    std::unique_ptr<vellodrim::MobileEventMap> map;
    std::vector<std::string> stateLog;  // every screen state the model entered, this run

  private:
    void endRun();
    platform::Connection stateWatch_;
};

}  // namespace shelltest
