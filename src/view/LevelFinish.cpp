#include "view/LevelFinish.h"

#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "gateway/ANEGatewayClass.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/LevelData.h"
#include "model/entity/rpg/Personage.h"
#include "platform/ui/Binding.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/TouchEvent.h"
#include "view/ScreenParts.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/AndroidButtonSkin.h"
#include "view/skin/buttons/BitmapButtonSkin.h"
#include "view/skin/buttons/QuillfenAdButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
// The panel fills the screen below the banner strip, so no part of the battle shows beside it
// but a thin dimmed rim.
constexpr float PANEL_X = 12;
constexpr float PANEL_Y = ScreenParts::BANNER_HEIGHT + 9;
constexpr float PANEL_WIDTH = ScreenParts::STAGE_WIDTH - 2 * PANEL_X;
constexpr float PANEL_HEIGHT = ScreenParts::STAGE_HEIGHT - PANEL_Y - 10;
constexpr float STAR_SIZE = 62;
// The five ways on share the panel's width; each caption keeps to its own slot.
constexpr float SLOT = 90;
constexpr float FIRST_SLOT_CENTRE = (PANEL_WIDTH - 4 * SLOT) / 2;
constexpr double FADE_MS = 400;
constexpr float LEVEL_UP_CAPTION_WIDTH = 140;

std::shared_ptr<ui::BitmapImage> picture(ui::Component& parent, const char* source, float x,
                                         float y, float w, float h) {
    auto image = std::make_shared<ui::BitmapImage>(source);
    image->setScaleMode(ui::BitmapImage::ScaleMode::Letterbox);
    image->setSize(w, h);
    image->move(x, y);
    image->setInputEnabled(false);
    parent.addChild(image);
    return image;
}
}  // namespace

LevelFinish::LevelFinish() {
    setPercentSize(100, 100);

    // The battle beneath stays faintly in sight but takes no touch while the result shows.
    auto& dim = add<ui::FilledRect>(ui::Color::rgb(0x05070d, 205));
    dim.setSize(ScreenParts::STAGE_WIDTH, ScreenParts::STAGE_HEIGHT);

    panel_ = std::static_pointer_cast<ui::Group>(
        ScreenParts::panel(*this, PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT, true)
            .shared_from_this());
    auto& panel = *panel_;

    resultLabel_ = ScreenParts::title(panel, 0, 24, PANEL_WIDTH, 36);
    resultLabel_->setName("levelFinishResult");
    resultText_ = std::make_unique<ui::LocalizedText>(resultLabel_->text, "levelFinish.lose");
    resultImage_ = picture(panel, LOSE, (PANEL_WIDTH - 175) / 2, 78, 175, 140);
    levelUpImage_ = picture(panel, LEVEL_UP, PANEL_WIDTH - 140, 72, 120, 96);
    levelUpImage_->setName("levelFinishLevelUp");
    levelUpImage_->setVisible(false);
    // The mark says what it means beneath it.
    levelUpLabel_ = ScreenParts::title(panel, PANEL_WIDTH - 80 - LEVEL_UP_CAPTION_WIDTH / 2, 170,
                                       LEVEL_UP_CAPTION_WIDTH, 17);
    levelUpLabel_->setName("levelFinishLevelUpCaption");
    levelUpLabel_->setVisible(false);
    texts_.push_back(
        std::make_unique<ui::LocalizedText>(levelUpLabel_->text, "levelFinish.levelUp"));
    menuText::fitTogether({levelUpLabel_.get()}, 17, connections_);
    for (int n = 0; n < 3; ++n) {
        const float x = (PANEL_WIDTH - 3 * STAR_SIZE - 2 * 10) / 2 + n * (STAR_SIZE + 10);
        stars_[n] = picture(panel, STAR_DISABLE, x, 234 - (n == 1 ? 8 : 0), STAR_SIZE, STAR_SIZE);
    }

    levelLabel_ = ScreenParts::caption(panel, 0, 310, PANEL_WIDTH, 20);
    // The battle's score over the total, one label of two lines.
    scoreLabel_ = ScreenParts::caption(panel, 0, 340, PANEL_WIDTH, 18);
    scoreLabel_->setName("levelFinishScore");
    menuText::body(*scoreLabel_, 18);
    const auto game = [this] { return mainModel() ? mainModel()->currentGame() : nullptr; };
    levelText_ = std::make_unique<ui::LocalizedText>(
        [this](const std::string& pattern) {
            levelLabel_->text = menuText::fill(pattern, currentLevelId());
        },
        "levelFinish.level");
    const auto showScores = [this, game] {
        const auto g = game();
        scoreLabel_->text = menuText::fill(scorePattern_, g ? g->playScore() : 0) + "\n" +
                            menuText::fill(totalPattern_, g ? g->score() : 0);
    };
    scoreText_ = std::make_unique<ui::LocalizedText>(
        [this, showScores](const std::string& pattern) {
            scorePattern_ = pattern;
            showScores();
        },
        "levelFinish.score");
    totalText_ = std::make_unique<ui::LocalizedText>(
        [this, showScores](const std::string& pattern) {
            totalPattern_ = pattern;
            showScores();
        },
        "levelFinish.total");

    // The ways on.
    constexpr float ROW_Y = 462;
    const auto wayOn = [&](const char* name, const char* icon, const char* key, int slot) {
        return ScreenParts::iconButton(panel, name, icon, key, FIRST_SLOT_CENTRE + slot * SLOT,
                                       texts_, connections_, ROW_Y, ScreenParts::ICON_BUTTON_SIZE,
                                       SLOT - 4);
    };
    levelMenuBtn =
        wayOn("levelFinishMenuBtn", "images/ui/back_to_level_menu", "levelFinish.menu", 0);
    replayBtn = wayOn("levelFinishReplayBtn", "images/ui/replay_level", "levelFinish.replay", 1);
    nextLevelBtn = wayOn("levelFinishNextBtn", "images/ui/play_next_level", "levelFinish.next", 2);
    characterBtn =
        wayOn("levelFinishCharacterBtn", "images/ui/character_icon", "levelFinish.character", 3);
    shareBtn = wayOn("levelFinishShareBtn", "images/ui/share_button", "levelFinish.share", 4);
    ScreenParts::evenCaptions({levelMenuBtn.get(), replayBtn.get(), nextLevelBtn.get(),
                               characterBtn.get(), shareBtn.get()},
                              connections_);

    // The maker's pages: the store's phone, the store badge and the maker's quill.
    const auto promo = [&panel](const char* name, std::shared_ptr<ui::Skin> skin, float x, float y,
                                float w, float h) {
        auto button = std::make_shared<ui::Button>();
        button->setName(name);
        button->setSkin(std::move(skin));
        button->setSize(w, h);
        button->move(x, y);
        panel.addChild(button);
        return button;
    };
    constexpr float PROMO_Y = 596;
    androidMarketBtn =
        promo("levelFinishAndroidBtn", std::make_shared<AndroidButtonSkin>(), 48, PROMO_Y, 80, 80);
    storeBadgeBtn = promo("levelFinishStoreBtn", std::make_shared<BitmapButtonSkin>(),
                          (PANEL_WIDTH - 160) / 2, PROMO_Y + 16, 160, 48);
    storeBadgeBtn->icon = "images/ui/store_badge";
    quillfenBtn = promo("levelFinishQuillfenBtn", std::make_shared<QuillfenAdButtonSkin>(true),
                        PANEL_WIDTH - 48 - 80, PROMO_Y, 80, 80);

    // An arrow points the way on: to the hero while it has points to spend, else after a win to
    // the next level.
    helpArrow_ = std::make_shared<HelpArrow>();
    helpArrow_->setName("levelFinishHelpArrow");
    helpArrow_->move(nextLevelBtn->x() + (nextLevelBtn->width() - HelpArrow::SIZE) / 2,
                     ROW_Y - HelpArrow::SIZE + 4);
    helpArrow_->setVisible(false);
    panel.addChild(helpArrow_);

    const auto onClick = [this](ui::Button& button, void (LevelFinish::*handler)()) {
        connections_ += button.addEventListener(
            ui::TouchEvent::CLICK, [this, handler](platform::Event&) { (this->*handler)(); });
    };
    onClick(*levelMenuBtn, &LevelFinish::levelMenu_clickHandler);
    onClick(*replayBtn, &LevelFinish::replay_clickHandler);
    onClick(*nextLevelBtn, &LevelFinish::nextLevel_clickHandler);
    onClick(*characterBtn, &LevelFinish::toCharacter_clickHandler);
    onClick(*shareBtn, &LevelFinish::shareClickHandler);
    connections_ += androidMarketBtn->addEventListener(
        ui::TouchEvent::CLICK,
        [this](platform::Event&) { navigate(NavigateToURL::NAVIGATE_TO_ANDROID_MARKET); });
    connections_ += storeBadgeBtn->addEventListener(
        ui::TouchEvent::CLICK,
        [this](platform::Event&) { navigate(NavigateToURL::NAVIGATE_TO_ANDROID_MARKET); });
    connections_ += quillfenBtn->addEventListener(ui::TouchEvent::CLICK, [this](platform::Event&) {
        navigate(NavigateToURL::NAVIGATE_TO_QUILLFEN);
    });

    connections_ += ui::bindProperty(nextLevelBtn->enabled, nextLevelEnabled_);
    // Sharing needs the phone's share chooser, which only the mobile application has.
    connections_ += mainModel.bind([this](const std::shared_ptr<MainModel>& model) {
        modelConnections_.clear();
        if (model) {
            modelConnections_ += ui::bindProperty(shareBtn->enabled, model->mobileGame);
        }
    });

    fadeEffect = std::make_shared<ui::Fade>(0.0f, 1.0f, FADE_MS);
    fadeEffect->setEasing(&ui::Effect::sineInOut);
}

LevelFinish::~LevelFinish() = default;

int LevelFinish::currentLevelId() const {
    const auto model = mainModel();
    const auto level = model ? model->currentLevelData() : nullptr;
    return level ? level->levelId() : 0;
}

void LevelFinish::loadLevel() {
    fadeEffect->play({shared_from_this()});
    const auto model = mainModel();
    const auto game = model ? model->currentGame() : nullptr;
    auto& gateway = ANEGatewayClass::gatewayClass();
    if (game && game->playerWin()) {
        gateway.showAd(true);
    }
    gateway.submitScore(game ? game->score() : 0, false);
    const auto levels = model ? model->levelMapCollection() : nullptr;
    const std::size_t count = levels ? levels->length() : 0;
    nextLevelEnabled_ =
        currentLevelId() > 0 && count >= static_cast<std::size_t>(currentLevelId()) + 1;
    showResult();
}

void LevelFinish::showResult() {
    const auto model = mainModel();
    const auto game = model ? model->currentGame() : nullptr;
    const bool win = game && game->playerWin();
    const int stars = game ? game->playStar() : 0;
    resultText_->setKey(win ? "levelFinish.win" : "levelFinish.lose");
    resultImage_->source = win ? WIN : LOSE;
    for (int n = 1; n <= 3; ++n) {
        stars_[n - 1]->source = stars >= n ? STAR : STAR_DISABLE;
    }
    const bool levelUp = game && game->hasLevelUp();
    levelUpImage_->setVisible(levelUp);
    levelUpLabel_->setVisible(levelUp);
    const auto hero = game ? game->personage() : nullptr;
    arrowTarget_ = nullptr;
    if (hero && hero->freePoints() > 0) {
        arrowTarget_ = characterBtn.get();
    } else if (win && nextLevelEnabled_()) {
        arrowTarget_ = nextLevelBtn.get();
    }
    if (arrowTarget_) {
        helpArrow_->move(arrowTarget_->x() + (arrowTarget_->width() - HelpArrow::SIZE) / 2,
                         helpArrow_->y());
    }
    helpArrow_->setVisible(arrowTarget_ != nullptr);
    levelText_->refresh();
    scoreText_->refresh();
    totalText_->refresh();
}

void LevelFinish::levelMenu_clickHandler() {
    MainManagerEvent event(MainManagerEvent::GO_TO_LEVEL_MAP);
    dispatchEvent(event);
}

void LevelFinish::replay_clickHandler() {
    MainManagerEvent event(MainManagerEvent::GO_TO_PLAY_LEVEL, currentLevelId());
    dispatchEvent(event);
}

void LevelFinish::nextLevel_clickHandler() {
    MainManagerEvent event(MainManagerEvent::GO_TO_PLAY_LEVEL, currentLevelId() + 1);
    dispatchEvent(event);
}

void LevelFinish::toCharacter_clickHandler() {
    MainManagerEvent event(MainManagerEvent::OPEN_CHARACTER_PAGE);
    dispatchEvent(event);
}

void LevelFinish::shareClickHandler() {
    const auto model = mainModel();
    if (model && model->mobileGame() && shareFunction) {
        shareFunction();
    }
}

void LevelFinish::navigate(const char* type) {
    NavigateToURL event(type);
    dispatchEvent(event);
}

}  // namespace vellodrim
