#include "MobileGame.h"

#include "events/MainManagerEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "gateway/AndroidGateway.h"
#include "model/Const.h"
#include "platform/core/ProblemLog.h"
#include "platform/core/Scheduler.h"
#include "platform/eventmap/InstanceCache.h"
#include "platform/ui/ResourceManager.h"

namespace vellodrim {

MobileGame::MobileGame(platform::ui::Stage& stage, ApplicationEnvironment environment)
    : stage_(stage), environment_(std::move(environment)), popUps_(stage) {
    setName("mobileGame");
    setPercentSize(100, 100);
    loadTexts();

    // The map and the services it hands to the managers come first, so every object made from
    // here on finds the one model in place.
    auto& cache = platform::eventmap::InstanceCache::shared();
    if (environment_.audio) {
        cache.provide<platform::services::IAudio>(environment_.audio);
    }
    if (environment_.urlOpener) {
        cache.provide<platform::services::IUrlOpener>(environment_.urlOpener);
    }
    mainEventMap = std::make_unique<MobileEventMap>(cache);
    mainEventMap->listenOn(*this);
    mainEventMap->listenOn(stage_.popUpLayer());
    gameInjection_ = mainEventMap->inject(*this);
    if (!mainModel) {
        mainModel = MainModel::instance();
    }
    mainModel->saveSharedData()->setDataFolder(environment_.dataFolder);

    // The one view, on the start page from the first frame.
    view_ = std::make_shared<ApplicationView>();
    view_->exitHandler = environment_.exit;
    // On a letterboxed stage the zoom rule sees the stage's own density: shrinking the battle
    // by the display's would shrink it a second time, inside a stage already fitted to the
    // window.
    ApplicationView::setScreenDpi(environment_.stageLetterboxed ? ApplicationView::REFERENCE_DPI
                                                                : environment_.screenDpi);
    viewInjection_ = mainEventMap->inject(*view_);
    addChild(view_);
    // The services' screens lie over every screen; their cards and lists are modal pop-ups.
    if (environment_.houseAds) {
        advertising_ = std::make_shared<AdvertisingContainer>(environment_.houseAds, popUps_);
        addChild(advertising_);
    }
    if (environment_.leaderboard) {
        leaderboardList_ = std::make_shared<LeaderboardList>(environment_.leaderboard, popUps_);
    }
    if (environment_.shareCard) {
        shareCardView_ = std::make_shared<ShareCardView>(environment_.shareCard, popUps_);
    }

    // Made before the start-up, which may already have something to tell about the save.
    saveNotice_ = std::make_shared<SaveNotice>(mainModel, popUps_);

    platform::Event start(MainEventMap::APPLICATION_START);
    dispatchEvent(start);
}

MobileGame::~MobileGame() {
    // The view and the services' screens go while the pop-up manager they used still exists.
    removeAllChildren();
    view_.reset();
    advertising_.reset();
    if (leaderboardList_) {
        leaderboardList_->close();
        leaderboardList_.reset();
    }
    if (shareCardView_) {
        shareCardView_->close();
        shareCardView_.reset();
    }
    saveNotice_->close();
    saveNotice_.reset();
}

void MobileGame::loadTexts() {
    auto& texts = platform::ui::ResourceManager::current();
    const auto folder = (environment_.assetFolder / "locale").string();
    for (const char* locale : {ApplicationView::ENGLISH_LOCALE, ApplicationView::RUSSIAN_LOCALE}) {
        // Unread, its texts would show as raw keys: the log says which file and why.
        if (const auto error = texts.loadBundle(folder, locale); !error.empty()) {
            platform::ProblemLog::write("Texts " + error);
        }
    }
}

void MobileGame::creationComplete() {
    if (complete_) {
        return;
    }
    complete_ = true;
    view_->creationComplete(stage_, popUps_, environment_.languageCode);
    applicationCompleteHandler();
}

void MobileGame::applicationCompleteHandler() {
    mainModel->mobileGame = true;

    auto gateway = std::make_shared<AndroidGateway>(
        environment_.gatewayServices ? environment_.gatewayServices() : GatewayServices{},
        environment_.userSettings);
    ANEGatewayClass::setGatewayClass(gateway);
    gateway->init();

    platform::Scheduler::current().setFrameRate(Const::FPS);

    connections_ += stage_.addEventListener(platform::ui::Stage::ACTIVATE,
                                            [this](platform::Event&) { stage_activateHandler(); });
    connections_ += stage_.addEventListener(
        platform::ui::Stage::DEACTIVATE, [this](platform::Event&) { stage_deactivateHandler(); });
}

void MobileGame::stage_activateHandler() {
    view_->activateHandler();
    MainManagerEvent event(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION);
    dispatchEvent(event);
}

void MobileGame::stage_deactivateHandler() {
    view_->deactivateHandler();
    MainManagerEvent event(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);
    dispatchEvent(event);
}

}  // namespace vellodrim
