/*
 * Adds the routes for leaving and re-entering the application, and the view's injections, to those
 * the base constructor has already registered.
 */
#include "maps/MobileEventMap.h"

#include "MobileGame.h"
#include "business/MainManager.h"
#include "business/SoundManager.h"
#include "events/MainManagerEvent.h"

namespace vellodrim {

MobileEventMap::MobileEventMap(platform::eventmap::InstanceCache& cache) : MainEventMap(cache) {
    // Both events concern the game's state and its music, so each route chains a handler from
    // either manager.
    on(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION)
        .call(&MainManager::navigatorStateLoading)
        .call(&SoundManager::showMusic);
    on(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION)
        .call(&MainManager::navigatorStateSaving)
        .call(&SoundManager::hideMusic);

    assignShared<MobileGame, MainModel>(&MobileGame::mainModel);
    assignShared<ApplicationView, MainModel>(&ApplicationView::mainModel);
    // Besides the model itself, the view gets these two single properties of it.
    bindShared<ApplicationView, MainModel>(&ApplicationView::applicationState,
                                           &MainModel::baseApplicationCurrentState);
    bindShared<ApplicationView, MainModel>(&ApplicationView::isPause, &MainModel::isPause);
}

}  // namespace vellodrim
