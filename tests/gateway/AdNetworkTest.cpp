/*
 * Drives the two advertising networks directly, with no gateway between, and reads what reaches
 * the plug-in from the call list of a recording fake. The AdMob network gets the plug-in from a
 * factory given to its constructor and publishes it through a static accessor, so that shared
 * instance is reset before and after each test. RevMob depends on the same plug-in: its
 * full-screen call is recorded once AdMob has had one made. Answers to an interstitial preload
 * come when a test emits the fake's signals by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gateway/adNetwork/AdMobNetwork.h"
#include "gateway/adNetwork/RevMobNetwork.h"
#include "support/FakeAdvertisingPlugin.h"

using namespace vellodrim;
using Calls = std::vector<std::string>;

namespace {

class AdNetworkTest : public ::testing::Test {
  protected:
    AdNetworkTest() {
        // A plug-in left over from an earlier test would keep the factory from running, and
        // created would stay 0 where a test expects 1.
        AdMobNetwork::resetSharedInstance();
        adMob.setDefaultId("admob-default");
        revMob.setDefaultId("revmob-default");
    }
    ~AdNetworkTest() override { AdMobNetwork::resetSharedInstance(); }

    // Declared before adMob, so it is built first and destroyed after the network whose factory
    // reads it.
    std::shared_ptr<fakes::FakeAdvertisingPlugin> plugin =
        std::make_shared<fakes::FakeAdvertisingPlugin>();
    int created = 0;
    // The factory hands out the same fake at every call and counts the calls, so created tells a
    // reuse from a second creation.
    AdMobNetwork adMob{[this] {
        ++created;
        return plugin;
    }};
    RevMobNetwork revMob;
};

TEST_F(AdNetworkTest, ReloadBeforeThePluginExistsCreatesAndStartsItWithoutABanner) {
    adMob.reload();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(AdMobNetwork::admob(), plugin);
    EXPECT_EQ(plugin->calls, Calls{"start"});
    adMob.reload();
    EXPECT_EQ(created, 1) << "one instance for the whole run";
    EXPECT_EQ(plugin->calls, Calls{"start"});
}

TEST_F(AdNetworkTest, TheBannerIsAskedForOnceUntilHiddenAtTheTopCentred) {
    adMob.showBanner();
    adMob.showBanner();
    // The second showBanner leaves no record: the network remembers that its banner is up and does
    // not ask the plug-in again.
    EXPECT_EQ(plugin->calls, (Calls{"start", "showBanner admob-default"}));
    EXPECT_EQ(plugin->lastPlacement.size, platform::services::BannerSize::Smart);
    EXPECT_EQ(plugin->lastPlacement.horizontal, platform::services::HorizontalAlign::Center);
    EXPECT_EQ(plugin->lastPlacement.vertical, platform::services::VerticalAlign::Top);
    adMob.hide();
    adMob.hide();  // harmless
    adMob.showBanner();
    // Hiding has no such guard, so both hides reach the plug-in. They also clear the shown state,
    // which is why the third showBanner goes through.
    EXPECT_EQ(plugin->calls, (Calls{"start", "showBanner admob-default", "hideBanner", "hideBanner",
                                    "showBanner admob-default"}));
}

TEST_F(AdNetworkTest, ReloadShowsAShownBannerAgainWithTheNewRemoteId) {
    adMob.showBanner();
    adMob.setRemoteId("admob-remote");
    adMob.reload();
    // Setting the remote id sends nothing by itself; reload carries it to the screen by hiding the
    // banner and asking for it again.
    EXPECT_EQ(plugin->calls, (Calls{"start", "showBanner admob-default", "hideBanner",
                                    "showBanner admob-remote"}));
    adMob.hide();
    plugin->calls.clear();
    adMob.reload();
    EXPECT_TRUE(plugin->calls.empty()) << "no banner shows, so nothing to show again";
}

TEST_F(AdNetworkTest, InterstitialPreloadShowAndFailure) {
    EXPECT_FALSE(adMob.showFullScreen()) << "nothing preloaded";
    adMob.loadFullScreen();
    adMob.loadFullScreen();
    // The second loadFullScreen is dropped because the first preload is still unanswered.
    EXPECT_EQ(plugin->calls, (Calls{"start", "preloadInterstitial admob-default"}));
    EXPECT_TRUE(adMob.interstitialIsLoading());
    EXPECT_FALSE(adMob.showFullScreen()) << "still loading";

    plugin->interstitialLoaded.emit();
    EXPECT_FALSE(adMob.interstitialIsLoading());
    EXPECT_TRUE(adMob.showFullScreen());
    EXPECT_TRUE(adMob.showFullScreen()) << "showing does not clear the loaded flag";
    EXPECT_EQ(std::count(plugin->calls.begin(), plugin->calls.end(), "showInterstitial"), 2);

    // A new preload replaces the loaded state that the two shows left standing. After its failure,
    // showFullScreen returns false and the plug-in hears nothing.
    adMob.loadFullScreen();
    plugin->interstitialLoadFailed.emit();
    plugin->calls.clear();
    EXPECT_FALSE(adMob.showFullScreen());
    EXPECT_TRUE(plugin->calls.empty()) << "a failed preload shows nothing";
    EXPECT_FALSE(adMob.interstitialIsLoading());
    adMob.loadFullScreen();
    EXPECT_EQ(plugin->calls, Calls{"preloadInterstitial admob-default"})
        << "preloading again once the answer came";
}

TEST_F(AdNetworkTest, RevMobAlwaysCountsAsShownAndNeverCreatesThePlugin) {
    EXPECT_TRUE(revMob.showFullScreen());
    // RevMob reports success even though no plug-in exists yet, so a caller cannot take true as
    // proof that something is on screen.
    EXPECT_EQ(created, 0);
    adMob.reload();
    revMob.setRemoteId("revmob-remote");
    EXPECT_TRUE(revMob.showFullScreen());
    revMob.showBanner();
    revMob.loadFullScreen();
    revMob.hide();
    revMob.reload();
    // One RevMob entry for two shows: the first came before the plug-in was made. The banner,
    // preload, hide and reload calls leave no trace.
    EXPECT_EQ(plugin->calls, (Calls{"start", "showRevMobFullScreen revmob-remote"}));
    EXPECT_FALSE(revMob.isSupportBanner());
    EXPECT_TRUE(revMob.isSupportPopUp());
    EXPECT_TRUE(adMob.isSupportBanner());
    EXPECT_EQ(revMob.adNetworkName(), "RevMobNetwork");
    EXPECT_EQ(adMob.adNetworkName(), "AdMobNetwork");
}

TEST_F(AdNetworkTest, IdAndWeightRules) {
    EXPECT_EQ(revMob.currentId(), "revmob-default");
    revMob.setRemoteId("");
    EXPECT_EQ(revMob.currentId(), "") << "an empty remote id counts as set";
    revMob.setDefaultHitsWeight(5);
    EXPECT_EQ(revMob.currentHitsWeight(), 5);
    revMob.setRemoteHitsWeight(0);
    // A remote weight of 0 counts as not given, so the default 5 stays in force, while 3 replaces
    // it. Ids differ: an empty remote id does replace the default.
    EXPECT_EQ(revMob.currentHitsWeight(), 5);
    revMob.setRemoteHitsWeight(3);
    EXPECT_EQ(revMob.currentHitsWeight(), 3);
}

TEST(AdMobNetworkLifetime, ANetworkGoneBeforeThePluginAnswersIsNotCalled) {
    AdMobNetwork::resetSharedInstance();
    auto plugin = std::make_shared<fakes::FakeAdvertisingPlugin>();
    {
        AdMobNetwork adMob([plugin] { return plugin; });
        adMob.loadFullScreen();
    }
    // The network is destroyed with its preload still open. Its subscription has to end with it,
    // or this signal would run a handler on a dead object.
    plugin->interstitialLoaded.emit();
    // The shared plug-in outlives the network that had it created, hence the explicit reset below.
    EXPECT_EQ(AdMobNetwork::admob(), plugin);
    AdMobNetwork::resetSharedInstance();
}

}  // namespace
