#include "gateway/adNetwork/RevMobNetwork.h"

#include "gateway/adNetwork/AdMobNetwork.h"

namespace vellodrim {

bool RevMobNetwork::showFullScreen() {
    // Uses the shared plug-in without creating it: the gateway's start has made it by now.
    if (auto plugin = AdMobNetwork::admob()) {
        plugin->showRevMobFullScreen(currentId());
    }
    return true;
}

}  // namespace vellodrim
