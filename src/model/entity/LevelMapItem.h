#pragma once

#include <memory>
#include <string>

#include "model/entity/LevelData.h"
#include "platform/core/Observable.h"

namespace vellodrim {

// One entry of the level map: a level with its status and its best stars and score.
class LevelMapItem : public platform::Observable {
  public:
    static constexpr const char* STATUS_LEVEL_COMPLETE = "status_level_complete";
    static constexpr const char* STATUS_LEVEL_OPEN = "status_level_open";
    static constexpr const char* STATUS_LEVEL_LOCK = "status_level_lock";

    LevelMapItem() = default;

    // One of the three statuses; empty until the status rule sets it.
    platform::Property<std::string> status{this, "status"};
    platform::Property<int> levelId{this, "levelId", 0};
    platform::Property<int> stars{this, "stars", 0};
    platform::Property<int> score{this, "score", 0};
    // Won during this run; never saved.
    bool wasPlayed = false;

    const std::shared_ptr<LevelData>& levelData() const { return levelData_(); }
    // A level other than the one held also gives the entry that level's id.
    void setLevelData(const std::shared_ptr<LevelData>& level);

  private:
    platform::Property<std::shared_ptr<LevelData>> levelData_{this, "levelData"};
};

using LevelMapCollection = Collection<std::shared_ptr<LevelMapItem>>;

}  // namespace vellodrim
