/*
 * Keeps one saved record in memory and in a local store that is opened on first use. Methods that
 * need the store call open first, so the data folder must be set before them. Loading and saving
 * are separate steps: setting a record changes memory only, and a later save writes it out.
 * Whether a save exists is always taken from the store's data, not from the record in memory.
 */
#include "model/entity/SaveSharedData.h"

#include <stdexcept>

#include "model/ADConst.h"
#include "model/entity/SaveRecordValidator.h"

namespace vellodrim {

std::optional<std::string> SaveSharedData::checkDocument(const nlohmann::json& document) {
    // A document that is not an object also ends up here, because find then returns end.
    const auto it = document.find(SAVE_OBJECT_KEY);
    if (it == document.end()) {
        return std::string("it holds no \"") + SAVE_OBJECT_KEY + "\"";
    }
    // The store's own way of holding no record.
    if (it->is_null()) {
        return std::nullopt;
    }
    return SaveRecordValidator::check(*it);
}

void SaveSharedData::open() {
    if (!store_) {
        doInitialize();
    }
}

void SaveSharedData::doInitialize() {
    if (!dataFolder_) {
        throw std::logic_error("SaveSharedData: no data folder was given before first use");
    }
    store_ = std::make_unique<platform::services::LocalStore>(*dataFolder_, ADConst::UNIQUE_ID,
                                                              checkDocument);
    // Calls storedRecord directly, as it expects store_ to be set already.
    haveSave_ = storedRecord();
}

bool SaveSharedData::storedRecord() const {
    const auto& data = store_->data();
    const auto it = data.find(SAVE_OBJECT_KEY);
    return it != data.end() && !it->is_null();
}

bool SaveSharedData::haveSave() {
    open();
    return haveSave_();
}

std::shared_ptr<SaveObject> SaveSharedData::saveObject() {
    open();
    // A record set in memory stays hidden while the store holds none; it shows up once a save has
    // put one there.
    return haveSave_() ? saveObject_ : nullptr;
}

void SaveSharedData::setSaveObject(std::shared_ptr<SaveObject> record) {
    if (!record) {
        // The mark outlasts setting a new record afterwards, and only a successful write clears
        // it.
        newGameBegun_ = true;
    }
    saveObject_ = std::move(record);
}

void SaveSharedData::loadSaveObject() {
    open();
    const auto& data = store_->data();
    const auto it = data.find(SAVE_OBJECT_KEY);
    saveObject_ = it != data.end() && !it->is_null() ? SaveObject::castToSaveObject(*it) : nullptr;
}

void SaveSharedData::saveSaveObject() {
    open();
    nlohmann::json document = {
        {SAVE_OBJECT_KEY, saveObject_ ? saveObject_->toRecord() : nlohmann::json(nullptr)}};
    // Only a stored game is kept aside when a new one takes its place.
    const bool written = newGameBegun_ && storedRecord()
                             ? store_->writeReplacing(std::move(document))
                             : store_->write(std::move(document));
    if (written) {
        newGameBegun_ = false;
    }
    // Without a folder the player was told once that nothing is kept.
    lastSaveFailed_ = !written && store_->hasFolder();
    // Read back from the store rather than assumed from the outcome: after a null record is
    // written, this turns false.
    haveSave_ = storedRecord();
}

bool SaveSharedData::restoredFromBackup() {
    open();
    return store_->source() == platform::services::LocalStore::Source::BACKUP;
}

bool SaveSharedData::canKeepProgress() {
    open();
    return store_->hasFolder();
}

}  // namespace vellodrim
