// The save reader with everything it feeds: the bytes of a save file through the bounded
// parser, the store's checks of the document (the save's, and the leaderboard's and settings'
// that share the reader), the typed game rebuilt from it as "continue" does
// (the hero on its template's portrait, the level progress the map reads), and the record the
// next save would write, which must be a usable save again and read back the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/entity/MainLibrary.h"
#include "model/entity/SaveObject.h"
#include "model/entity/SaveSharedData.h"
#include "model/entity/rpg/Personage.h"
#include "platform/core/BoundedJson.h"
#include "platform/core/UserSettings.h"
#include "platform/services/LocalLeaderboard.h"

using vellodrim::SaveSharedData;

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto library = std::make_shared<vellodrim::MainLibrary>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = platform::BoundedJson::parse(bytes);
    if (!parsed.ok() || !parsed.value.is_object()) {
        return 0;  // set aside by the store
    }
    // The same reader feeds the leaderboard and the settings.
    (void)platform::services::LocalLeaderboard::checkDocument(parsed.value);
    (void)platform::UserSettings(parsed.value).get("analytics.key");
    if (SaveSharedData::checkDocument(parsed.value)) {
        return 0;
    }
    const auto stored = parsed.value.find(SaveSharedData::SAVE_OBJECT_KEY);
    if (stored->is_null()) {
        return 0;
    }
    const auto save = vellodrim::SaveObject::castToSaveObject(*stored);
    if (const auto hero = save->gameSharedObject->personage()) {
        for (const auto& template_ : *library->personageForCreateChoseType()->source()) {
            if (template_->idPersonage() == hero->idPersonage()) {
                auto copy = template_->clone();
                copy->copyObject(*copy, *hero);
            }
        }
    }
    for (int id = -1; id <= vellodrim::MainLibrary::LEVEL_COUNT + 1; ++id) {
        (void)save->progressFor(id);
    }

    const nlohmann::json again = {{SaveSharedData::SAVE_OBJECT_KEY, save->toRecord()}};
    if (const auto problem = SaveSharedData::checkDocument(again)) {
        fail("a loaded save writes an unusable one", *problem);
    }
    const auto reread = platform::BoundedJson::parse(again.dump());
    if (!reread.ok() || reread.value != again) {
        fail("a written save does not read back the same", reread.problem);
    }
    return 0;
}
