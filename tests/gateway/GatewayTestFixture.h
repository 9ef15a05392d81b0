/*
 * Provides the shared fixture of the gateway tests: a gateway wired to recording fakes, a scripted
 * random source and a clock that moves only when a test advances it. A test calls make first,
 * usually init next, and then reads the fakes. The helper for a battle needs a gateway from make
 * and leaves only the effects of the win in the plug-in's call list.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "gateway/AndroidGateway.h"
#include "platform/core/Scheduler.h"
#include "support/FakeAdvertisingPlugin.h"
#include "support/FakeAnalytics.h"
#include "support/FakeHttpClient.h"
#include "support/FakeSharePlugin.h"
#include "support/FakeUrlOpener.h"
#include "support/ScriptedRandom.h"

namespace gatewaytest {

using Calls = std::vector<std::string>;

// An Android gateway over recording fakes, with the manual clock. The full-screen draws come
// from `draws` (0.25 picks RevMob, 0.75 AdMob; the last value repeats).
class GatewayTest : public ::testing::Test {
  protected:
    GatewayTest() {
        vellodrim::AdMobNetwork::resetSharedInstance();
        // A key set in the developer's own environment would otherwise end up in the analytics
        // start that one test expects to be empty.
        unsetenv("VELLODRIM_ANALYTICS_KEY");
    }
    ~GatewayTest() override { vellodrim::AdMobNetwork::resetSharedInstance(); }

    // A second call replaces the gateway, so references returned earlier become invalid. The HTTP,
    // analytics and plug-in fakes are kept along with their records; tests that loop over cases
    // clear what they count.
    vellodrim::AndroidGateway& make(std::vector<double> draws = {0.75},
                                    std::string endpoint = "https://ads.example.com/conf?x=1") {
        random = std::make_shared<testsupport::ScriptedRandom>(std::move(draws));
        vellodrim::GatewayServices services;
        services.http = http;
        services.analytics = analytics;
        services.share = share;
        services.urlOpener = opener;
        services.createAdPlugin = [this] { return plugin; };
        services.random = random;
        // Reads the member at each call, so a test can change day between two requests.
        services.dayOfMonth = [this] { return day; };
        services.remoteAdDataUrl = std::move(endpoint);
        gateway = std::make_unique<vellodrim::AndroidGateway>(std::move(services), userSettings);
        return *gateway;
    }

    // A battle opens (preload), the interstitial answer comes, the battle is won (show).
    void battle(bool preloadSucceeds = true) {
        gateway->loadAd(true);
        if (preloadSucceeds) {
            plugin->interstitialLoaded.emit();
        } else {
            plugin->interstitialLoadFailed.emit();
        }
        // Cleared after the answer, so the preload itself does not show up in what a test
        // compares.
        plugin->calls.clear();
        gateway->showAd(true);
    }

    platform::Scheduler scheduler;
    platform::Scheduler::ScopedInstall install{scheduler};
    std::shared_ptr<fakes::FakeHttpClient> http = std::make_shared<fakes::FakeHttpClient>();
    std::shared_ptr<fakes::FakeAnalytics> analytics = std::make_shared<fakes::FakeAnalytics>();
    std::shared_ptr<fakes::FakeSharePlugin> share = std::make_shared<fakes::FakeSharePlugin>();
    std::shared_ptr<fakes::FakeUrlOpener> opener = std::make_shared<fakes::FakeUrlOpener>();
    std::shared_ptr<fakes::FakeAdvertisingPlugin> plugin =
        std::make_shared<fakes::FakeAdvertisingPlugin>();
    std::shared_ptr<testsupport::ScriptedRandom> random;
    platform::UserSettings userSettings;
    int day = 17;
    // Declared last and so destroyed first, while the clock and the fakes it uses still exist.
    std::unique_ptr<vellodrim::AndroidGateway> gateway;
};

}  // namespace gatewaytest
