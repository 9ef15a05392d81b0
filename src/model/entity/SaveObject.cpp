/*
 * Converts the saved game and level progress between objects and JSON. The progress list is
 * indexed by level id in memory and in the record alike, so gaps are kept as empty entries,
 * written as null.
 */
#include "model/entity/SaveObject.h"

#include "model/entity/RecordReader.h"

namespace vellodrim {

void SaveObject::writeLevelProgress(const LevelMapCollection& levelMap) {
    // The list is rebuilt from nothing, so a level absent from the map loses its entry, and a null
    // map leaves the list empty.
    levelProgress.clear();
    if (!levelMap) {
        return;
    }
    for (const auto& item : *levelMap) {
        if (!item || item->levelId() < 1 || item->levelId() > MAX_LEVEL_ID) {
            continue;
        }
        const auto index = static_cast<std::size_t>(item->levelId());
        // Grows only as far as the highest id seen. Levels 1 and 3 give a list of four entries,
        // with 0 and 2 empty. If an id occurs twice, the later item wins.
        if (levelProgress.size() <= index) {
            levelProgress.resize(index + 1);
        }
        levelProgress[index] = LevelProgressEntry{item->stars(), item->score()};
    }
}

std::optional<LevelProgressEntry> SaveObject::progressFor(int levelId) const {
    if (levelId < 0 || static_cast<std::size_t>(levelId) >= levelProgress.size()) {
        return std::nullopt;
    }
    return levelProgress[static_cast<std::size_t>(levelId)];
}

std::shared_ptr<SaveObject> SaveObject::castToSaveObject(const nlohmann::json& record) {
    auto save = std::make_shared<SaveObject>();
    const auto* progress = RecordReader::field(record, "levelProgress");
    if (progress && progress->is_array()) {
        // Index 0 takes a place as well, so up to 1001 entries are read and the rest are ignored.
        const std::size_t count =
            std::min<std::size_t>(progress->size(), static_cast<std::size_t>(MAX_LEVEL_ID) + 1);
        save->levelProgress.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& entry = (*progress)[i];
            // Anything that is not an object leaves its place empty, so the entries after it still
            // match their level ids.
            if (entry.is_object()) {
                save->levelProgress[i] = LevelProgressEntry{RecordReader::intField(entry, "stars"),
                                                            RecordReader::intField(entry, "score")};
            }
        }
    }
    const auto* game = RecordReader::field(record, "gameSharedObject");
    // When the key is absent an empty object is converted instead, so the conversion has a record
    // to read; a stored null is passed on as it is.
    save->gameSharedObject =
        GameSharedObject::castToGameSharedObject(game ? *game : nlohmann::json::object());
    return save;
}

nlohmann::json SaveObject::toRecord() const {
    auto progress = nlohmann::json::array();
    for (const auto& entry : levelProgress) {
        // Empty entries must be written too, as dropping one would move the later entries to lower
        // level ids.
        progress.push_back(entry ? nlohmann::json{{"stars", entry->stars}, {"score", entry->score}}
                                 : nlohmann::json(nullptr));
    }
    return nlohmann::json{
        {"gameSharedObject",
         gameSharedObject ? gameSharedObject->toRecord() : nlohmann::json(nullptr)},
        {"levelProgress", progress},
    };
}

}  // namespace vellodrim
