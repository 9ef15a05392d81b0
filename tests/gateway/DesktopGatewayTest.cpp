/*
 * Takes one gateway through a banner, a full-screen advertisement, a leaderboard score and a share
 * over the desktop services, and reads the results from the state of those services. The steps
 * build on each other: the banner must be up first so that the full-screen show can be seen to
 * remove it. A temporary folder, a fake clipboard and a fake URL opener stand between the test and
 * the user's own data.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "gateway/AndroidGateway.h"
#include "platform/core/Scheduler.h"
#include "platform/services/DesktopServices.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"

using namespace vellodrim;

namespace {

// The gateway over the real desktop services (no endpoints set, so nothing leaves the machine).
TEST(DesktopGateway, AdvertisingLeaderboardAndShareReachTheDesktopServices) {
    AdMobNetwork::resetSharedInstance();
    platform::Scheduler scheduler;
    // The scheduler is installed before the services and the gateway are built, and is removed
    // after they are destroyed, since locals go in reverse order.
    platform::Scheduler::ScopedInstall install{scheduler};
    platform::MainThreadQueue queue;
    fakes::TempFolder data;
    auto clipboard = std::make_shared<fakes::FakeClipboard>();
    platform::services::DesktopServices desktop(queue, data.path(), clipboard,
                                                std::make_shared<fakes::FakeUrlOpener>(), "",
                                                GatewayServices::houseAdArt());
    auto services = GatewayServices::desktop(desktop);
    // Draws AdMob, whose full-screen advertisement needs a preload and its answer first.
    services.random = std::make_shared<testsupport::ScriptedRandom>(std::vector<double>{0.75});
    // With an empty address init asks for no remote configuration, so the build's own ids stay in
    // force.
    services.remoteAdDataUrl.clear();
    AndroidGateway gateway(std::move(services), platform::UserSettings{});
    gateway.init();
    auto& ads = *desktop.advertising;

    gateway.showAd(false);
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(ads.bannerUnitId(), build_settings::ADMOB_UNIT_ID);
    EXPECT_EQ(ads.bannerImage(), "images/ui/house_ad_banner");

    gateway.loadAd(true);
    // Without this frame the interstitial would still be loading and showAd(true) would fall back
    // to the banner.
    scheduler.advanceFrames(1);  // the preload's answer
    gateway.showAd(true);
    EXPECT_TRUE(ads.fullScreenShown());
    EXPECT_EQ(ads.fullScreenImage(), "images/ui/house_ad_card_1");
    EXPECT_FALSE(ads.bannerShown());
    ads.closeFullScreen();

    std::vector<std::string> listsShown;
    auto c = desktop.leaderboard->showRequested.connect(
        [&](const std::string& id) { listsShown.push_back(id); });
    gateway.submitScore(1234, true);
    EXPECT_EQ(listsShown, std::vector<std::string>{build_settings::LEADERBOARD_ID});
    // A second leaderboard object over the same folder finds the score, so it was stored there and
    // not just held in memory.
    EXPECT_EQ(platform::services::LocalLeaderboard(data.path())
                  .entries(build_settings::LEADERBOARD_ID)
                  .at(0)
                  .score,
              1234);

    gateway.share({});
    EXPECT_TRUE(desktop.share->shown());
    EXPECT_EQ(desktop.share->title(), "Share:");
    desktop.share->copyText();
    EXPECT_EQ(clipboard->texts, std::vector<std::string>{gateway.shareText()});
    // The static accessor would otherwise hand this desktop plug-in on to later tests in the same
    // process.
    AdMobNetwork::resetSharedInstance();
}

}  // namespace
