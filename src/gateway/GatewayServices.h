#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "gateway/adNetwork/AdMobNetwork.h"
#include "platform/core/Random.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/HouseAdPlugin.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IHttpClient.h"
#include "platform/services/ISharePlugin.h"
#include "platform/services/IUrlOpener.h"

namespace vellodrim {

// What the gateway needs from the platform, handed over by the application (or a test). A
// service left empty makes the operations that need it do nothing.
struct GatewayServices {
    std::shared_ptr<platform::services::IHttpClient> http;
    std::shared_ptr<platform::services::IAnalytics> analytics;
    std::shared_ptr<platform::services::ISharePlugin> share;
    std::shared_ptr<platform::services::IUrlOpener> urlOpener;
    AdMobNetwork::PluginFactory createAdPlugin;
    // Draws the full-screen network; unseeded when not given.
    std::shared_ptr<platform::Random> random;
    // The day of the month of the local date; the system's when not given.
    std::function<int()> dayOfMonth;

    // The remote advertising configuration: where and how long to wait. Tests point it at a
    // loopback server and shorten the wait.
    std::string remoteAdDataUrl = build_settings::REMOTE_AD_CONFIG_URL;
    std::chrono::milliseconds remoteAdDataTimeout =
        platform::services::HttpRequest::DEFAULT_TIMEOUT;

    // The gateway over the desktop's services; the house advertisement plug-in is the one
    // instance the advertising networks share.
    static GatewayServices desktop(const platform::services::DesktopServices& services);
    // The art the house advertisements are drawn from.
    static platform::services::HouseAdPlugin::Art houseAdArt();
};

}  // namespace vellodrim
