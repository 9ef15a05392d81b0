/*
 * Plays the part of an advertising network with the game's own pictures. Requests that need an
 * answer go through later, which emits the signals from a scheduler callback, while show and hide
 * calls change the observed properties at once. Scores and leaderboard requests pass straight to
 * the ILeaderboard.
 */
#include "platform/services/HouseAdPlugin.h"

#include <algorithm>

namespace platform::services {

HouseAdPlugin::HouseAdPlugin(ILeaderboard& leaderboard, Art art)
    : leaderboard_(leaderboard), art_(std::move(art)) {}

// Spent timers are dropped first, so pending_ does not grow with every call.
void HouseAdPlugin::later(std::function<void()> fn) {
    std::erase_if(pending_, [](const ScopedTimer& t) { return !t.active(); });
    pending_.emplace_back(Scheduler::current().callLater(std::move(fn)));
}

void HouseAdPlugin::start() {
    later([this] { started.emit(); });
}

void HouseAdPlugin::showBanner(const std::string& unitId, const BannerPlacement& placement) {
    bannerUnitId = unitId;
    bannerPlacement = placement;
    bannerImage = art_.banner;
    bannerShown = true;
}

void HouseAdPlugin::hideBanner() {
    bannerShown = false;
}

std::string HouseAdPlugin::nextCard() {
    if (art_.cards.empty()) {
        return {};
    }
    // Interstitials and the RevMob cards share this counter. With three cards the picks run 0, 1,
    // 2, 0, whichever kind asks.
    return art_.cards[nextCard_++ % art_.cards.size()];
}

void HouseAdPlugin::preloadInterstitial(const std::string& unitId) {
    later([this, unitId] {
        // A failed load also clears the card of an earlier one, so showInterstitial then does
        // nothing.
        if (unitId.empty() || art_.cards.empty()) {
            loadedCard_.clear();
            log.emit(unitId.empty() ? "no interstitial for an empty unit id"
                                    : "no house card to show");
            interstitialLoadFailed.emit();
            return;
        }
        loadedCard_ = nextCard();
        loadedUnitId_ = unitId;
        interstitialLoaded.emit();
    });
}

void HouseAdPlugin::showInterstitial() {
    if (loadedCard_.empty()) {
        return;
    }
    // The unit id and picture are set before the shown flag, so a view reacting to the flag finds
    // them in place.
    fullScreenUnitId = loadedUnitId_;
    fullScreenImage = loadedCard_;
    fullScreenShown = true;
}

// Needs no preload: it takes the next card at once and leaves the loaded interstitial alone.
void HouseAdPlugin::showRevMobFullScreen(const std::string& unitId) {
    const auto card = nextCard();
    if (card.empty()) {
        return;
    }
    fullScreenUnitId = unitId;
    fullScreenImage = card;
    fullScreenShown = true;
}

void HouseAdPlugin::closeFullScreen() {
    fullScreenShown = false;
}

void HouseAdPlugin::submitScore(const std::string& leaderboardId, int score) {
    leaderboard_.submitScore(leaderboardId, score);
}

void HouseAdPlugin::showLeaderboard(const std::string& leaderboardId) {
    leaderboard_.showLeaderboard(leaderboardId);
}

void HouseAdPlugin::activate() {
    active = true;
}

void HouseAdPlugin::deactivate() {
    active = false;
}

}  // namespace platform::services
