#include "model/entity/SaveSharedData.h"

#include <stdexcept>

#include "model/ADConst.h"
#include "model/entity/SaveRecordValidator.h"

namespace vellodrim {

void SaveSharedData::open() {
    if (!store_) {
        doInitialize();
    }
}

void SaveSharedData::doInitialize() {
    if (!dataFolder_) {
        throw std::logic_error("SaveSharedData: no data folder was given before first use");
    }
    store_ = std::make_unique<platform::services::LocalStore>(*dataFolder_, ADConst::UNIQUE_ID);
    auto& data = store_->data();
    auto it = data.find(SAVE_OBJECT_KEY);
    bool present = it != data.end() && !it->is_null();
    if (present) {
        if (auto problem = SaveRecordValidator::check(*it)) {
            store_->setAside("the saved record is unusable: " + *problem);
            present = false;
        }
    }
    haveSave_ = present;
}

bool SaveSharedData::haveSave() {
    open();
    return haveSave_();
}

std::shared_ptr<SaveObject> SaveSharedData::saveObject() {
    open();
    return haveSave_() ? saveObject_ : nullptr;
}

void SaveSharedData::loadSaveObject() {
    open();
    const auto& data = store_->data();
    auto it = data.find(SAVE_OBJECT_KEY);
    saveObject_ = it == data.end() || it->is_null() ? nullptr : SaveObject::castToSaveObject(*it);
}

void SaveSharedData::saveSaveObject() {
    open();
    auto& data = store_->data();
    if (saveObject_) {
        data[SAVE_OBJECT_KEY] = saveObject_->toRecord();
    } else {
        data.erase(SAVE_OBJECT_KEY);
    }
    // A refused write is not the player's concern: the file on the device stays the last good
    // one, and the game goes on with what it has in memory.
    store_->flush();
    haveSave_ = static_cast<bool>(saveObject_);
}

}  // namespace vellodrim
