/*
 * Settles at construction whether this copy of the game may keep files. usable_ is set when the
 * folder's lock is held or could not be tried, and stays empty when there is no folder or another
 * copy holds it; anotherCopyRuns() tells those two apart. It must be true before
 * tellAnotherCopyRuns() is called, which uses the lock without a null check.
 */
#include "platform/sdl/SdlDataFolder.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/SdlLog.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SystemLanguage.h"
#include "platform/ui/ResourceManager.h"

namespace platform::sdl {

SdlDataFolder::SdlDataFolder() {
    const auto folder = SdlRuntime::dataFolder();
    if (folder.empty()) {
        SdlLog::problem(std::string("The system gives the game no data folder (") + SDL_GetError() +
                        "), so no progress is kept in this run");
        return;
    }
    lock_ = std::make_unique<services::FolderLock>(folder);
    switch (lock_->state()) {
        case services::FolderLock::State::HELD:
            usable_ = folder;
            break;
        case services::FolderLock::State::HELD_ELSEWHERE:
            break;
        case services::FolderLock::State::FAILED:
            SdlLog::problem(lock_->problem() +
                            "; a second copy of the game would not be kept out of the folder");
            usable_ = folder;
            break;
    }
}

bool SdlDataFolder::anotherCopyRuns() const {
    return lock_ && lock_->state() == services::FolderLock::State::HELD_ELSEWHERE;
}

void SdlDataFolder::tellAnotherCopyRuns() const {
    SdlLog::error(lock_->problem() + ": the game is already running");
    ui::ResourceManager texts;
    const auto folder = (AssetLocator::defaultRoot() / "locale").string();
    const std::string language = SystemLanguage::fromEnvironment();
    std::vector<std::string> chain;
    for (const char* locale : {"en_US", "ru_RU"}) {
        // An empty result counts as loaded. Only the first two letters are compared, so a language
        // of "ru_UA" puts ru_RU at the front and the chain becomes ru_RU, en_US.
        if (texts.loadBundle(folder, locale).empty() && language.compare(0, 2, locale, 2) == 0) {
            chain.insert(chain.begin(), locale);
        }
    }
    chain.push_back("en_US");
    texts.setLocaleChain(chain);
    SdlLog::errorBox(build_settings::APPLICATION_NAME, texts.getString("alreadyRunning.message"));
}

}  // namespace platform::sdl
