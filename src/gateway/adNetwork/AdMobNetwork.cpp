/*
 * Wraps the advertising plug-in in banner and interstitial operations. The plug-in sits in a
 * static slot common to all instances and is created through the factory when first needed, while
 * the banner and interstitial flags belong to each object. The plug-in's load signals update the
 * interstitial flags, and showFullScreen() reads them to decide whether there is anything to show.
 */
#include "gateway/adNetwork/AdMobNetwork.h"

namespace vellodrim {

namespace {
std::shared_ptr<platform::services::IAdvertisingPlugin>& shared() {
    static std::shared_ptr<platform::services::IAdvertisingPlugin> plugin;
    return plugin;
}
}  // namespace

AdMobNetwork::AdMobNetwork(PluginFactory createPlugin) : createPlugin_(std::move(createPlugin)) {}

std::shared_ptr<platform::services::IAdvertisingPlugin> AdMobNetwork::admob() {
    return shared();
}

void AdMobNetwork::resetSharedInstance() {
    shared().reset();
}

void AdMobNetwork::reloadAdMob() {
    // An empty std::function throws when called, so it is tested first. With no plug-in made, the
    // slot stays empty and the next instance() call tries again.
    auto plugin = createPlugin_ ? createPlugin_() : nullptr;
    if (!plugin) {
        return;
    }
    shared() = plugin;
    plugin->start();
    pluginConnections_.clear();
    pluginConnections_ += plugin->interstitialLoaded.connect([this] {
        interstitialIsLoading_ = false;
        interstitialIsLoad_ = true;
    });
    pluginConnections_ += plugin->interstitialLoadFailed.connect([this] {
        interstitialIsLoading_ = false;
        interstitialIsLoad_ = false;
    });
    // Started and log notifications change nothing.
    pluginConnections_ += plugin->started.connect([] {});
    pluginConnections_ += plugin->log.connect([](const std::string&) {});
}

platform::services::IAdvertisingPlugin* AdMobNetwork::instance() {
    if (!shared()) {
        reloadAdMob();
    }
    return shared().get();
}

void AdMobNetwork::showBanner() {
    if (bannerIsShow_) {
        return;
    }
    if (auto* plugin = instance()) {
        plugin->showBanner(currentId(), platform::services::BannerPlacement{
                                            platform::services::BannerSize::Smart,
                                            platform::services::HorizontalAlign::Center,
                                            platform::services::VerticalAlign::Top});
        // Set only when there was a plug-in to ask, so a call made without one can be repeated
        // later.
        bannerIsShow_ = true;
    }
}

void AdMobNetwork::hide() {
    if (auto* plugin = instance()) {
        plugin->hideBanner();
    }
    bannerIsShow_ = false;
}

void AdMobNetwork::reload() {
    if (!shared()) {
        reloadAdMob();
        return;
    }
    // hide() clears the flag that would make showBanner() return early; the banner is then
    // requested with the current id, which may have changed.
    if (bannerIsShow_) {
        hide();
        showBanner();
    }
}

void AdMobNetwork::loadFullScreen() {
    if (interstitialIsLoading_) {
        return;
    }
    if (auto* plugin = instance()) {
        // Set before the call, so a result signalled during it is not overwritten.
        interstitialIsLoading_ = true;
        plugin->preloadInterstitial(currentId());
    }
}

bool AdMobNetwork::showFullScreen() {
    if (interstitialIsLoad_) {
        if (auto* plugin = instance()) {
            plugin->showInterstitial();
        }
    }
    return interstitialIsLoad_;
}

}  // namespace vellodrim
