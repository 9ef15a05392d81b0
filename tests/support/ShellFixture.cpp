/*
 * Builds, drives and tears down runs of the application for one test. A run is prepared as fakes,
 * event map, model and state watch, in that order, and then moves on through events posted on the
 * bus. The accessors look the model up in the shared cache at each call, so they follow the
 * current run, while the data folder stays the same across runs.
 */
#include "support/ShellFixture.h"

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "model/entity/MainLibrary.h"

namespace shelltest {

using vellodrim::MainManagerEvent;
using vellodrim::MainModel;

ShellFixture::ShellFixture()
    : clock(std::make_unique<platform::Scheduler::ScopedInstall>(scheduler)),
      gateway(std::make_unique<vellodrim::testsupport::RecordingGateway::Installed>()) {}

// The run ends while the recording gateway is still registered; only then does the default gateway
// come back. The clock is released later, with the other members.
ShellFixture::~ShellFixture() {
    endRun();
    gateway.reset();
}

// The watch goes first, so state changes during teardown stay out of stateLog. The map goes before
// the cache it was built on. This also runs ahead of the first run, when map is still null.
void ShellFixture::endRun() {
    stateWatch_.disconnect();
    map.reset();
    platform::eventmap::InstanceCache::reset();
    platform::EventBus::reset();
}

void ShellFixture::prepareApplication() {
    endRun();
    stateLog.clear();
    audio = std::make_shared<fakes::FakeAudio>();
    // Taken after endRun() has reset the cache. Both fakes are provided before the map is built,
    // so they are already there when its constructor runs.
    auto& cache = platform::eventmap::InstanceCache::shared();
    cache.provide<platform::services::IAudio>(audio);
    browser = std::make_shared<fakes::FakeUrlOpener>();
    cache.provide<platform::services::IUrlOpener>(browser);
    map = std::make_unique<vellodrim::MobileEventMap>(cache);
    auto model = cache.get<MainModel>();
    model->saveSharedData()->setDataFolder(dataFolder);
    // Connected last, so the log holds changes from here on, those caused by the start event
    // included.
    stateWatch_ = model->baseApplicationCurrentState.onChange(
        [this](const auto&, const auto& now) { stateLog.push_back(now); });
}

void ShellFixture::startApplication() {
    prepareApplication();
    platform::Event start(vellodrim::MainEventMap::APPLICATION_START);
    post(start);
}

void ShellFixture::restartApplication() {
    startApplication();
}

void ShellFixture::post(const std::string& mainManagerEventType, int level) {
    MainManagerEvent event(mainManagerEventType, level);
    post(event);
}

// The reference belongs to the current run: after a restart, fetch it again instead of keeping it.
MainModel& ShellFixture::model() const {
    return *platform::eventmap::InstanceCache::shared().get<MainModel>();
}

vellodrim::GameSharedObject& ShellFixture::game() const {
    return *model().currentGame();
}

vellodrim::Personage& ShellFixture::hero() const {
    return *game().personage();
}

// A linear search by level id; gives null when the map has no such level, so callers must check.
std::shared_ptr<vellodrim::LevelMapItem> ShellFixture::entry(int levelId) const {
    for (const auto& item : *model().levelMapCollection()->source()) {
        if (item->levelId() == levelId) {
            return item;
        }
    }
    return nullptr;
}

std::string ShellFixture::state() const {
    return model().baseApplicationCurrentState();
}

// Both ends count: statuses(1, 3) gives three strings, with "missing" for a level that has no
// entry. A fromLevel above toLevel gives an empty list.
std::vector<std::string> ShellFixture::statuses(int fromLevel, int toLevel) const {
    std::vector<std::string> result;
    for (int id = fromLevel; id <= toLevel; ++id) {
        auto item = entry(id);
        result.push_back(item ? item->status() : "missing");
    }
    return result;
}

void ShellFixture::newGame(std::size_t templateIndex) {
    post(MainManagerEvent::START_NEW_GAME);
    auto templates = model().mainLibrary()->personageForCreateChoseType();
    post(vellodrim::CreatePersonageEvent(vellodrim::CreatePersonageEvent::CREATE_PERSONAGE,
                                         templates->getItemAt(templateIndex)));
}

void ShellFixture::playAndFinish(int level, bool win, int stars, int score, int experience) {
    post(MainManagerEvent::GO_TO_PLAY_LEVEL, level);
    // The finish event carries no results, so they have to be in the game object before it is
    // posted.
    auto& current = game();
    current.playScore = score;
    current.playStar = stars;
    current.playerExperience = experience;
    current.playerWin = win;
    post(MainManagerEvent::GO_TO_FINISH_LEVEL);
}

void ShellFixture::continueGame() {
    post(MainManagerEvent::LOAD_PROGRESS);
    post(MainManagerEvent::GO_TO_LEVEL_MAP);
}

}  // namespace shelltest
