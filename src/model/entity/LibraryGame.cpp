/*
 * Finds a level by id, treating an unwritten list and null entries as no match.
 */
#include "model/entity/LibraryGame.h"

namespace vellodrim {

std::shared_ptr<LevelData> LibraryGame::findLevel(int levelId) const {
    if (!levels_) {
        return nullptr;
    }
    for (const auto& level : *levels_) {
        if (level && level->levelId() == levelId) {
            return level;
        }
    }
    return nullptr;
}

}  // namespace vellodrim
