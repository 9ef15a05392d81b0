// The remote advertising configuration reply: any body the server sends, taken by a fresh
// gateway as the answer to its start-up request. It must never crash the game; a reply that
// is not usable is asked for again, one that is gives the networks their ids and weights.

#include <cstdint>
#include <memory>
#include <string>

#include "gateway/AndroidGateway.h"
#include "gateway/adNetwork/AdMobNetwork.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/UserSettings.h"
#include "support/FakeAdvertisingPlugin.h"
#include "support/FakeAnalytics.h"
#include "support/FakeHttpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Scheduler scheduler;
    platform::Scheduler::ScopedInstall clock(scheduler);
    vellodrim::AdMobNetwork::resetSharedInstance();
    auto http = std::make_shared<fakes::FakeHttpClient>();
    auto plugin = std::make_shared<fakes::FakeAdvertisingPlugin>();
    vellodrim::GatewayServices services;
    services.http = http;
    services.analytics = std::make_shared<fakes::FakeAnalytics>();
    services.createAdPlugin = [plugin] { return plugin; };
    services.random = std::make_shared<platform::SeededRandom>(1);
    services.dayOfMonth = [] { return 17; };
    services.remoteAdDataUrl = "https://ads.example.com/conf";
    {
        vellodrim::AndroidGateway gateway(std::move(services), platform::UserSettings());
        gateway.init();
        gateway.showAd(false);
        if (!http->sent.empty()) {
            http->answerOk(0, std::string(reinterpret_cast<const char*>(data), size));
        }
        // A reply asked for again is asked a minute later.
        scheduler.advanceBy(vellodrim::BaseGateway::REMOTE_AD_DATA_RETRY_MS);
    }
    vellodrim::AdMobNetwork::resetSharedInstance();
    return 0;
}
