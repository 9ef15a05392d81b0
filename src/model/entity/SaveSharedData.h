#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "model/entity/SaveObject.h"
#include "platform/core/Observable.h"
#include "platform/services/LocalStore.h"

namespace vellodrim {

// The save store: one saved record under the key "saveObject" of the local store named
// ADConst::UNIQUE_ID, opened on first use in the data folder it was given. A stored record that
// fails validation is set aside by the store and the game goes on as if there were no save.
class SaveSharedData : public platform::Observable {
  public:
    static constexpr const char* SAVE_OBJECT_KEY = "saveObject";
    static constexpr const char* CHANGE_HAVE_SAVE_PROPERTY = "changeHaveSaveProperty";

    SaveSharedData() = default;

    // The folder the store lives in (the user's data folder; a temporary one in tests). It must
    // be set before the store is first used.
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // Whether a saved record exists. Its change is announced as "changeHaveSaveProperty".
    bool haveSave();
    // The record in memory: none while there is no save, and none until it is loaded or set.
    std::shared_ptr<SaveObject> saveObject();
    void setSaveObject(std::shared_ptr<SaveObject> record) { saveObject_ = std::move(record); }
    // Takes the stored record into memory.
    void loadSaveObject();
    // Writes the record in memory (or nothing, when there is none) to the device at once.
    void saveSaveObject();

    // The open store, for diagnostics and tests; none before first use.
    const platform::services::LocalStore* store() const { return store_.get(); }

  protected:
    void doInitialize();

  private:
    void open();

    std::optional<std::filesystem::path> dataFolder_;
    std::unique_ptr<platform::services::LocalStore> store_;
    std::shared_ptr<SaveObject> saveObject_;
    platform::Property<bool> haveSave_{this, "haveSave", false, CHANGE_HAVE_SAVE_PROPERTY};
};

}  // namespace vellodrim
