/*
 * Builds the service objects and wires them to each other.
 */
#include "platform/services/DesktopServices.h"

namespace platform::services {

// Members are built in the order the class declares them, so http, leaderboard, clipboard and
// urlOpener must stay declared before the services that dereference them. The parameters bear
// other names because they are moved from; the last line needs the members.
DesktopServices::DesktopServices(MainThreadQueue& queue, const std::filesystem::path& dataFolder,
                                 std::shared_ptr<IClipboard> clipboardService,
                                 std::shared_ptr<IUrlOpener> urlOpenerService,
                                 const std::string& analyticsEndpoint,
                                 HouseAdPlugin::Art houseAdArt)
    : clipboard(std::move(clipboardService)),
      urlOpener(std::move(urlOpenerService)),
      http(std::make_shared<HttpClient>(queue)),
      analytics(std::make_shared<AnalyticsClient>(*http, analyticsEndpoint)),
      leaderboard(std::make_shared<LocalLeaderboard>(dataFolder)),
      advertising(std::make_shared<HouseAdPlugin>(*leaderboard, std::move(houseAdArt))),
      share(std::make_shared<ShareCard>(*clipboard, *urlOpener)) {}

}  // namespace platform::services
