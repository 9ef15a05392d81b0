#include <cstdio>
#include <exception>
#include <memory>

#include "BuildSettings.h"
#include "MobileGame.h"
#include "gateway/GatewayServices.h"
#include "platform/core/ProblemLog.h"
#include "platform/core/UserSettings.h"
#include "platform/sdl/AssetLocator.h"
#include "platform/sdl/MissingFiles.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlDataFolder.h"
#include "platform/sdl/SdlLog.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/LocalStore.h"
#include "platform/ui/Stage.h"

int main() {
    // Without its own files the game could only show a black window: it says what it missed.
    if (const auto missing =
            platform::sdl::MissingFiles::check(platform::sdl::AssetLocator::searchFolders());
        missing.any()) {
        missing.report(platform::sdl::SdlRuntime::languageCode());
        return 1;
    }
    // What the code below the runtime finds wrong (a kept file, a texts file) goes to its log.
    const platform::ProblemLog::ScopedSink log(
        [](const std::string& line) { platform::sdl::SdlLog::problem(line); });
    // Found and locked before any file in it is read or written.
    const platform::sdl::SdlDataFolder data;
    if (data.anotherCopyRuns()) {
        data.tellAnotherCopyRuns();
        return 1;
    }
    try {
        platform::sdl::SdlRuntime runtime;
        // On screen while the game below is built, until its first frame replaces it.
        runtime.showLaunchImage();
        platform::ui::Stage stage;

        const auto& dataFolder = data.path();
        auto urlOpener = std::make_shared<platform::sdl::SdlUrlOpener>();
        platform::services::DesktopServices services(
            runtime.mainThreadQueue(), dataFolder, std::make_shared<platform::sdl::SdlClipboard>(),
            urlOpener, build_settings::ANALYTICS_URL, vellodrim::GatewayServices::houseAdArt());

        vellodrim::ApplicationEnvironment environment;
        environment.assetFolder = platform::sdl::AssetLocator::defaultRoot();
        environment.dataFolder = dataFolder;
        environment.screenDpi = runtime.screenDpi();
        environment.stageLetterboxed = true;
        environment.languageCode = platform::sdl::SdlRuntime::languageCode();
        // The runtime owns the audio for the whole run; the game only borrows it.
        environment.audio =
            std::shared_ptr<platform::services::IAudio>(std::shared_ptr<void>(), &runtime.audio());
        environment.urlOpener = urlOpener;
        environment.gatewayServices = [&services] {
            return vellodrim::GatewayServices::desktop(services);
        };
        const platform::services::LocalStore settingsFile(dataFolder,
                                                          platform::UserSettings::STORE_NAME);
        environment.userSettings = platform::UserSettings(settingsFile.data());
        environment.exit = [&runtime] { runtime.quit(); };
        environment.houseAds = services.advertising;
        environment.leaderboard = services.leaderboard;
        environment.shareCard = services.share;

        auto game = std::make_shared<vellodrim::MobileGame>(stage, std::move(environment));
        stage.content().addChild(game);
        game->creationComplete();
        runtime.run(stage);
        stage.content().removeAllChildren();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
