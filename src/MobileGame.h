#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "gateway/GatewayServices.h"
#include "maps/MobileEventMap.h"
#include "model/MainModel.h"
#include "model/ScreenState.h"
#include "platform/core/UserSettings.h"
#include "platform/services/HouseAdPlugin.h"
#include "platform/services/IAudio.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/ShareCard.h"
#include "platform/ui/Group.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "view/AdvertisingContainer.h"
#include "view/ApplicationView.h"
#include "view/popup/LeaderboardList.h"
#include "view/popup/SaveNotice.h"
#include "view/popup/ShareCardView.h"

namespace vellodrim {

// What the runtime hands the application: where things are, what the machine is like, and
// the services only the platform can give.
struct ApplicationEnvironment {
    std::filesystem::path assetFolder;
    // The user's data folder: the save and the settings file live here. Empty when the system
    // gives none: the game then plays without saving and tells the player so.
    std::filesystem::path dataFolder;
    // The display's dots per inch.
    double screenDpi = ApplicationView::REFERENCE_DPI;
    // The runtime scales the 480 x 800 stage to its window with bars (the desktop's does), so
    // every screen already fills the window whatever the display's density.
    bool stageLetterboxed = false;
    // The system's language: a two-letter code, or a longer one with a region part.
    std::string languageCode = "en";
    std::shared_ptr<platform::services::IAudio> audio;
    std::shared_ptr<platform::services::IUrlOpener> urlOpener;
    // The gateway's services, made when the application is complete.
    std::function<GatewayServices()> gatewayServices;
    platform::UserSettings userSettings;
    // Closes the application.
    std::function<void()> exit;
    // The desktop's stand-ins for the phone's advertising, leaderboard and share screens; the
    // application draws each one it is given.
    std::shared_ptr<platform::services::HouseAdPlugin> houseAds;
    std::shared_ptr<platform::services::LocalLeaderboard> leaderboard;
    std::shared_ptr<platform::services::ShareCard> shareCard;
};

// The application. It names the screen states (ScreenState's names), owns the event map for the
// whole run and its one view, and, once complete, marks the model as the mobile application,
// installs and starts the platform gateway, sets the frame rate and turns the trips to the
// background and back into events.
class MobileGame : public platform::ui::Group {
  public:
    static constexpr const char* STATE_START_GAME = ScreenState::STATE_START_GAME;
    static constexpr const char* STATE_CREATE_PERSONAGE = ScreenState::STATE_CREATE_PERSONAGE;
    static constexpr const char* STATE_LEVEL_MAP = ScreenState::STATE_LEVEL_MAP;
    static constexpr const char* STATE_LEVEL_PLAY = ScreenState::STATE_LEVEL_PLAY;
    static constexpr const char* STATE_FINISH_LEVEL = ScreenState::STATE_FINISH_LEVEL;
    static constexpr const char* STATE_CHARACTER = ScreenState::STATE_CHARACTER;

    // The caller lays the application on the stage's content, then calls creationComplete().
    MobileGame(platform::ui::Stage& stage, ApplicationEnvironment environment);
    ~MobileGame() override;

    std::unique_ptr<MobileEventMap> mainEventMap;
    std::shared_ptr<MainModel> mainModel;

    ApplicationView& applicationView() { return *view_; }
    // The services' screens; null when the environment gave no such service.
    AdvertisingContainer* advertisingContainer() const { return advertising_.get(); }
    LeaderboardList* leaderboardList() const { return leaderboardList_.get(); }
    ShareCardView* shareCardView() const { return shareCardView_.get(); }
    SaveNotice& saveNotice() { return *saveNotice_; }
    platform::ui::PopUpManager& popUps() { return popUps_; }
    platform::ui::Stage& stage() { return stage_; }
    bool complete() const { return complete_; }

    // The view and the application are complete: the view chooses its language and starts
    // listening for BACK, then the application installs the gateway and the frame rate.
    void creationComplete();

  private:
    void loadTexts();
    void applicationCompleteHandler();
    void stage_activateHandler();
    void stage_deactivateHandler();

    platform::ui::Stage& stage_;
    ApplicationEnvironment environment_;
    platform::ui::PopUpManager popUps_;
    std::shared_ptr<ApplicationView> view_;
    std::shared_ptr<AdvertisingContainer> advertising_;
    std::shared_ptr<LeaderboardList> leaderboardList_;
    std::shared_ptr<ShareCardView> shareCardView_;
    std::shared_ptr<SaveNotice> saveNotice_;
    platform::ConnectionSet gameInjection_;
    platform::ConnectionSet viewInjection_;
    platform::ConnectionSet connections_;
    bool complete_ = false;
};

}  // namespace vellodrim
