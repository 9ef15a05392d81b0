/*
 * Builds the table that connects event types to manager methods. The constructor first registers
 * the routes, grouped by the manager that handles them, and then declares which shared objects go
 * into which manager members. Handlers and targets are given as member pointers, so a renamed
 * method or field stops the build instead of leaving a dead route.
 */
#include "maps/MainEventMap.h"

#include "business/AdvertisingManager.h"
#include "business/MainManager.h"
#include "business/SoundManager.h"
#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "events/PauseEvent.h"
#include "events/SoundEvent.h"
#include "model/MainModel.h"
#include "platform/services/IAudio.h"
#include "platform/services/IUrlOpener.h"

namespace vellodrim {

MainEventMap::MainEventMap(platform::eventmap::InstanceCache& cache) : EventMap(cache) {
    on(APPLICATION_START).once().call(&MainManager::initApplication);
    on(MainManagerEvent::START_NEW_GAME).call(&MainManager::startNewGame);
    on(MainManagerEvent::OPEN_START_PAGE).call(&MainManager::openStartPage);
    on(CreatePersonageEvent::CREATE_PERSONAGE).call(&MainManager::createPersonage);
    on(MainManagerEvent::GO_TO_LEVEL_MAP).call(&MainManager::goToLevelMap);
    on(MainManagerEvent::GO_TO_PLAY_LEVEL).call(&MainManager::goToPlayLevel);
    on(MainManagerEvent::GO_TO_FINISH_LEVEL).call(&MainManager::goToFinishLevel);
    on(MainManagerEvent::OPEN_CHARACTER_PAGE).call(&MainManager::openCharacterPage);
    on(MainManagerEvent::SAVE_PROGRESS).call(&MainManager::saveGame);
    on(MainManagerEvent::LOAD_PROGRESS).call(&MainManager::loadGame);
    on(PauseEvent::SET_GAME_PAUSE).call(&MainManager::setGamePause);
    on(SoundEvent::PLAY_MUSIC).call(&SoundManager::musicStart);
    on(SoundEvent::PLAY_SOUND_EFFECT).call(&SoundManager::soundEffectStart);
    on(SoundEvent::CHANGE_VOLUME_MUSIC).call(&SoundManager::setMusicVolume);
    on(SoundEvent::CHANGE_VOLUME_SOUND_EFFECT).call(&SoundManager::setSoundEffectVolume);
    // The link events go to the manager that is given the URL opener at the end of this
    // constructor.
    on(NavigateToURL::NAVIGATE_TO_ANDROID_MARKET)
        .call(&AdvertisingManager::navigateToAndroidMarket);
    on(NavigateToURL::NAVIGATE_TO_QUILLFEN).call(&AdvertisingManager::navigateToQuillfen);
    on(NavigateToURL::NAVIGATE_TO_RPG).call(&AdvertisingManager::navigateToRPG);

    assignShared<MainManager, MainModel>(&MainManager::mainModel);
    assignShared<AdvertisingManager, MainModel>(&AdvertisingManager::mainModel);
    // SoundManager gets one property of the model, not the whole model as the two managers above
    // do.
    bindShared<SoundManager, MainModel>(&SoundManager::gameSound, &MainModel::gameSound);
    // Audio and the URL opener are asked for by interface type, which keeps the managers
    // independent of the platform's implementation.
    assignShared<SoundManager, platform::services::IAudio>(&SoundManager::audio);
    assignShared<AdvertisingManager, platform::services::IUrlOpener>(
        &AdvertisingManager::urlOpener);
}

}  // namespace vellodrim
