#pragma once

#include <functional>
#include <memory>

#include "gateway/adNetwork/BaseAdNetwork.h"
#include "platform/core/Signal.h"
#include "platform/services/IAdvertisingPlugin.h"

namespace vellodrim {

// AdMob: the banner and preloaded interstitials. It creates the one advertising and
// game-services plug-in of the run, which the second network and the gateway use as well.
class AdMobNetwork final : public BaseAdNetwork {
  public:
    using PluginFactory = std::function<std::shared_ptr<platform::services::IAdvertisingPlugin>()>;

    explicit AdMobNetwork(PluginFactory createPlugin);

    // The run's plug-in instance; none until an operation first needs it.
    static std::shared_ptr<platform::services::IAdvertisingPlugin> admob();
    // Drops the instance; for tests.
    static void resetSharedInstance();

    std::string adNetworkName() const override { return "AdMobNetwork"; }
    void dispose() override { hide(); }
    void loadFullScreen() override;
    bool showFullScreen() override;
    void showBanner() override;
    void hide() override;
    bool isSupportBanner() const override { return true; }
    bool isSupportPopUp() const override { return true; }
    void reload() override;

    bool bannerIsShow() const { return bannerIsShow_; }
    bool interstitialIsLoad() const { return interstitialIsLoad_; }
    bool interstitialIsLoading() const { return interstitialIsLoading_; }

  protected:
    // The plug-in, created first when there is none (null only if it cannot be made).
    platform::services::IAdvertisingPlugin* instance();
    void reloadAdMob();

  private:
    PluginFactory createPlugin_;
    platform::ConnectionSet pluginConnections_;
    bool bannerIsShow_ = false;
    bool interstitialIsLoad_ = false;
    bool interstitialIsLoading_ = false;
};

}  // namespace vellodrim
