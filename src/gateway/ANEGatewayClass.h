#pragma once

#include <memory>

#include "gateway/IGateway.h"

namespace vellodrim {

// The one access point to the run's gateway. Until the application installs the real one it
// holds a gateway that does nothing.
class ANEGatewayClass {
  public:
    ANEGatewayClass() = delete;

    static constexpr const char* TARGET_MARKET_APP_STORE = "appStore";
    static constexpr const char* TARGET_MARKET_SAMSUNG = "samsung";
    static constexpr const char* TARGET_MARKET_GOOGLE_PLAY = "googlePlay";
    static constexpr const char* TARGET_MARKET_SLIDE_ME = "slideMe";

    static IGateway& gatewayClass();
    // Installs the run's gateway; none puts the do-nothing gateway back.
    static void setGatewayClass(std::shared_ptr<IGateway> gateway);
    // Whether a gateway other than the do-nothing one is installed.
    static bool isInstalled();
    // Back to the do-nothing gateway; for tests.
    static void reset() { setGatewayClass(nullptr); }
};

}  // namespace vellodrim
