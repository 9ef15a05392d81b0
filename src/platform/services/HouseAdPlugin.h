#pragma once

#include <string>
#include <vector>

#include "platform/core/Observable.h"
#include "platform/core/Scheduler.h"
#include "platform/services/IAdvertisingPlugin.h"
#include "platform/services/ILeaderboard.h"

namespace platform::services {

// The desktop has no advertising SDK, so the game advertises itself: a banner strip and
// full-screen cards drawn from its own art. This class is the logic; a view follows its
// properties (banner and card shown, their unit ids and pictures) and calls closeFullScreen
// from the card's close button. Answers come one frame later, as from a real SDK.
class HouseAdPlugin final : public IAdvertisingPlugin, public Observable {
  public:
    struct Art {
        std::string banner;              // asset id of the banner strip
        std::vector<std::string> cards;  // asset ids of the full-screen cards, shown in turn
    };

    HouseAdPlugin(ILeaderboard& leaderboard, Art art);

    void start() override;
    void showBanner(const std::string& unitId, const BannerPlacement& placement) override;
    void hideBanner() override;
    void preloadInterstitial(const std::string& unitId) override;
    void showInterstitial() override;
    void showRevMobFullScreen(const std::string& unitId) override;
    void submitScore(const std::string& leaderboardId, int score) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void activate() override;
    void deactivate() override;

    // The card's close button.
    void closeFullScreen();

    Property<bool> bannerShown{this, "bannerShown", false};
    Property<std::string> bannerUnitId{this, "bannerUnitId"};
    Property<std::string> bannerImage{this, "bannerImage"};
    Property<BannerPlacement> bannerPlacement{this, "bannerPlacement"};
    Property<bool> fullScreenShown{this, "fullScreenShown", false};
    Property<std::string> fullScreenUnitId{this, "fullScreenUnitId"};
    Property<std::string> fullScreenImage{this, "fullScreenImage"};
    Property<bool> active{this, "active", true};

  private:
    std::string nextCard();
    void later(std::function<void()> fn);

    ILeaderboard& leaderboard_;
    Art art_;
    std::size_t nextCard_ = 0;
    std::string loadedCard_;
    std::string loadedUnitId_;
    std::vector<ScopedTimer> pending_;
};

}  // namespace platform::services
