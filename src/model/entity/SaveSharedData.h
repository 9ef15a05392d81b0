#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "model/entity/SaveObject.h"
#include "platform/core/Observable.h"
#include "platform/services/LocalStore.h"

namespace vellodrim {

// The save store: one saved record under the key "saveObject" of the local store named
// ADConst::UNIQUE_ID, opened on first use in the data folder it was given. A stored document
// that cannot be used (not the game's, or a record that fails validation) is set aside by the
// store, which then loads the backup when that one can be used, and the game goes on as if
// there were no save only when neither can.
class SaveSharedData : public platform::Observable {
  public:
    static constexpr const char* SAVE_OBJECT_KEY = "saveObject";
    static constexpr const char* CHANGE_HAVE_SAVE_PROPERTY = "changeHaveSaveProperty";

    // What the player is told about the store (MainModel::saveNotice).
    static constexpr const char* NOTICE_BACKUP_RESTORED = "backupRestored";
    static constexpr const char* NOTICE_SAVE_FAILED = "saveFailed";
    static constexpr const char* NOTICE_NO_DATA_FOLDER = "noDataFolder";

    SaveSharedData() = default;

    // The folder the store lives in (the user's data folder; a temporary one in tests), set
    // before the store is first used. An empty path means the system gave none: nothing is read
    // or written then, and the game plays without saving.
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // Whether a saved record is on the device. Its change is announced as
    // "changeHaveSaveProperty".
    bool haveSave();
    // The record in memory: none while there is no save, and none until it is loaded or set.
    std::shared_ptr<SaveObject> saveObject();
    // Setting none begins a new game: its first write keeps the stored one aside.
    void setSaveObject(std::shared_ptr<SaveObject> record);
    // Takes the stored record into memory.
    void loadSaveObject();
    // Writes the record in memory (or nothing, when there is none) to the device at once.
    void saveSaveObject();

    // The stored record came from the backup, as the saved file could not be used.
    bool restoredFromBackup();
    // False when there is no data folder.
    bool canKeepProgress();
    // The last saveSaveObject could not write to the device (the one before stays stored).
    bool lastSaveFailed() const { return lastSaveFailed_; }

    // Why a stored document is not one of the game's usable saves, or none when it is.
    static std::optional<std::string> checkDocument(const nlohmann::json& document);

    // The open store, for diagnostics and tests; none before first use.
    const platform::services::LocalStore* store() const { return store_.get(); }

  protected:
    void doInitialize();

  private:
    void open();
    bool storedRecord() const;

    std::optional<std::filesystem::path> dataFolder_;
    std::unique_ptr<platform::services::LocalStore> store_;
    std::shared_ptr<SaveObject> saveObject_;
    bool newGameBegun_ = false;
    bool lastSaveFailed_ = false;
    platform::Property<bool> haveSave_{this, "haveSave", false, CHANGE_HAVE_SAVE_PROPERTY};
};

}  // namespace vellodrim
