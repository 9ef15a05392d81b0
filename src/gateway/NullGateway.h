#pragma once

#include <string>

#include "gateway/IGateway.h"

namespace vellodrim {

// The gateway of the time before the real one is installed: every operation does nothing and
// every property gives its neutral value, so early callers never meet a missing gateway.
class NullGateway final : public IGateway {
  public:
    void init() override {}
    void showAd(bool) override {}
    void loadAd(bool) override {}
    void hideAd() override {}
    void share(const std::string&) override {}
    void rate() override {}
    bool isIos() const override { return false; }
    bool isWeb() const override { return false; }
    void trackSocial(const std::string&, const std::string&) override {}
    void track(int, const std::string&, const std::string&) override {}
    void submitScore(int, bool) override {}
    std::string targetMarket() const override { return {}; }
    void setTargetMarket(const std::string&) override {}
    std::string gameId() const override { return {}; }
    void activateActivityHandler() override {}
    void deactivateActivityHandler() override {}
};

}  // namespace vellodrim
