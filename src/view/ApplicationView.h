#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/MainModel.h"
#include "platform/core/ObservableCollection.h"
#include "platform/ui/Group.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "platform/ui/ViewStates.h"
#include "view/Character.h"
#include "view/CreatePersonage.h"
#include "view/GameArea.h"
#include "view/LevelFinish.h"
#include "view/LevelMap.h"
#include "view/LocaleItem.h"
#include "view/StartGame.h"

namespace vellodrim {

// The application's one view. It holds every screen for the whole run and shows the one of the
// current screen state, which follows the model's baseApplicationCurrentState; opens a screen
// and shows or hides the banner on entering its state; routes the BACK key by state and always
// consumes it; shows the pause window while the model's isPause is true; and chooses the
// language.
class ApplicationView : public platform::ui::Group {
  public:
    static constexpr const char* ENGLISH_LOCALE = "en_US";
    static constexpr const char* RUSSIAN_LOCALE = "ru_RU";
    static constexpr double REFERENCE_DPI = 326;

    ApplicationView();
    ~ApplicationView() override;

    std::shared_ptr<StartGame> startGame;
    std::shared_ptr<CreatePersonage> createPersonage;
    std::shared_ptr<LevelMap> levelMap;
    std::shared_ptr<GameArea> gameArea;
    std::shared_ptr<LevelFinish> levelFinish;
    std::shared_ptr<Character> character;

    std::shared_ptr<MainModel> mainModel;
    std::shared_ptr<platform::ArrayCollection<LocaleItem>> locales;
    platform::Property<double> zoomDpi{this, "zoomDpi", 1.0};
    platform::Property<double> antiZoomDpi{this, "antiZoomDpi", 1.0};

    // Bound to the model: the state name the managers chose (empty until they choose one, and
    // the view stays on the start page meanwhile), and the pause flag.
    platform::Property<std::string> applicationState{this, "applicationState"};
    platform::Property<bool> isPause{this, "isPause", false};

    const std::string& currentState() const { return states_.currentState(); }

    // The larger of 1 and the screen's dots per inch over 326.
    static double getZoomDpi();
    static double getZoomDpi(double screenDpi);
    // The screen's dots per inch as the runtime reports it.
    static void setScreenDpi(double dpi) { screenDpi_ = dpi; }

    // The view is on the stage and complete: chooses the language for the system's language
    // code, listens for the BACK key and computes the zoom.
    void creationComplete(platform::ui::Stage& stage, platform::ui::PopUpManager& popUps,
                          const std::string& systemLanguageCode);

    void showAd();
    void hideAd();
    void share();
    void exit();
    // Applies the locale selected in the start page's list.
    void changeLangListHandler();
    // The runtime's foreground and background notifications, passed to the gateway.
    void activateHandler();
    void deactivateHandler();

    // What exit() does: the runtime closes the application.
    std::function<void()> exitHandler;

    // The locale the texts are in now.
    const std::string& localeCode() const { return localeCode_; }

  private:
    void enterState(const std::string& name);
    void applyLocale(const LocaleItem& locale);
    void stage_keyDownHandler(platform::ui::KeyboardEvent& event);
    void backKeyRoute();
    void isPauseChanged(bool pause);

    platform::ui::ViewStates states_{*this};
    platform::ui::PopUpManager* popUps_ = nullptr;
    std::string localeCode_;
    platform::ConnectionSet connections_;
    static double screenDpi_;
};

}  // namespace vellodrim
