/*
 * Writes what the game asks of its advertising plug-in into one shared list of strings, so a test
 * can check both the calls and their order across banners, interstitials, scores and activation.
 * Nothing here answers a call or changes state beyond the two public members.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/IAdvertisingPlugin.h"

namespace fakes {

// Records every call as one line ("showBanner <unit id>", "hideBanner", ...); the test sends
// the plug-in's notifications itself through the signals.
class FakeAdvertisingPlugin final : public platform::services::IAdvertisingPlugin {
  public:
    void start() override { calls.push_back("start"); }
    void showBanner(const std::string& unitId,
                    const platform::services::BannerPlacement& placement) override {
        // A unit id "abc" gives "showBanner abc", one space and no placement, so comparisons must
        // match that text exactly.
        calls.push_back("showBanner " + unitId);
        // The placement is held apart from the text, and a later banner overwrites the earlier
        // one.
        lastPlacement = placement;
    }
    void hideBanner() override { calls.push_back("hideBanner"); }
    void preloadInterstitial(const std::string& unitId) override {
        calls.push_back("preloadInterstitial " + unitId);
    }
    void showInterstitial() override { calls.push_back("showInterstitial"); }
    void showRevMobFullScreen(const std::string& unitId) override {
        calls.push_back("showRevMobFullScreen " + unitId);
    }
    void submitScore(const std::string& leaderboardId, int score) override {
        // A score of 120 for "top" reads "submitScore top 120".
        calls.push_back("submitScore " + leaderboardId + " " + std::to_string(score));
    }
    void showLeaderboard(const std::string& leaderboardId) override {
        calls.push_back("showLeaderboard " + leaderboardId);
    }
    void activate() override { calls.push_back("activate"); }
    void deactivate() override { calls.push_back("deactivate"); }

    std::vector<std::string> calls;
    platform::services::BannerPlacement lastPlacement;
};

}  // namespace fakes
