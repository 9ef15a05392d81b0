/*
 * Fills the base gateway with this build's settings and its two advertising networks, and adds the
 * calls that depend on the platform. Construction must come before init(), which reads the
 * analytics values and the network list set here. Sharing, rating and the leaderboard each do
 * nothing when the service or plugin they need is absent.
 */
#include "gateway/AndroidGateway.h"

#include "BuildSettings.h"
#include "gateway/adNetwork/AdMobNetwork.h"
#include "gateway/adNetwork/RevMobNetwork.h"

namespace vellodrim {

AndroidGateway::AndroidGateway(GatewayServices services, const platform::UserSettings& userSettings)
    : BaseGateway(std::move(services)) {
    leaderBoardGooglePlayId = build_settings::LEADERBOARD_ID;
    analyticsGameId = build_settings::ANALYTICS_GAME_ID;
    // A missing setting becomes an empty key rather than an error.
    analyticsGameKey = userSettings.get(ANALYTICS_KEY_SETTING).value_or("");

    auto revMob = std::make_shared<RevMobNetwork>();
    revMob->setDefaultId(build_settings::REVMOB_UNIT_ID);
    revMob->setDefaultHitsWeight(build_settings::REVMOB_HITS_WEIGHT);
    // The constructor's parameter has been moved from, so this-> is needed to reach the base
    // class's copy of the services.
    auto adMob = std::make_shared<AdMobNetwork>(this->services().createAdPlugin);
    adMob->setDefaultId(build_settings::ADMOB_UNIT_ID);
    adMob->setDefaultHitsWeight(build_settings::ADMOB_HITS_WEIGHT);
    // The order counts: the base takes the banner from index 1, here AdMob, and draws the
    // full-screen network from index 0 or 1.
    setAdNetworks(
        std::make_shared<std::vector<AdNetworkPtr>>(std::vector<AdNetworkPtr>{revMob, adMob}));
}

std::string AndroidGateway::storeLink() const {
    return std::string(build_settings::STORE_URL) + "/store/apps/details?" +
           platform::services::formEncode({{"id", build_settings::PACKAGE_PREFIX + gameId()}});
}

std::string AndroidGateway::shareText() const {
    return "I just played #" + gameName() + " #Game for #Android - it's " + "free: " + storeLink();
}

void AndroidGateway::share(const std::string&) {
    // The text sent is the one built by shareText(), not the argument.
    if (services().share) {
        services().share->shareText(SHARE_SUBJECT, shareText(), SHARE_CHOOSER_TITLE);
    }
}

void AndroidGateway::rate() {
    if (services().urlOpener) {
        services().urlOpener->openUrl(storeLink());
    }
}

void AndroidGateway::submitScore(int score, bool show) {
    auto plugin = AdMobNetwork::admob();
    if (!plugin) {
        return;
    }
    // The score is sent before the leaderboard opens.
    plugin->submitScore(leaderBoardGooglePlayId(), score);
    if (show) {
        plugin->showLeaderboard(leaderBoardGooglePlayId());
    }
}

void AndroidGateway::activateActivityHandler() {
    if (auto plugin = AdMobNetwork::admob()) {
        plugin->activate();
    }
}

void AndroidGateway::deactivateActivityHandler() {
    if (auto plugin = AdMobNetwork::admob()) {
        plugin->deactivate();
    }
}

}  // namespace vellodrim
