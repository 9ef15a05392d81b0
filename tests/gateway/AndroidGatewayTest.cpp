/*
 * Runs the Android gateway over the fixture's recording fakes and checks what it sends out:
 * start-up, advertisements, tracking, sharing, scores and activity hooks. A gateway is made first
 * and picks its advertising networks in init; before that the advertising calls have no effect.
 * After that loadAd draws the full-screen network and can preload, and showAd shows either the
 * banner or, after a win, a full-screen advertisement with the banner as fallback. The manual
 * clock decides whether enough time has passed since the last full-screen one. The last test takes
 * the base gateway alone, whose platform operations throw.
 */
#include <stdexcept>

#include "BuildSettings.h"
#include "gateway/ANEGatewayClass.h"
#include "gateway/GatewayTestFixture.h"
#include "model/ADConst.h"

using namespace vellodrim;
using namespace gatewaytest;

namespace {

// Strings, so that a literal can be put in front with + to form the entries the plug-in fake
// records.
const std::string ADMOB_ID = build_settings::ADMOB_UNIT_ID;
const std::string REVMOB_ID = build_settings::REVMOB_UNIT_ID;

TEST_F(GatewayTest, InitStartsAnalyticsThenTheNetworksThenAsksForTheConfiguration) {
    // The variable exists only while make runs and is gone before init. The key must therefore be
    // read during construction and kept until analytics starts.
    setenv("VELLODRIM_ANALYTICS_KEY", "KEY0123456789ABC", 1);
    auto& gw = make({0.75});
    unsetenv("VELLODRIM_ANALYTICS_KEY");
    // The order of the list matters to the other tests and to the request's parameters: RevMob is
    // item 0 and AdMob item 1.
    ASSERT_EQ(gw.adNetworks()->length(), 2u);
    EXPECT_EQ(gw.adNetworks()->getItemAt(0)->adNetworkName(), "RevMobNetwork");
    EXPECT_EQ(gw.adNetworks()->getItemAt(1)->currentId(), ADMOB_ID);
    EXPECT_EQ(gw.leaderBoardGooglePlayId(), build_settings::LEADERBOARD_ID);
    // Construction alone picks no network and sends no request; both wait for init.
    EXPECT_FALSE(gw.currentBannerAdNetwork());
    EXPECT_TRUE(http->sent.empty());

    gw.init();
    ASSERT_EQ(analytics->starts.size(), 1u);
    EXPECT_EQ(analytics->starts[0].gameId, build_settings::ANALYTICS_GAME_ID);
    EXPECT_EQ(analytics->starts[0].gameKey, "KEY0123456789ABC");
    EXPECT_EQ(analytics->starts[0].version, build_settings::APPLICATION_VERSION);
    EXPECT_EQ(plugin->calls, Calls{"start"}) << "the banner network's reload made the plug-in";
    EXPECT_EQ(gw.currentBannerAdNetwork(), gw.adNetworks()->getItemAt(1));
    // The single scripted draw, 0.75, lies above one half and so picks item 1, AdMob.
    EXPECT_EQ(gw.currentFullScreenAdNetwork(), gw.adNetworks()->getItemAt(1));

    ASSERT_EQ(http->sent.size(), 1u);
    const auto& request = http->last();
    EXPECT_EQ(request.method, platform::services::HttpRequest::Method::Get);
    EXPECT_EQ(request.url, "https://ads.example.com/") << "the host's root, without a path";
    // The comparison covers the order of the parameters too: the application, one id per network
    // in list order, then the day of the month, 17 in the fixture.
    EXPECT_EQ(request.query, (platform::services::QueryParameters{
                                 {"applicationId", build_settings::APPLICATION_ID},
                                 {"RevMobNetworkId", REVMOB_ID},
                                 {"AdMobNetworkId", ADMOB_ID},
                                 {"cacheTime", "17"}}));
    EXPECT_TRUE(request.headers.empty()) << "the analytics key goes nowhere else";
}

TEST_F(GatewayTest, WithoutAKeyInTheSettingsAnalyticsStartsWithAnEmptyKey) {
    make().init();
    ASSERT_EQ(analytics->starts.size(), 1u);
    EXPECT_EQ(analytics->starts[0].gameKey, "");
}

TEST_F(GatewayTest, TheFullScreenNetworkIsDrawnAtEveryLoadAdWithEvenChances) {
    // AdMob needs a draw above one half. 0.5 itself and 0.0 give RevMob, 0.5000001 and 0.99 give
    // AdMob. Init uses up the first value and each loadAd one more, even when it is called with
    // false.
    auto& gw = make({0.5, 0.5000001, 0.0, 0.99});
    gw.init();  // draws 0.5: RevMob
    EXPECT_EQ(gw.currentFullScreenAdNetwork()->adNetworkName(), "RevMobNetwork");
    gw.loadAd(false);
    EXPECT_EQ(gw.currentFullScreenAdNetwork()->adNetworkName(), "AdMobNetwork");
    gw.loadAd(false);
    EXPECT_EQ(gw.currentFullScreenAdNetwork()->adNetworkName(), "RevMobNetwork");
    gw.loadAd(true);
    EXPECT_EQ(gw.currentFullScreenAdNetwork()->adNetworkName(), "AdMobNetwork");
    // The draw comes before the preload, so the preload goes to the network just picked and not to
    // the RevMob of the draw before.
    EXPECT_EQ(plugin->calls.back(), "preloadInterstitial " + ADMOB_ID);
    EXPECT_EQ(gw.currentBannerAdNetwork()->adNetworkName(), "AdMobNetwork")
        << "the banner always comes from AdMob";
}

TEST_F(GatewayTest, TwoWinsWithinThreeMinutesGiveOneFullScreenAdvertisement) {
    auto& gw = make({0.75});
    gw.init();
    // Moves the clock off zero, so that the recorded time of the first show can be told from a
    // default value.
    scheduler.advanceBy(1000);
    battle();
    // The fixture clears the list before showAd, so these are the effects of the win alone. The
    // banner is hidden after a successful full-screen show even though none was up.
    EXPECT_EQ(plugin->calls, (Calls{"showInterstitial", "hideBanner"}));
    EXPECT_EQ(gw.timeADLastShow(), 1000);

    // The second win comes at 1000 + PAUSE_POPUP_AD_TIME - 1, one millisecond too early. The
    // loaded interstitial is passed over, and the fallback leaves the time of the last show at
    // 1000.
    scheduler.advanceBy(ADConst::PAUSE_POPUP_AD_TIME - 1);
    battle();
    EXPECT_EQ(plugin->calls, Calls{"showBanner " + ADMOB_ID}) << "the banner instead";
    EXPECT_EQ(gw.timeADLastShow(), 1000);

    // The pause is over when the elapsed time equals it. Had the fallback above moved the last
    // show time, only 1 ms would have passed here and the banner would stay.
    scheduler.advanceBy(1);  // exactly three minutes after the last one
    battle();
    EXPECT_EQ(plugin->calls, (Calls{"showInterstitial", "hideBanner"}));
    EXPECT_EQ(gw.timeADLastShow(), 1000 + ADConst::PAUSE_POPUP_AD_TIME);
}

TEST_F(GatewayTest, AWinWithoutALoadedInterstitialShowsTheBannerAndDoesNotCount) {
    auto& gw = make({0.75});
    gw.init();
    // The full-screen show reports false, so the gateway turns to the banner and records no show
    // time.
    gw.showAd(true);  // nothing was ever preloaded
    EXPECT_EQ(plugin->calls, (Calls{"start", "showBanner " + ADMOB_ID}));
    EXPECT_FALSE(gw.timeADLastShow());

    battle(false);
    EXPECT_TRUE(plugin->calls.empty()) << "the banner shows already; it is asked for once";
    EXPECT_FALSE(gw.timeADLastShow());

    // One minute is less than the pause, yet the next win shows its interstitial: the two failed
    // attempts recorded no time, so no pause is running.
    scheduler.advanceBy(60000);
    battle(true);
    EXPECT_EQ(plugin->calls, (Calls{"showInterstitial", "hideBanner"}));
    EXPECT_EQ(gw.timeADLastShow(), 60000);

    // The full-screen show hid the banner and cleared its shown state, so this request reaches the
    // plug-in, unlike the one in the failed battle.
    gw.showAd(false);
    EXPECT_EQ(plugin->calls.back(), "showBanner " + ADMOB_ID)
        << "the next banner request shows it again";
}

TEST_F(GatewayTest, AWinWithRevMobCountsAsShownAtOnce) {
    // 0.25 is not above one half, so both init and loadAd pick RevMob.
    auto& gw = make({0.25});
    gw.init();
    scheduler.advanceBy(5000);
    gw.loadAd(true);
    plugin->calls.clear();
    gw.showAd(true);
    // No loaded signal was emitted. RevMob's show reports success by itself, which hides the
    // banner and records the time.
    EXPECT_EQ(plugin->calls, (Calls{"showRevMobFullScreen " + REVMOB_ID, "hideBanner"}));
    EXPECT_EQ(gw.timeADLastShow(), 5000);
}

TEST_F(GatewayTest, WithoutNetworksOrBeforeInitTheAdvertisingCallsDoNothing) {
    auto& gw = make();
    gw.showAd(true);
    gw.showAd(false);
    gw.hideAd();
    EXPECT_FALSE(gw.doShowFullScreenAd());
    EXPECT_TRUE(plugin->calls.empty());
    // A null list has to be accepted by init and loadAd. With no network to reload, no plug-in is
    // created, so even the start entry is missing.
    gw.setAdNetworks(nullptr);
    gw.init();
    gw.loadAd(true);
    EXPECT_TRUE(plugin->calls.empty());
}

TEST_F(GatewayTest, TrackAndTrackSocialLogTheirPropertyRecords) {
    auto& gw = make();
    // Default arguments are taken from the static type of the expression, so the short calls go
    // through the interface that declares them.
    IGateway& api = gw;
    api.track(7, "LevelUp", "LevelUp");
    api.track(3);
    api.track(12, "complete level", "monster level");
    api.trackSocial("facebook", "like");
    ASSERT_EQ(analytics->events.size(), 4u);
    EXPECT_EQ(analytics->events[0].name, "LevelUp");
    // The action is the third argument, a space and the level: LevelUp and 7 give "LevelUp 7".
    // With the defaults, track(3) gives the event trackLevel and the action "start 3".
    EXPECT_EQ(analytics->events[0].properties,
              (nlohmann::json{{"levelValue", 7}, {"action", "LevelUp 7"}}));
    // The JSON library treats 7 and 7.0 as equal, so the comparison above would not notice a level
    // stored as a floating-point number.
    EXPECT_TRUE(analytics->events[0].properties["levelValue"].is_number_integer());
    EXPECT_EQ(analytics->events[1].name, "trackLevel");
    EXPECT_EQ(analytics->events[1].properties["action"], "start 3");
    EXPECT_EQ(analytics->events[2].properties["action"], "monster level 12");
    EXPECT_EQ(analytics->events[3].name, "trackSocial");
    EXPECT_EQ(analytics->events[3].properties,
              (nlohmann::json{{"network", "facebook"}, {"action", "like"}}));
}

TEST_F(GatewayTest, ShareSendsTheFixedTextsAndRateOpensTheStorePage) {
    auto& gw = make();
    const std::string link = std::string(build_settings::STORE_URL) +
                             "/store/apps/details?id=" + build_settings::PACKAGE_PREFIX +
                             build_settings::APPLICATION_ID;
    // The argument is ignored; the shared text is put together from the build settings.
    gw.share("a text of the caller's own");
    ASSERT_EQ(share->shares.size(), 1u);
    EXPECT_EQ(share->shares[0].subject, "Play RPG Game for Android");
    EXPECT_EQ(share->shares[0].text, std::string("I just played #") +
                                         build_settings::APPLICATION_NAME +
                                         " #Game for #Android - it's free: " + link);
    EXPECT_EQ(share->shares[0].chooserTitle, "Share:");
    gw.rate();
    // Rating opens the very link that the shared text ends with.
    EXPECT_EQ(opener->opened, std::vector<std::string>{link});
}

TEST_F(GatewayTest, TheDefaultBuildSharesThePlayStoreLink) {
    // The literal address below holds only with the default store URL and an empty package prefix;
    // any other build would fail without being wrong.
    if (std::string(build_settings::STORE_URL) != "https://play.google.com" ||
        std::string(build_settings::PACKAGE_PREFIX) != "") {
        GTEST_SKIP() << "a build with its own store settings";
    }
    make().share({});
    EXPECT_EQ(share->shares.at(0).text, std::string("I just played #") +
                                            build_settings::APPLICATION_NAME +
                                            " #Game for #Android - it's free: "
                                            "https://play.google.com/store/apps/details?id=" +
                                            build_settings::APPLICATION_ID);
}

TEST_F(GatewayTest, SubmitScoreAndTheActivityHooksUseThePluginOnceItExists) {
    auto& gw = make();
    // Without a plug-in the score and both hooks are dropped silently; they are neither queued for
    // later nor raised as errors.
    gw.submitScore(10, true);
    gw.activateActivityHandler();
    gw.deactivateActivityHandler();
    EXPECT_TRUE(plugin->calls.empty()) << "no plug-in before init";

    gw.init();
    // Drops the start entry that init recorded, so the lists below hold scores and hooks alone.
    plugin->calls.clear();
    const std::string board = build_settings::LEADERBOARD_ID;
    gw.submitScore(500, false);
    EXPECT_EQ(plugin->calls, Calls{"submitScore " + board + " 500"});
    // The call with one argument goes through the interface for its default, which also opens the
    // leaderboard: 600 is followed by showLeaderboard, while 500 with false was not.
    static_cast<IGateway&>(gw).submitScore(600);
    gw.deactivateActivityHandler();
    gw.activateActivityHandler();
    EXPECT_EQ(plugin->calls,
              (Calls{"submitScore " + board + " 500", "submitScore " + board + " 600",
                     "showLeaderboard " + board, "deactivate", "activate"}));
}

TEST(BaseGatewayAbstract, ThePlatformOperationsRaiseIsAbstractMethod) {
    // The base class can be built on its own. Its platform operations are ordinary methods that
    // throw, so a platform that lacks an override fails at the call and not at compile time.
    BaseGateway base{GatewayServices{}};
    const std::vector<std::function<void()>> calls = {
        [&] { base.share("x"); },
        [&] { base.rate(); },
        [&] { base.submitScore(1, true); },
        [&] { base.activateActivityHandler(); },
        [&] { base.deactivateActivityHandler(); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Reached only when the call returned normally. An exception of another type leaves
            // the loop and GoogleTest reports it as a failure.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "is abstract method");
        }
    }
    EXPECT_FALSE(base.isIos());
    EXPECT_FALSE(base.isWeb());
    EXPECT_EQ(base.gameId(), build_settings::APPLICATION_ID);
    std::vector<std::string> changed;
    auto c = base.onPropertyChange([&](const auto& e) { changed.push_back(e.property()); });
    base.setTargetMarket(ANEGatewayClass::TARGET_MARKET_GOOGLE_PLAY);
    // Setting the value it already has raises no second event, so changed ends with a single
    // entry.
    base.setTargetMarket(ANEGatewayClass::TARGET_MARKET_GOOGLE_PLAY);
    EXPECT_EQ(base.targetMarket(), "googlePlay");
    EXPECT_EQ(changed, std::vector<std::string>{"targetMarket"});
}

}  // namespace
