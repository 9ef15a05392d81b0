/*
 * Joins the level ids held by the current game with the level library and the level map. Both
 * lookups read the model's properties anew on each call, so nothing found is cached here.
 */
#include "model/MainModel.h"

#include "platform/eventmap/InstanceCache.h"

namespace vellodrim {

MainModel::MainModel() {
    // The game, the library and the map are not made here, so both lookups test for them first.
    gameSound = std::make_shared<GameSound>();
    saveSharedData = std::make_shared<SaveSharedData>();
    experienceTable = std::make_shared<ExperienceTable>();
}

std::shared_ptr<MainModel> MainModel::instance() {
    return platform::eventmap::InstanceCache::shared().get<MainModel>();
}

std::shared_ptr<LevelData> MainModel::currentLevelData() const {
    const auto& game = currentGame();
    const auto& library = mainLibrary();
    if (!game || !library) {
        return nullptr;
    }
    return library->findLevel(game->currentLevel());
}

std::shared_ptr<LevelMapItem> MainModel::currentOpenLevelMapItem() const {
    const auto& game = currentGame();
    const auto& map = levelMapCollection();
    if (!game || !map) {
        return nullptr;
    }
    // Null entries are skipped, and with duplicate ids the first match wins.
    for (const auto& item : *map) {
        if (item && item->levelId() == game->currentOpenLevel()) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace vellodrim
