/*
 * Lays the start page out at fixed positions and turns its clicks into events or calls to
 * functions lent from outside. The model's save flag flows into enabledContinueGame, which both
 * enables the continue button and decides whether play asks before starting anew. Replacing the
 * model rewires that flow and the sound switches. The language list is filled separately through
 * setLocales, which also places it, since its width depends on its content.
 */
#include "view/StartGame.h"

#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TouchEvent.h"
#include "view/LocaleItemRenderer.h"
#include "view/popup/ConfirmCleareSaveData.h"
#include "view/skin/GameLogoSkin.h"
#include "view/skin/buttons/AndroidButtonSkin.h"
#include "view/skin/buttons/BitmapButtonSkin.h"
#include "view/skin/buttons/ButtonSkin.h"
#include "view/skin/buttons/CorvaneButtonSkin.h"
#include "view/skin/buttons/PlayButtonSkin.h"

namespace vellodrim {

namespace {
// The width that horizontal positions are worked out from. ScreenParts::STAGE_WIDTH holds the same
// number separately, so a change there does not reach this page.
constexpr float WIDTH = 480;
constexpr float TEXT_BUTTON_WIDTH = 280;
constexpr float TEXT_BUTTON_HEIGHT = 62;
constexpr float PLAY_SIZE = 136;
constexpr float ICON_SIZE = 64;
constexpr float PROMO_SIZE = 88;
constexpr float SWITCH_ROW_Y = 640;
constexpr float PROMO_ROW_Y = 700;
}  // namespace

StartGame::StartGame() {
    setPercentSize(100, 100);
    auto& background = add<platform::ui::BitmapImage>("images/ui/start_page_background");
    background.setPercentSize(100, 100);

    logo_ = std::make_shared<platform::ui::SkinnableComponent>();
    logo_->setName("gameLogo");
    logo_->setSkin(std::make_shared<GameLogoSkin>());
    logo_->icon = "images/ui/logo";
    logo_->setInputEnabled(false);
    logo_->setSize(400, 220);
    logo_->move((WIDTH - 400) / 2, 24);
    addChild(logo_);

    auto play = std::make_shared<platform::ui::Button>();
    play->setName("playButton");
    play->setSkin(std::make_shared<PlayButtonSkin>());
    play->setSize(PLAY_SIZE, PLAY_SIZE);
    play->move((WIDTH - PLAY_SIZE) / 2, 250);
    addChild(play);
    connections_ += play->addEventListener(platform::ui::TouchEvent::CLICK,
                                           [this](platform::Event&) { playButton_clickHandler(); });

    // The three text buttons start 72 apart: 62 of height and a gap of 10. Changing
    // TEXT_BUTTON_HEIGHT means changing the y values 402, 474 and 546 too.
    continueButton_ = textButton("continueButton", "startGame.continue", 402);
    connections_ += continueButton_->addEventListener(
        platform::ui::TouchEvent::CLICK,
        [this](platform::Event&) { continueButton_clickHandler(); });
    // Must come after continueButton_ is made, because the callback dereferences it.
    connections_ += enabledContinueGame.bind(
        [this](const bool& enabled) { continueButton_->enabled = enabled; });

    auto moreGames = textButton("moreGamesButton", "startGame.moreGames", 474);
    connections_ +=
        moreGames->addEventListener(platform::ui::TouchEvent::CLICK,
                                    [this](platform::Event&) { moreGamesButton_clickHandler(); });
    auto exit = textButton("exitButton", "startGame.exit", 546);
    connections_ += exit->addEventListener(platform::ui::TouchEvent::CLICK,
                                           [this](platform::Event&) { exitButton_clickHandler(); });

    // The bottom: switches and flags, then the maker's two promotional buttons beside share.
    auto& sound = addChild(toggles_.soundToggle());
    sound.move(28, SWITCH_ROW_Y);
    auto& music = addChild(toggles_.musicToggle());
    // Relies on ICON_SIZE matching GameSoundToggles::SIZE, which sets the switch's real width: 28
    // + 64 + 12 puts music at x 104, 12 past the sound switch.
    music.move(28 + ICON_SIZE + 12, SWITCH_ROW_Y);

    localeList_ = std::make_shared<platform::ui::DataList<LocaleItem>>();
    localeList_->setName("localeList");
    auto layout = std::make_unique<platform::ui::HorizontalLayout>();
    layout->setGap(8);
    localeList_->setLayout(std::move(layout));
    localeList_->setItemRenderer([] { return std::make_shared<LocaleItemRenderer>(); });
    addChild(localeList_);
    connections_ += localeList_->addEventListener(platform::ui::IndexChangeEvent::CHANGE,
                                                  [this](platform::Event&) {
                                                      // Tested at each change, so the handler may be lent
                                                      // after construction, replaced or left empty.
                                                      if (changeLangListHandler) {
                                                          changeLangListHandler();
                                                      }
                                                  });

    // The same margin of 28 as the sound switch has on the left, giving x 388.
    auto share = pictureButton("shareButton", "images/ui/share_button", WIDTH - 28 - ICON_SIZE,
                               SWITCH_ROW_Y, ICON_SIZE);
    connections_ += share->addEventListener(
        platform::ui::TouchEvent::CLICK, [this](platform::Event&) { shareButton_clickHandler(); });

    auto corvane = std::make_shared<platform::ui::Button>();
    corvane->setName("promoButton1");
    corvane->setSkin(std::make_shared<CorvaneButtonSkin>());
    corvane->setSize(PROMO_SIZE, PROMO_SIZE);
    // The pair sits around the middle line with 16 on either side: this one covers x 136 to 224,
    // the other starts at 256.
    corvane->move(WIDTH / 2 - PROMO_SIZE - 16, PROMO_ROW_Y);
    addChild(corvane);
    auto android = std::make_shared<platform::ui::Button>();
    android->setName("promoButton2");
    android->setSkin(std::make_shared<AndroidButtonSkin>());
    android->setSize(PROMO_SIZE, PROMO_SIZE);
    android->move(WIDTH / 2 + 16, PROMO_ROW_Y);
    addChild(android);
    for (auto* promo : {corvane.get(), android.get()}) {
        connections_ +=
            promo->addEventListener(platform::ui::TouchEvent::CLICK,
                                    [this](platform::Event&) { promoButton_clickHandler(); });
    }

    // Bound last, when the continue button and the switches that a model change touches already
    // exist.
    connections_ += mainModel.bind([this](const std::shared_ptr<MainModel>& model) {
        // Drops the previous model's binding first; otherwise its haveSave could still overwrite
        // the flag after a new model has taken over.
        modelConnections_.clear();
        toggles_.setModel(model);
        if (model) {
            modelConnections_ +=
                model->haveSave.bind([this](const bool& have) { enabledContinueGame = have; });
        } else {
            // With no model nothing is left to update the flag, so a value from the previous one
            // has to be reset here.
            enabledContinueGame = false;
        }
    });
}

StartGame::~StartGame() = default;

// Centres the button at x 100 and adds it to the page. The localised text is stored in texts_ so
// that it lives on after this call and stays tied to the label.
std::shared_ptr<platform::ui::Button> StartGame::textButton(const char* name, const char* key,
                                                            float y) {
    auto button = std::make_shared<platform::ui::Button>();
    button->setName(name);
    button->setSkin(std::make_shared<ButtonSkin>());
    button->setSize(TEXT_BUTTON_WIDTH, TEXT_BUTTON_HEIGHT);
    button->move((WIDTH - TEXT_BUTTON_WIDTH) / 2, y);
    addChild(button);
    texts_.push_back(std::make_unique<platform::ui::LocalizedText>(button->label, key));
    return button;
}

// Unlike textButton, takes its own x and size and has no localised text; the picture goes to the
// skin through icon.
std::shared_ptr<platform::ui::Button> StartGame::pictureButton(const char* name,
                                                               const char* picture, float x,
                                                               float y, float size) {
    auto button = std::make_shared<platform::ui::Button>();
    button->setName(name);
    button->setSkin(std::make_shared<BitmapButtonSkin>());
    button->icon = picture;
    button->setSize(size, size);
    button->move(x, y);
    addChild(button);
    return button;
}

// The list's data provider is the only place the page keeps the locales.
std::shared_ptr<platform::ArrayCollection<LocaleItem>> StartGame::locales() const {
    return localeList_->dataProvider();
}

void StartGame::setLocales(std::shared_ptr<platform::ArrayCollection<LocaleItem>> locales) {
    localeList_->setDataProvider(std::move(locales));
    // Centred between the switches and share.
    localeList_->validate();
    // The size is read only after validate, so that it reflects the new items. A list 100 wide and
    // 40 high would land at x 190, y 652, level with the middle of the switches.
    localeList_->move((WIDTH - localeList_->width()) / 2,
                      SWITCH_ROW_Y + (ICON_SIZE - localeList_->height()) / 2);
}

// No model counts as not mobile, so exit and share then do nothing and more games leads to the RPG
// target.
bool StartGame::mobileGame() const {
    return mainModel() && mainModel()->mobileGame();
}

// Without a save the new game starts at once. With one, the start waits for confirmYes, and a page
// that is not on a stage does nothing, as the dialog needs the stage's pop-up manager.
void StartGame::playButton_clickHandler() {
    if (!enabledContinueGame()) {
        MainManagerEvent event(MainManagerEvent::START_NEW_GAME);
        dispatchEvent(event);
        return;
    }
    if (!stage()) {
        return;
    }
    auto confirm = std::make_shared<ConfirmCleareSaveData>();
    // The callback holds a plain pointer to this page, so the page must still exist when the
    // player answers.
    confirm->confirmYes = [this] { confirmYes(); };
    confirm->open(stage()->popUpManager(), *this);
}

void StartGame::confirmYes() {
    MainManagerEvent event(MainManagerEvent::START_NEW_GAME);
    dispatchEvent(event);
}

// Sends the load request before the map request, so the map is asked for after the saved progress.
// There is no check for a save here; code calling this directly should look at enabledContinueGame
// first.
void StartGame::continueButton_clickHandler() {
    MainManagerEvent load(MainManagerEvent::LOAD_PROGRESS);
    dispatchEvent(load);
    MainManagerEvent map(MainManagerEvent::GO_TO_LEVEL_MAP);
    dispatchEvent(map);
}

void StartGame::moreGamesButton_clickHandler() {
    dispatchNavigation(mobileGame() ? NavigateToURL::NAVIGATE_TO_ANDROID_MARKET
                                    : NavigateToURL::NAVIGATE_TO_RPG);
}

// Needs both a mobile game and a lent function; otherwise the click has no effect.
void StartGame::exitButton_clickHandler() {
    if (mobileGame() && exitFunction) {
        exitFunction();
    }
}

void StartGame::shareButton_clickHandler() {
    if (mobileGame() && shareFunction) {
        shareFunction();
    }
}

// Goes to the market whatever the platform, unlike more games, and is the same for both
// promotional buttons.
void StartGame::promoButton_clickHandler() {
    dispatchNavigation(NavigateToURL::NAVIGATE_TO_ANDROID_MARKET);
}

// The event lives only for this call, so a listener must not keep a reference to it.
void StartGame::dispatchNavigation(const char* type) {
    NavigateToURL event(type);
    dispatchEvent(event);
}

}  // namespace vellodrim
