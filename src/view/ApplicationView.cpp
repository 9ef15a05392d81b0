/*
 * Creates all the screens up front, gives them the shared model and switches between them through
 * states_. A change of applicationState goes to enterState(); the entry actions then open the
 * screen and set the banner, while includeIn decides which screens belong to the state.
 * creationComplete() supplies the pop-up manager and the stage, so the pause window and the BACK
 * key work only after it has run. Advertising, sharing and activation are passed to the gateway,
 * and leaving the application to exitHandler.
 */
#include "view/ApplicationView.h"

#include <algorithm>

#include "gateway/ANEGatewayClass.h"
#include "model/ScreenState.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/ResourceManager.h"
#include "view/PauseWindow.h"

namespace vellodrim {

// Shared by all views; until the runtime reports a value, the reference figure gives a zoom of
// exactly 1.
double ApplicationView::screenDpi_ = REFERENCE_DPI;

ApplicationView::ApplicationView() {
    setName("applicationView");
    setPercentSize(100, 100);

    startGame = std::make_shared<StartGame>();
    createPersonage = std::make_shared<CreatePersonage>();
    levelMap = std::make_shared<LevelMap>();
    gameArea = std::make_shared<GameArea>();
    levelFinish = std::make_shared<LevelFinish>();
    character = std::make_shared<Character>();
    startGame->setName("startGame");
    createPersonage->setName("createPersonage");
    levelMap->setName("levelMap");
    gameArea->setName("gameArea");
    levelFinish->setName("levelFinish");
    character->setName("character");
    // Every screen holds the one model from its creation on.
    mainModel = MainModel::instance();
    startGame->mainModel = mainModel;
    createPersonage->mainModel = mainModel;
    levelMap->mainModel = mainModel;
    gameArea->mainModel = mainModel;
    levelFinish->mainModel = mainModel;
    character->mainModel = mainModel;
    addChild(startGame);
    addChild(createPersonage);
    addChild(levelMap);
    addChild(gameArea);
    addChild(levelFinish);
    addChild(character);

    locales = std::make_shared<platform::ArrayCollection<LocaleItem>>(std::vector<LocaleItem>{
        {ENGLISH_LOCALE, "images/ui/flag_en"},
        {RUSSIAN_LOCALE, "images/ui/flag_ru"},
    });

    // What the view lends its screens.
    startGame->shareFunction = [this] { share(); };
    startGame->exitFunction = [this] { exit(); };
    startGame->setLocales(locales);
    startGame->changeLangListHandler = [this] { changeLangListHandler(); };
    levelFinish->shareFunction = [this] { share(); };

    // The view is created on the start page; nothing is entered at creation.
    states_.add(ScreenState::STATE_START_GAME).onEnter([this] { hideAd(); });
    states_.add(ScreenState::STATE_CREATE_PERSONAGE).onEnter([this] {
        createPersonage->open();
        hideAd();
    });
    states_.add(ScreenState::STATE_LEVEL_MAP).onEnter([this] {
        levelMap->open();
        showAd();
    });
    states_.add(ScreenState::STATE_LEVEL_PLAY).onEnter([this] {
        gameArea->open();
        showAd();
    });
    states_.add(ScreenState::STATE_FINISH_LEVEL).onEnter([this] {
        levelFinish->loadLevel();
        showAd();
    });
    states_.add(ScreenState::STATE_CHARACTER).onEnter([this] {
        character->open();
        showAd();
    });
    states_.includeIn(*startGame, {ScreenState::STATE_START_GAME});
    states_.includeIn(*createPersonage, {ScreenState::STATE_CREATE_PERSONAGE});
    states_.includeIn(*levelMap, {ScreenState::STATE_LEVEL_MAP});
    // The game area stays included under the finish screen, which was added after it and so lies
    // above it. Its open() runs only on entering the play state, so going on to the finish does
    // not open it again.
    states_.includeIn(*gameArea, {ScreenState::STATE_LEVEL_PLAY, ScreenState::STATE_FINISH_LEVEL});
    states_.includeIn(*levelFinish, {ScreenState::STATE_FINISH_LEVEL});
    states_.includeIn(*character, {ScreenState::STATE_CHARACTER});

    // Connected last, when every state has its entry action and its screens, so that a change of
    // state finds them all in place.
    connections_ += applicationState.onChange(
        [this](const std::string&, const std::string& name) { enterState(name); });
    connections_ +=
        isPause.onChange([this](const bool&, const bool& pause) { isPauseChanged(pause); });
}

// The pause window belongs to the pop-up manager and not to this view's children, so it is taken
// down here. popUps_ is null if creationComplete() never ran; otherwise the manager must still
// exist at this point.
ApplicationView::~ApplicationView() {
    if (popUps_) {
        PauseWindow::hidePauseWindow(*popUps_);
    }
}

void ApplicationView::enterState(const std::string& name) {
    // While the managers have chosen no state yet the view stays on the start page.
    states_.setCurrentState(name.empty() ? std::string(ScreenState::STATE_START_GAME) : name);
}

double ApplicationView::getZoomDpi() {
    return getZoomDpi(screenDpi_);
}

// The zoom never falls below 1: 163 dots per inch would give 0.5 and becomes 1, while 652 gives 2.
// That also keeps the divisor of antiZoomDpi away from zero.
double ApplicationView::getZoomDpi(double screenDpi) {
    return std::max(1.0, screenDpi / REFERENCE_DPI);
}

void ApplicationView::creationComplete(platform::ui::Stage& stage,
                                       platform::ui::PopUpManager& popUps,
                                       const std::string& systemLanguageCode) {
    // Until this is set, isPauseChanged() ignores every change; the check at the end of this
    // method makes up for a pause that began earlier.
    popUps_ = &popUps;

    // The first locale whose code starts with the system's language code, compared whole (a
    // code with a region part matches none), else English.
    const auto matching = [this](const std::string& language) -> const LocaleItem* {
        for (const auto& locale : *locales) {
            if (locale.code.substr(0, 2) == language) {
                return &locale;
            }
        }
        return nullptr;
    };
    // With the two locales listed, "ru" picks ru_RU, while "fr" and "ru-RU" match nothing and end
    // up with en_US. The dereference below relies on the list keeping a locale that starts with
    // "en".
    const LocaleItem* chosen = matching(systemLanguageCode);
    if (!chosen) {
        chosen = matching("en");
    }
    applyLocale(*chosen);

    connections_ += stage.onKeyDown(
        [this](platform::ui::KeyboardEvent& event) { stage_keyDownHandler(event); });

    // The zoom is computed once, here, so setScreenDpi() has to be called earlier to have any
    // effect on it. antiZoomDpi reads the value just stored and must follow it.
    zoomDpi = getZoomDpi();
    antiZoomDpi = 1.0 / zoomDpi();

    if (isPause()) {
        isPauseChanged(true);
    }
}

// Used both for the system's language and for a choice from the list. Setting the index also makes
// the start page's list show a language that was picked automatically. The chain gets this one
// code, with no second locale behind it.
void ApplicationView::applyLocale(const LocaleItem& locale) {
    localeCode_ = locale.code;
    platform::ui::ResourceManager::current().setLocaleChain({locale.code});
    startGame->setSelectedLocaleIndex(static_cast<int>(locales->getItemIndex(locale)));
}

void ApplicationView::changeLangListHandler() {
    const int index = startGame->selectedLocaleIndex();
    // An index outside the list, negative ones included, leaves the language as it was.
    if (index >= 0 && static_cast<std::size_t>(index) < locales->length()) {
        applyLocale(locales->getItemAt(static_cast<std::size_t>(index)));
    }
}

void ApplicationView::stage_keyDownHandler(platform::ui::KeyboardEvent& event) {
    if (event.keyCode() != platform::ui::KeyCode::BACK) {
        return;
    }
    backKeyRoute();
    // Consumed in every state: BACK never closes the application.
    event.markHandled();
}

void ApplicationView::backKeyRoute() {
    // This refers to the view's current state, which a handler may change by leaving its screen.
    // The else-if chain tests nothing more once a handler has run, so one press cannot be routed
    // twice. On the start page no branch matches and BACK has no effect.
    const std::string& state = currentState();
    if (state == ScreenState::STATE_CREATE_PERSONAGE) {
        createPersonage->backToMainMenu();
    } else if (state == ScreenState::STATE_LEVEL_MAP) {
        levelMap->backToMainMenu();
    } else if (state == ScreenState::STATE_LEVEL_PLAY) {
        gameArea->backButton_clickHandler();
    } else if (state == ScreenState::STATE_FINISH_LEVEL) {
        levelFinish->levelMenu_clickHandler();
    } else if (state == ScreenState::STATE_CHARACTER) {
        character->mapClickHandler();
    }
}

void ApplicationView::isPauseChanged(bool pause) {
    if (!popUps_) {
        return;  // shown once the view is complete
    }
    if (pause) {
        PauseWindow::showPauseWindow(*popUps_);
    } else {
        PauseWindow::hidePauseWindow(*popUps_);
    }
}

// Called on entering a state, whether or not a gateway is installed; without one the banner
// request is dropped.
void ApplicationView::showAd() {
    if (ANEGatewayClass::isInstalled()) {
        ANEGatewayClass::gatewayClass().showAd(false);
    }
}

void ApplicationView::hideAd() {
    if (ANEGatewayClass::isInstalled()) {
        ANEGatewayClass::gatewayClass().hideAd();
    }
}

void ApplicationView::share() {
    ANEGatewayClass::gatewayClass().share();
}

void ApplicationView::exit() {
    // Calling an empty std::function throws, so with no handler set the request to leave does
    // nothing.
    if (exitHandler) {
        exitHandler();
    }
}

// The runtime's notice is dropped when no gateway is installed, as it is in deactivateHandler().
void ApplicationView::activateHandler() {
    if (ANEGatewayClass::isInstalled()) {
        ANEGatewayClass::gatewayClass().activateActivityHandler();
    }
}

void ApplicationView::deactivateHandler() {
    if (ANEGatewayClass::isInstalled()) {
        ANEGatewayClass::gatewayClass().deactivateActivityHandler();
    }
}

}  // namespace vellodrim
