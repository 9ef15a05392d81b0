#pragma once

#include <memory>
#include <string>

#include "model/entity/ExperienceTable.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/GameSound.h"
#include "model/entity/LevelData.h"
#include "model/entity/LevelMapItem.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/SaveSharedData.h"
#include "platform/core/Observable.h"

namespace vellodrim {

// The one shared state of the application. The single instance lives in the event map's cache
// of shared instances (instance() is a shortcut to it), so the model that the event map injects
// and the one that code reaches directly are the same; InstanceCache::reset() drops it with the
// managers, and the next use makes a fresh one.
class MainModel : public platform::Observable {
  public:
    MainModel();

    static std::shared_ptr<MainModel> instance();

    platform::Property<bool> mobileGame{this, "mobileGame", false};
    platform::Property<bool> haveSave{this, "haveSave", false};
    platform::Property<std::string> baseApplicationCurrentState{this,
                                                                "baseApplicationCurrentState"};
    platform::Property<std::shared_ptr<GameSharedObject>> currentGame{this, "currentGame"};
    platform::Property<bool> isPause{this, "isPause", false};
    platform::Property<LevelMapCollection> levelMapCollection{this, "levelMapCollection"};
    platform::Property<std::shared_ptr<MainLibrary>> mainLibrary{this, "mainLibrary"};
    platform::Property<std::shared_ptr<GameSound>> gameSound{this, "gameSound"};
    platform::Property<std::shared_ptr<SaveSharedData>> saveSharedData{this, "saveSharedData"};
    platform::Property<std::shared_ptr<ExperienceTable>> experienceTable{this, "experienceTable"};
    // What the player must be told about the saved game (one of SaveSharedData's NOTICE_*), or
    // empty; the notice on screen empties it when the player has read it.
    platform::Property<std::string> saveNotice{this, "saveNotice"};

    // The library level whose id is the current game's currentLevel; none without a game, a
    // library or such a level.
    std::shared_ptr<LevelData> currentLevelData() const;
    // The level-map entry whose id is the current game's currentOpenLevel; none without a game,
    // before the map is built, or without such an entry.
    std::shared_ptr<LevelMapItem> currentOpenLevelMapItem() const;
};

}  // namespace vellodrim
