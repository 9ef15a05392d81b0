#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gateway/GatewayServices.h"
#include "gateway/IGateway.h"
#include "gateway/adNetwork/IAdNetwork.h"
#include "helpers/CollectionHelpers.h"
#include "platform/core/Observable.h"
#include "platform/core/Scheduler.h"

namespace vellodrim {

// Everything of the gateway that does not depend on the platform: analytics events, the choice
// of the banner and full-screen networks, the paced full-screen advertisement and the remote
// advertising configuration. No failure here is ever shown to the player.
class BaseGateway : public IGateway, public platform::Observable {
  public:
    using AdNetworkPtr = std::shared_ptr<IAdNetwork>;

    // A failed or unusable remote configuration is asked for again after this long.
    static constexpr double REMOTE_AD_DATA_RETRY_MS = 60000;

    explicit BaseGateway(GatewayServices services);
    ~BaseGateway() override;

    void init() override;
    void showAd(bool fullScreen) override;
    void loadAd(bool fullScreen) override;
    void hideAd() override;
    // The platform gateway must provide these five: here they throw "is abstract method".
    void share(const std::string& text) override;
    void rate() override;
    void submitScore(int score, bool show) override;
    void activateActivityHandler() override;
    void deactivateActivityHandler() override;

    bool isIos() const override { return false; }
    bool isWeb() const override { return false; }
    void trackSocial(const std::string& network, const std::string& action) override;
    void track(int value, const std::string& eventName, const std::string& action) override;
    std::string targetMarket() const override { return targetMarket_(); }
    void setTargetMarket(const std::string& market) override { targetMarket_ = market; }
    std::string gameId() const override;

    // The paced attempt at a full-screen advertisement.
    bool showFullScreenAd();
    bool doShowFullScreenAd();

    const Collection<AdNetworkPtr>& adNetworks() const { return adNetworks_; }
    void setAdNetworks(const List<AdNetworkPtr>& networks);

    platform::Property<std::string> analyticsGameId{this, "analyticsGameId"};
    // A credential: handed only to the analytics client, never logged or shown.
    platform::Property<std::string> analyticsGameKey{this, "analyticsGameKey"};
    platform::Property<std::string> leaderBoardGooglePlayId{this, "leaderBoardGooglePlayId"};

    // For tests and views: what the gateway has chosen and when it last showed.
    const AdNetworkPtr& currentBannerAdNetwork() const { return currentBannerAdNetwork_; }
    const AdNetworkPtr& currentFullScreenAdNetwork() const { return currentFullScreenAdNetwork_; }
    std::optional<double> timeADLastShow() const { return timeADLastShow_; }
    // True once a usable remote configuration has arrived.
    bool remoteAdDataLoaded() const { return remoteAdDataLoaded_; }

  protected:
    std::string gameName() const;
    std::string gameVersion() const;
    void reloadAdNetwork(bool force = false);
    const GatewayServices& services() const { return services_; }

  private:
    void loadRemoteAdData();
    void remoteAdData_resultHandler(const std::string& body);
    void remoteAdData_faultHandler();
    void planNextLoad();

    GatewayServices services_;
    Collection<AdNetworkPtr> adNetworks_;
    AdNetworkPtr currentBannerAdNetwork_;
    AdNetworkPtr currentFullScreenAdNetwork_;
    platform::Property<std::string> targetMarket_{this, "targetMarket"};
    std::optional<double> timeADLastShow_;
    platform::services::HttpRequestHandle remoteAdDataRequest_;
    platform::ScopedTimer nextLoad_;
    bool remoteAdDataLoaded_ = false;
};

}  // namespace vellodrim
