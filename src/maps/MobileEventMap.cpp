#include "maps/MobileEventMap.h"

#include "business/MainManager.h"
#include "business/SoundManager.h"
#include "events/MainManagerEvent.h"

namespace vellodrim {

MobileEventMap::MobileEventMap(platform::eventmap::InstanceCache& cache) : MainEventMap(cache) {
    on(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION)
        .call(&MainManager::navigatorStateLoading)
        .call(&SoundManager::showMusic);
    on(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION)
        .call(&MainManager::navigatorStateSaving)
        .call(&SoundManager::hideMusic);
}

}  // namespace vellodrim
