/*
 * Fills the gateway's set of services from the desktop's and names the images for the house
 * advertisements.
 */
#include "gateway/GatewayServices.h"

namespace vellodrim {

GatewayServices GatewayServices::desktop(const platform::services::DesktopServices& services) {
    GatewayServices gateway;
    gateway.http = services.http;
    gateway.analytics = services.analytics;
    gateway.share = services.share;
    gateway.urlOpener = services.urlOpener;
    // The lambda holds its own reference, so each call returns the same plug-in for as long as the
    // factory exists.
    gateway.createAdPlugin = [plugin = services.advertising] { return plugin; };
    return gateway;
}

platform::services::HouseAdPlugin::Art GatewayServices::houseAdArt() {
    return {"images/ui/house_ad_banner",
            {"images/ui/house_ad_card_1", "images/ui/house_ad_card_2"}};
}

}  // namespace vellodrim
