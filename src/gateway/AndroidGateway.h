#pragma once

#include <string>

#include "gateway/BaseGateway.h"
#include "platform/core/UserSettings.h"

namespace vellodrim {

// The platform gateway: the build's settings, and what only the platform does (sharing, the
// store page, the leaderboard, the activity hooks).
class AndroidGateway : public BaseGateway {
  public:
    // The user-settings key of the analytics game key (environment VELLODRIM_ANALYTICS_KEY).
    static constexpr const char* ANALYTICS_KEY_SETTING = "analytics.key";

    static constexpr const char* SHARE_SUBJECT = "Play RPG Game for Android";
    static constexpr const char* SHARE_CHOOSER_TITLE = "Share:";

    AndroidGateway(GatewayServices services, const platform::UserSettings& userSettings);

    void share(const std::string& text) override;
    void rate() override;
    void submitScore(int score, bool show) override;
    void activateActivityHandler() override;
    void deactivateActivityHandler() override;

    // The game's details page in the Android store.
    std::string storeLink() const;
    std::string shareText() const;
};

}  // namespace vellodrim
