#pragma once

#include <string>

namespace vellodrim {

// Everything the game asks of its outside services. Callers reach the one gateway through
// ANEGatewayClass::gatewayClass(). The defaults below are the interface's; implementations
// must not declare defaults of their own.
class IGateway {
  public:
    virtual ~IGateway() = default;

    // Starts analytics, the advertising networks and the remote advertising configuration.
    virtual void init() = 0;
    // Shows the banner; with fullScreen, first tries a (paced) full-screen advertisement.
    virtual void showAd(bool fullScreen = false) = 0;
    // Picks the full-screen network again; with fullScreen, also preloads its advertisement.
    virtual void loadAd(bool fullScreen = false) = 0;
    virtual void hideAd() = 0;
    virtual void share(const std::string& text = {}) = 0;
    virtual void rate() = 0;
    virtual bool isIos() const = 0;
    virtual bool isWeb() const = 0;
    virtual void trackSocial(const std::string& network, const std::string& action) = 0;
    virtual void track(int value, const std::string& eventName = "trackLevel",
                       const std::string& action = "start") = 0;
    virtual void submitScore(int score, bool show = true) = 0;
    virtual std::string targetMarket() const = 0;
    virtual void setTargetMarket(const std::string& market) = 0;
    // The application id.
    virtual std::string gameId() const = 0;
    virtual void activateActivityHandler() = 0;
    virtual void deactivateActivityHandler() = 0;
};

}  // namespace vellodrim
