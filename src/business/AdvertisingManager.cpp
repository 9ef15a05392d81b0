#include "business/AdvertisingManager.h"

#include "BuildSettings.h"
#include "gateway/ANEGatewayClass.h"
#include "platform/services/UrlEncoding.h"

namespace vellodrim {

std::string AdvertisingManager::androidMarketUrl(const std::string& applicationId) {
    // The id is encoded so that it can only ever be the query's value.
    return std::string(build_settings::ANDROID_GAMES_URL) +
           "?id=" + platform::services::percentEncode(applicationId);
}

void AdvertisingManager::navigateToAndroidMarket() {
    open(androidMarketUrl(ANEGatewayClass::gatewayClass().gameId()));
}

void AdvertisingManager::navigateToQuillfen() {
    open(build_settings::HOME_URL);
}

void AdvertisingManager::navigateToRPG() {
    open(build_settings::RPG_GAMES_URL);
}

void AdvertisingManager::open(const std::string& url) {
    if (urlOpener) {
        urlOpener->openUrl(url);
    }
}

}  // namespace vellodrim
