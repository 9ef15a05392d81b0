/*
 * Drives HouseAdPlugin with a hand-stepped scheduler and a fake leaderboard, so answers arrive
 * when a test advances a frame. The fixture turns the plugin's signals into words in one list,
 * which lets a test check both their order and that none came early. Banner and full-screen state
 * is read straight from the plugin.
 */
#include <gtest/gtest.h>

#include "platform/core/Scheduler.h"
#include "platform/services/HouseAdPlugin.h"
#include "support/FakeLeaderboard.h"

using namespace platform;
using namespace platform::services;

namespace {

class HouseAdPluginTest : public ::testing::Test {
  protected:
    // The body runs after the members below are built, so the plugin's signals already exist when
    // they are connected here.
    HouseAdPluginTest() {
        conns += plugin.interstitialLoaded.connect([this] { answers.push_back("loaded"); });
        conns += plugin.interstitialLoadFailed.connect([this] { answers.push_back("failed"); });
        conns += plugin.started.connect([this] { answers.push_back("started"); });
    }
    Scheduler scheduler;
    // The plugin is given no scheduler of its own, so this one is installed before the plugin is
    // built and stays installed until after it is destroyed.
    Scheduler::ScopedInstall install{scheduler};
    fakes::FakeLeaderboard leaderboard;
    HouseAdPlugin plugin{leaderboard, {"images/ui/house_banner", {"card_a", "card_b"}}};
    std::vector<std::string> answers;
    // Declared last and so destroyed first: the connections end while the plugin and the answers
    // list they refer to are still alive.
    ConnectionSet conns;
};

TEST_F(HouseAdPluginTest, StartAndPreloadAreAnsweredOnTheNextFrameNeverInline) {
    plugin.start();
    plugin.preloadInterstitial("unit-1");
    // An empty unit id is how these tests provoke a failed preload.
    plugin.preloadInterstitial("");
    EXPECT_TRUE(answers.empty());
    scheduler.advanceFrames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"started", "loaded", "failed"}));
}

TEST_F(HouseAdPluginTest, BannerStateFollowsShowAndHide) {
    std::vector<bool> seen;
    auto c = plugin.bannerShown.onChange([&](bool, bool now) { seen.push_back(now); });
    // The listener is already connected, so a change reported here would put an extra entry in
    // front of {true, false}.
    plugin.hideBanner();  // harmless with none shown
    // The empty placement leaves the defaults, which are checked below as top and centre.
    plugin.showBanner("banner-unit", {});
    EXPECT_TRUE(plugin.bannerShown());
    EXPECT_EQ(plugin.bannerUnitId(), "banner-unit");
    EXPECT_EQ(plugin.bannerImage(), "images/ui/house_banner");
    EXPECT_EQ(plugin.bannerPlacement().vertical, VerticalAlign::Top);
    EXPECT_EQ(plugin.bannerPlacement().horizontal, HorizontalAlign::Center);
    plugin.hideBanner();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(HouseAdPluginTest, TheLoadedCardShowsUntilClosedAndCanShowAgain) {
    plugin.showInterstitial();
    EXPECT_FALSE(plugin.fullScreenShown()) << "nothing loaded yet";
    plugin.preloadInterstitial("inter-unit");
    scheduler.advanceFrames(1);
    plugin.showInterstitial();
    EXPECT_TRUE(plugin.fullScreenShown());
    EXPECT_EQ(plugin.fullScreenUnitId(), "inter-unit");
    EXPECT_EQ(plugin.fullScreenImage(), "card_a");
    plugin.closeFullScreen();
    EXPECT_FALSE(plugin.fullScreenShown());
    plugin.showInterstitial();
    EXPECT_TRUE(plugin.fullScreenShown());

    // The card shown above is still open during this preload. It has to be closed before the next
    // show, otherwise fullScreenShown would stay true and prove nothing.
    plugin.preloadInterstitial("");
    scheduler.advanceFrames(1);
    plugin.closeFullScreen();
    plugin.showInterstitial();
    EXPECT_FALSE(plugin.fullScreenShown()) << "a failed preload leaves nothing to show";

    // This call shows at once with no preload, even though the interstitial has just failed to
    // load.
    plugin.showRevMobFullScreen("revmob-unit");
    EXPECT_TRUE(plugin.fullScreenShown());
    EXPECT_EQ(plugin.fullScreenUnitId(), "revmob-unit");
}

TEST_F(HouseAdPluginTest, LeaderboardCallsGoToTheLeaderboardAndActivityIsFollowed) {
    plugin.submitScore("board", 42);
    plugin.showLeaderboard("board");
    EXPECT_EQ(leaderboard.calls,
              (std::vector<std::string>{"submitScore board 42", "showLeaderboard board"}));
    plugin.deactivate();
    EXPECT_FALSE(plugin.active());
    plugin.activate();
    EXPECT_TRUE(plugin.active());
}

TEST(HouseAdPluginLifetime, APluginDestroyedBeforeItsAnswerIsNeverCalled) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install{scheduler};
    fakes::FakeLeaderboard leaderboard;
    {
        HouseAdPlugin plugin{leaderboard, {"b", {"c"}}};
        plugin.preloadInterstitial("unit");
        plugin.start();
    }
    // Both answers were still pending when the plugin went out of scope. Stepping past their frame
    // is the test itself: an answer that still reached the destroyed plugin could crash here, so
    // there is no value to compare.
    scheduler.advanceFrames(2);
    SUCCEED();
}

}  // namespace
