/*
 * Builds the whole application around fakes and a manual clock, and feeds it touches, keys and
 * time. The constructor makes the renderer once; start() creates texts, stage, services and game,
 * and end() takes them down again, so restart() is simply one after the other over the same data
 * folder. Process-wide singletons are cleared on both sides, which keeps one run's listeners and
 * cached instances out of the next. Input and lookup helpers validate the stage first, so they
 * work on current layout.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "gateway/ANEGatewayClass.h"
#include "gateway/adNetwork/AdMobNetwork.h"
#include "platform/core/EventBus.h"
#include "platform/core/Random.h"
#include "platform/eventmap/InstanceCache.h"
#include "platform/ui/KeyCode.h"
#include "view/PauseWindow.h"

namespace testsupport {

std::filesystem::path testOutputFolder() {
    const char* configured = std::getenv("VELLODRIM_TEST_OUTPUT");
    std::filesystem::path folder =
        configured && *configured
            ? std::filesystem::path(configured)
            : std::filesystem::temp_directory_path() / "vellodrim-test-output";
    std::filesystem::create_directories(folder);
    return folder;
}

GameHarness::GameHarness(HarnessOptions options) {
    renderer_ = std::make_unique<platform::sdl::HeadlessRenderer>(480, 800);
    start(options);
}

GameHarness::~GameHarness() {
    end();
}

void GameHarness::end() {
    // The game is detached while its stage still exists, then released before the stage it was
    // built on. The scoped install goes before the ResourceManager it refers to.
    if (game_) {
        game_->stage().content().removeChild(*game_);
    }
    game_.reset();
    stage_.reset();
    textsInstall_.reset();
    texts_.reset();
    vellodrim::ANEGatewayClass::reset();
    vellodrim::AdMobNetwork::resetSharedInstance();
    platform::eventmap::InstanceCache::reset();
    platform::EventBus::reset();
}

void GameHarness::restart(HarnessOptions options) {
    end();
    start(options);
}

void GameHarness::start(const HarnessOptions& options) {
    // The constructor gets here without end(), so whatever earlier code in the process left behind
    // is cleared here too.
    platform::EventBus::reset();
    platform::eventmap::InstanceCache::reset();
    texts_ = std::make_unique<platform::ui::ResourceManager>();
    textsInstall_ = std::make_unique<platform::ui::ResourceManager::ScopedInstall>(*texts_);
    stage_ = std::make_unique<platform::ui::Stage>();

    audio = std::make_shared<fakes::FakeAudio>();
    browser = std::make_shared<fakes::FakeUrlOpener>();
    advertising = std::make_shared<fakes::FakeAdvertisingPlugin>();
    analytics = std::make_shared<fakes::FakeAnalytics>();
    sharing = std::make_shared<fakes::FakeSharePlugin>();
    http = std::make_shared<fakes::FakeHttpClient>();
    exitRequests = 0;
    // Cleared on each start, so a restart without desktopServices leaves these null. The plug-in
    // and the card go before the leaderboard and clipboard they were built on.
    houseAds.reset();
    leaderboard.reset();
    shareCard.reset();
    clipboard.reset();
    if (options.desktopServices) {
        clipboard = std::make_shared<fakes::FakeClipboard>();
        // The order matters: the plug-in below takes this leaderboard, and the share card takes
        // the clipboard.
        leaderboard = std::make_shared<platform::services::LocalLeaderboard>(data_.path());
        houseAds = std::make_shared<platform::services::HouseAdPlugin>(
            *leaderboard, vellodrim::GatewayServices::houseAdArt());
        shareCard = std::make_shared<platform::services::ShareCard>(*clipboard, *browser);
    }

    vellodrim::ApplicationEnvironment environment;
    environment.assetFolder = options.assetFolder.empty()
                                  ? std::filesystem::path(VELLODRIM_ASSET_DIR)
                                  : options.assetFolder;
    // Otherwise the path stays at its default, while the harness still owns its temporary folder.
    if (!options.noDataFolder) {
        environment.dataFolder = data_.path();
    }
    environment.screenDpi = options.screenDpi;
    environment.stageLetterboxed = options.stageLetterboxed;
    environment.languageCode = options.languageCode;
    environment.audio = audio;
    environment.urlOpener = browser;
    // Counts the request instead of ending the test process.
    environment.exit = [this] { ++exitRequests; };
    environment.houseAds = houseAds;
    environment.leaderboard = leaderboard;
    environment.shareCard = shareCard;
    // Reads the harness members when it is called, not here, so the harness must outlive the
    // game's use of it.
    environment.gatewayServices = [this] {
        vellodrim::GatewayServices services;
        services.http = http;
        services.analytics = analytics;
        services.share = sharing;
        services.urlOpener = browser;
        services.createAdPlugin =
            [plugin = houseAds ? std::shared_ptr<platform::services::IAdvertisingPlugin>(houseAds)
                               : advertising] { return plugin; };
        if (shareCard) {
            services.share = shareCard;
        }
        // A fixed seed and a fixed day give the gateway the same inputs in each run.
        services.random = std::make_shared<platform::SeededRandom>(7);
        services.dayOfMonth = [] { return 1; };
        services.remoteAdDataUrl.clear();
        return services;
    };

    game_ = std::make_shared<vellodrim::MobileGame>(*stage_, std::move(environment));
    stage_->content().addChild(game_);
    // Tests of the state before completion skip this step and can call it on the game themselves.
    if (options.complete) {
        game_->creationComplete();
    }
    stage_->validate();
}

void GameHarness::tap(float x, float y) {
    stage_->validate();
    stage_->touchBegin(0, x, y);
    stage_->touchEnd(0, x, y);
}

void GameHarness::tap(const std::string& componentName) {
    auto* component = find(componentName);
    // On failure ASSERT_NE returns from this function, so the null pointer is not dereferenced
    // below.
    ASSERT_NE(component, nullptr) << "no component named " << componentName;
    tap(*component);
}

void GameHarness::tap(platform::ui::Component& component) {
    stage_->validate();
    // The centre is computed in the component's own coordinates, then converted to the stage's.
    const auto centre = component.localToGlobal({component.width() / 2, component.height() / 2});
    tap(centre.x, centre.y);
}

void GameHarness::swipe(float fromX, float fromY, float toX, float toY, int steps) {
    stage_->validate();
    stage_->touchBegin(0, fromX, fromY);
    for (int i = 1; i <= steps; ++i) {
        // From 0 to 60 in 6 steps the moves land on 10, 20 and so on up to 60, so the last one is
        // already at the end point. With 0 steps there is no move, just begin and end.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        stage_->touchMove(0, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    stage_->touchEnd(0, toX, toY);
}

void GameHarness::pressBack() {
    stage_->keyDown(platform::ui::KeyCode::BACK);
    stage_->keyUp(platform::ui::KeyCode::BACK);
}

void GameHarness::sendToBackground() {
    stage_->deactivate();
}
void GameHarness::bringToForeground() {
    stage_->activate();
}

void GameHarness::advance(double ms) {
    scheduler_.advanceBy(ms);
    stage_->validate();
}

void GameHarness::advanceFrames(int frames) {
    scheduler_.advanceFrames(frames);
    stage_->validate();
}

platform::ui::Component* GameHarness::find(const std::string& name) {
    stage_->validate();
    return stage_->findByName(name);
}

bool GameHarness::showing(const platform::ui::Component& component) {
    // One hidden ancestor is enough to make the answer false. Being attached to the stage is not
    // checked.
    for (const platform::ui::Component* c = &component; c; c = c->parent()) {
        if (!c->visible()) {
            return false;
        }
    }
    return true;
}

std::filesystem::path GameHarness::renderPng(const std::string& name) {
    stage_->validate();
    const auto file = testOutputFolder() / (name + ".png");
    // A failed write marks the test as failed but does not stop it, and the path is returned
    // either way.
    EXPECT_TRUE(renderer_->renderToPng(*stage_, file)) << "could not write " << file;
    return file;
}

}  // namespace testsupport
