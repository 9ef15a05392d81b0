/*
 * Keeps levelId in step with a newly set level; clearing the level keeps the last id.
 */
#include "model/entity/LevelMapItem.h"

namespace vellodrim {

void LevelMapItem::setLevelData(const std::shared_ptr<LevelData>& level) {
    levelData_.set(level, [this, &level] {
        if (level) {
            levelId = level->levelId();
        }
    });
}

}  // namespace vellodrim
