#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/HouseAdPlugin.h"
#include "platform/services/HttpClient.h"
#include "platform/services/IClipboard.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ShareCard.h"

namespace platform::services {

// The desktop's set of outside services, made once by the application. Views that draw the
// house advertisements, the share card and the leaderboard list follow the objects here.
class DesktopServices {
  public:
    // The queue must outlive this object: the HTTP worker posts into it until it stops.
    DesktopServices(MainThreadQueue& queue, const std::filesystem::path& dataFolder,
                    std::shared_ptr<IClipboard> clipboard, std::shared_ptr<IUrlOpener> urlOpener,
                    const std::string& analyticsEndpoint, HouseAdPlugin::Art houseAdArt);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    std::shared_ptr<IClipboard> clipboard;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<AnalyticsClient> analytics;
    std::shared_ptr<LocalLeaderboard> leaderboard;
    std::shared_ptr<HouseAdPlugin> advertising;
    std::shared_ptr<ShareCard> share;
};

}  // namespace platform::services
