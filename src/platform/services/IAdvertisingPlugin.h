#pragma once

#include <string>

#include "platform/core/Signal.h"

namespace platform::services {

enum class BannerSize { Smart, Standard };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Bottom };

struct BannerPlacement {
    BannerSize size = BannerSize::Smart;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Top;
    bool operator==(const BannerPlacement&) const = default;
};

// The advertising and game-services plug-in: banners, interstitials, the second network's
// full-screen advertisements, the leaderboard and the view's activity. Calls return at once;
// answers come later as notifications on the game thread.
class IAdvertisingPlugin {
  public:
    virtual ~IAdvertisingPlugin() = default;

    virtual void start() = 0;
    virtual void showBanner(const std::string& unitId, const BannerPlacement& placement) = 0;
    // Harmless when no banner shows.
    virtual void hideBanner() = 0;
    // Answered later by exactly one of interstitialLoaded and interstitialLoadFailed.
    virtual void preloadInterstitial(const std::string& unitId) = 0;
    virtual void showInterstitial() = 0;
    virtual void showRevMobFullScreen(const std::string& unitId) = 0;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;

    Signal<> started;
    Signal<> interstitialLoaded;
    Signal<> interstitialLoadFailed;
    Signal<const std::string&> log;
};

}  // namespace platform::services
