#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "model/entity/GameSharedObject.h"
#include "model/entity/LevelMapItem.h"
#include "model/entity/LevelProgressEntry.h"

namespace vellodrim {

// The saved record: the current game and every level's best stars and score, indexed by level
// id (index 0 and ids without an entry hold nothing).
class SaveObject {
  public:
    // Entries beyond this id are not kept: no level lies that far, and a damaged record must not
    // make us allocate without bound.
    static constexpr int MAX_LEVEL_ID = 1000;

    explicit SaveObject(std::shared_ptr<GameSharedObject> game = nullptr)
        : gameSharedObject(std::move(game)) {}

    std::shared_ptr<GameSharedObject> gameSharedObject;
    std::vector<std::optional<LevelProgressEntry>> levelProgress;

    // Puts each entry's stars and score at the index of its level id.
    void writeLevelProgress(const LevelMapCollection& levelMap);
    // The entry stored for a level id, if any.
    std::optional<LevelProgressEntry> progressFor(int levelId) const;

    static std::shared_ptr<SaveObject> castToSaveObject(const nlohmann::json& record);
    nlohmann::json toRecord() const;
};

}  // namespace vellodrim
