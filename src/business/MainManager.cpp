/*
 * Carries a game from start-up through the choice of a hero, the level map, battles and their
 * results. Handlers keep no state of their own here: they read and change the shared model, and
 * switch screens by writing a state name into it, while music and pause requests go out on the
 * event bus. A game and a level map must both exist before anything is saved. The map is built
 * from the library's levels plus the stored progress, a won battle updates its entries, and saving
 * writes them back.
 */
#include "business/MainManager.h"

#include <cstdint>

#include "events/SoundEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "model/ScreenState.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/LevelMapItem.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/SaveObject.h"
#include "model/entity/SaveSharedData.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/EventBus.h"
#include "platform/core/SaturatingInt.h"

namespace vellodrim {

void MainManager::initApplication() {
    // The library comes first because building the level map and restoring a hero both read it.
    mainModel->mainLibrary = std::make_shared<MainLibrary>();
    findSaveGame();
    openStartPage();
    mainModel->gameSound()->enableMusic = true;
    mainModel->gameSound()->enableSoundEffect = true;
    dispatch(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::MENU_MUSIC));
}

void MainManager::openStartPage() {
    setState(ScreenState::STATE_START_GAME);
}

void MainManager::startNewGame() {
    openCreatePersonageView();
}

void MainManager::createPersonage(const CreatePersonageEvent& event) {
    if (!event.personage()) {
        return;  // no template chosen: a game without a hero cannot be played or saved
    }
    auto& store = *mainModel->saveSharedData();
    // Drop the old record before createLevelMap runs, since that copies scores and stars from the
    // store's save object into the new entries.
    store.setSaveObject(nullptr);

    auto game = std::make_shared<GameSharedObject>();
    game->setScore(0);
    game->currentOpenLevel = 1;
    mainModel->currentGame = game;

    createLevelMap();

    // A clone, so experience won in this game is added to its own hero and not to the one the
    // event carries.
    game->personage = event.personage()->clone();
    ANEGatewayClass::gatewayClass().track(game->personage()->idPersonage(), "createPersonage",
                                          "personage id");
    // Must follow both the map and the hero: without a map saveGame returns early, and the record
    // would lack the hero if written sooner.
    saveGame();
    dispatch(MainManagerEvent(MainManagerEvent::GO_TO_LEVEL_MAP));
}

void MainManager::saveGame() {
    if (!mainModel->currentGame() || !mainModel->levelMapCollection()) {
        return;  // no game yet: the stored record must not be replaced by an empty one
    }
    auto save = std::make_shared<SaveObject>(mainModel->currentGame());
    save->writeLevelProgress(mainModel->levelMapCollection());
    auto& store = *mainModel->saveSharedData();
    store.setSaveObject(save);
    store.saveSaveObject();
    // Ask the store again after writing, so the model shows what the store really holds, even when
    // the write failed.
    mainModel->haveSave = store.haveSave();
    if (store.lastSaveFailed()) {
        mainModel->saveNotice = SaveSharedData::NOTICE_SAVE_FAILED;
    }
}

// Leaves the model's game as it was when there is no save or no record comes out of it. The level
// map is not built here; reloadLevelsMap does that if none exists yet.
void MainManager::loadGame() {
    auto& store = *mainModel->saveSharedData();
    if (!store.haveSave()) {
        return;
    }
    store.loadSaveObject();
    auto record = store.saveObject();
    if (!record) {
        return;
    }
    auto game = record->gameSharedObject;
    mainModel->currentGame = game;
    if (game && game->personage()) {
        game->personage = getImageById(game->personage());
    }
}

// A hero without a picture is rebuilt on the library template with the same id: the template is
// cloned, then the hero's own values are copied over the clone, so the shared template stays
// unchanged. With no matching id the hero comes back as it is.
std::shared_ptr<Personage> MainManager::getImageById(
    const std::shared_ptr<Personage>& personage) const {
    if (personage->unitImage()) {
        return personage;
    }
    for (const auto& template_ :
         *mainModel->mainLibrary()->personageForCreateChoseType()->source()) {
        if (template_->idPersonage() == personage->idPersonage()) {
            auto copy = template_->clone();
            copy->copyObject(*copy, *personage);
            return copy;
        }
    }
    return personage;
}

void MainManager::openLevelMap() {
    reloadLevelsMap();
    setState(ScreenState::STATE_LEVEL_MAP);
}

void MainManager::reloadLevelsMap() {
    if (!mainModel->currentGame()) {
        return;
    }
    if (!mainModel->levelMapCollection()) {
        createLevelMap();
    }
    // With level 3 open, levels 1 and 2 become complete, 3 open and 4 onwards locked.
    const int open = mainModel->currentGame()->currentOpenLevel();
    for (const auto& entry : *mainModel->levelMapCollection()->source()) {
        if (entry->levelId() < open) {
            entry->status = LevelMapItem::STATUS_LEVEL_COMPLETE;
        } else if (entry->levelId() == open) {
            // Winning the open level moves the number past it except at the end of the map, so the
            // last level needs wasPlayed to show as complete.
            entry->status = entry->wasPlayed ? LevelMapItem::STATUS_LEVEL_COMPLETE
                                             : LevelMapItem::STATUS_LEVEL_OPEN;
        } else {
            entry->status = LevelMapItem::STATUS_LEVEL_LOCK;
        }
    }
}

void MainManager::createLevelMap() {
    mainModel->levelMapCollection =
        std::make_shared<platform::ArrayCollection<std::shared_ptr<LevelMapItem>>>();
    auto& entries = *mainModel->levelMapCollection();
    auto& store = *mainModel->saveSharedData();
    const auto save = store.haveSave() ? store.saveObject() : nullptr;
    for (const auto& level : *mainModel->mainLibrary()->levels()->source()) {
        auto item = std::make_shared<LevelMapItem>();
        item->setLevelData(level);
        // Only a starting value: reloadLevelsMap sets the real status from the open level.
        item->status = LevelMapItem::STATUS_LEVEL_LOCK;
        if (save) {
            if (auto progress = save->progressFor(level->levelId())) {
                item->score = progress->score;
                item->stars = progress->stars;
            }
        }
        entries.addItem(item);
    }
}

void MainManager::goToLevelMap() {
    dispatch(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::MENU_MUSIC));
    openLevelMap();
}

void MainManager::goToPlayLevel(const MainManagerEvent& event) {
    auto game = mainModel->currentGame();
    if (!game) {
        return;
    }
    // Level 0 in the event means none was chosen, so the open level is played; level 2 replays
    // level 2 even when 5 is open.
    game->currentLevel = event.level() != 0 ? event.level() : game->currentOpenLevel();
    setState(ScreenState::STATE_LEVEL_PLAY);
    dispatch(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::LEVEL_MUSIC));
}

void MainManager::goToFinishLevel() {
    dispatch(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::MENU_MUSIC));
    auto game = mainModel->currentGame();
    if (!game || !mainModel->levelMapCollection()) {
        return;  // no battle can have been played
    }
    const auto& entries = *mainModel->levelMapCollection()->source();
    if (game->playerWin()) {
        ANEGatewayClass::gatewayClass().track(game->currentOpenLevel(), "complete level",
                                              "monster level");
        // Replaying an earlier level opens nothing new. On a map of 10 levels, winning level 10
        // gives 11, which is brought back to 10.
        if (game->currentLevel() == game->currentOpenLevel()) {
            game->currentOpenLevel = game->currentOpenLevel() + 1;
            const int last = static_cast<int>(entries.size());
            if (game->currentOpenLevel() > last) {
                game->currentOpenLevel = last;
            }
        }
        std::int64_t total = 0;
        for (const auto& entry : entries) {
            if (entry->levelId() == game->currentLevel()) {
                entry->wasPlayed = true;
                // Stars and score are kept as separate bests: 3 stars with 500 points, then 2
                // stars with 700, leaves 3 stars and 700.
                if (game->playStar() > entry->stars()) {
                    entry->stars = game->playStar();
                }
                if (game->playScore() > entry->score()) {
                    entry->score = game->playScore();
                }
            }
            total += entry->score();
        }
        // The game's score is the sum of the best scores, so a replay adds only its improvement.
        // It is summed in 64 bits and narrowed once at the end.
        game->setScore(platform::SaturatingInt::fromWide(total));
    }
    // A battle without experience cannot have raised a level, so the level-finish panel must
    // not announce the level-up of an earlier battle.
    auto personage = game->personage();
    if (game->playerExperience() != 0 && personage) {
        // Experience counts after a lost battle too, and must be added before checkLevelUp looks
        // at the hero. One battle can gain several levels, each tracked separately.
        personage->experience =
            platform::SaturatingInt::add(personage->experience(), game->playerExperience());
        const auto gained = mainModel->experienceTable()->checkLevelUp(*personage);
        for (const int level : gained) {
            ANEGatewayClass::gatewayClass().track(level, "LevelUp", "LevelUp");
        }
        game->hasLevelUp = !gained.empty();
    } else {
        game->hasLevelUp = false;
    }
    setState(ScreenState::STATE_FINISH_LEVEL);
    // Saved last, so the record includes the new open level, the bests and the experience.
    saveGame();
}

void MainManager::openCharacterPage() {
    setState(ScreenState::STATE_CHARACTER);
}

void MainManager::setGamePause(const PauseEvent& event) {
    mainModel->isPause = event.setPause();
}

void MainManager::navigatorStateSaving() {
    // Only a battle on screen is paused; other screens have nothing to stop.
    if (mainModel->baseApplicationCurrentState() == ScreenState::STATE_LEVEL_PLAY) {
        dispatch(PauseEvent(PauseEvent::SET_GAME_PAUSE, true));
    }
}

void MainManager::navigatorStateLoading() {}

void MainManager::findSaveGame() {
    auto& store = *mainModel->saveSharedData();
    mainModel->haveSave = store.haveSave();
    // One notice at most: having nowhere to keep progress takes precedence over a restored backup.
    if (!store.canKeepProgress()) {
        mainModel->saveNotice = SaveSharedData::NOTICE_NO_DATA_FOLDER;
    } else if (store.restoredFromBackup()) {
        mainModel->saveNotice = SaveSharedData::NOTICE_BACKUP_RESTORED;
    }
}

void MainManager::openCreatePersonageView() {
    setState(ScreenState::STATE_CREATE_PERSONAGE);
}

void MainManager::setState(const char* state) {
    mainModel->baseApplicationCurrentState = state;
}

void MainManager::dispatch(platform::Event& event) {
    platform::EventBus::post(event);
}

}  // namespace vellodrim
