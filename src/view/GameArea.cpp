/*
 * Runs the battle screen: it builds the view tree once, then joins the board's moves, the playing
 * data, the battle data and the score. A move chosen on the board goes to levelPlayingData_, which
 * answers with an event for a burnt line and another when the move has played out; the second
 * settles the combo, the end of the battle or the next turn. open() must run for every battle, as
 * it cancels old work, takes the current level and creates the items and fighters. gameFinish_ is
 * the common gate: once it is set, moves, hints and playing events are ignored. A timer counts
 * down to the next hint, while the frame handler moves the effects.
 */
#include "view/GameArea.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "events/MainManagerEvent.h"
#include "events/PauseEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "model/entity/GameSharedObject.h"
#include "platform/ui/AssetMetrics.h"
#include "platform/ui/Color.h"
#include "platform/ui/Stage.h"
#include "platform/ui/VerticalLayout.h"
#include "view/ApplicationView.h"
#include "view/BattleRowItemRenderer.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/BitmapButtonSkin.h"

namespace vellodrim {

using platform::ui::Color;

namespace {

// The banner strip lies over the top 75 pixels.
constexpr float PANEL_Y = 79;
// Each row is placed from the one above, and the legend takes the height that remains, less 4 at
// the bottom. A taller fighter panel therefore moves the board down and shrinks the legend.
constexpr float BAR_Y = PANEL_Y + UnitInformation::HEIGHT + 4;
constexpr float STATUS_Y = BAR_Y + 24;
constexpr float STATUS_HEIGHT = 44;
constexpr float STATUS_FONT_SIZE = 16;
constexpr float BOARD_Y = STATUS_Y + STATUS_HEIGHT + 6;
constexpr float LIST_Y = BOARD_Y + GameArea::BOARD_SIZE + 6;
constexpr float LIST_HEIGHT = GameArea::DESIGN_HEIGHT - LIST_Y - 4;
constexpr float LIST_WIDTH = 440;
// The effect areas stand over the panels' portraits.
constexpr float EFFECT_SCALE = 0.62f;

std::shared_ptr<platform::ui::Label> makeLabel(float size, std::uint32_t colour,
                                               platform::ui::TextAlign align) {
    auto label = std::make_shared<platform::ui::Label>();
    label->setFontFace(platform::ui::FontFace::Display);
    label->setFontSize(size);
    label->setColor(Color::rgb(colour));
    label->setTextAlign(align);
    label->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    return label;
}

}  // namespace

GameArea::GameArea() {
    setPercentSize(100, 100);
    // The tree comes first, because the handlers connected below write straight into its parts.
    buildLayout();

    connections_ += mainModel.bind([this](const std::shared_ptr<MainModel>& model) {
        levelBattleData_.mainModel = model;
        effectContainer_->mainModel = model;
    });
    // Assigning levelData is the way to change level: the handler passes it to the playing data
    // and lays out the board and the legend.
    connections_ +=
        levelData.bind([this](const std::shared_ptr<LevelData>& level) { levelChanged(level); });
    connections_ += levelBattleData_.personage.bind([this](const std::shared_ptr<Personage>& p) {
        personageUnitInformation_->unit = p;
        personageHpBar_->unit = p;
    });
    connections_ += levelBattleData_.monster.bind([this](const std::shared_ptr<Monster>& m) {
        monsterUnitInformation_->unit = m;
        monsterHpBar_->unit = m;
    });
    connections_ +=
        levelBattleData_.currentTurn.bind([this](const int& turn) { turnChanged(turn); });
    // The score is appended to a localised text, which does not watch playerScore by itself, so it
    // is told to refresh.
    connections_ += playerScore.bind([this](const int&) {
        if (scoreText_) {
            scoreText_->refresh();
        }
    });

    connections_ += mainContainer_->addEventListener(
        ChoseMoveEvent::CHOSE_MOVE_EVENT, [this](platform::Event& e) {
            mainContainer_choseMoveEventHandler(static_cast<ChoseMoveEvent&>(e));
        });
    connections_ += levelPlayingData_.addEventListener(
        LevelPlayingEvent::LEVEL_PLAYING_BURN_LINE, [this](platform::Event& e) {
            levelPlayingData_levelPlayingBurnLineHandler(static_cast<LevelPlayingEvent&>(e));
        });
    connections_ += levelPlayingData_.addEventListener(
        LevelPlayingEvent::LEVEL_PLAYING_CANCEL_MOVIE, [this](platform::Event& e) {
            levelPlayingData_levelPlayingCancelMovieHandler(static_cast<LevelPlayingEvent&>(e));
        });
    connections_ += addEventListener(ADDED_TO_STAGE, [this](platform::Event&) {
        // A component can be added to a stage more than once; the flag lets the scaling run only
        // the first time.
        if (!created_) {
            created_ = true;
            creationCompleteHandler();
        }
    });
    frameConnection_ = platform::Scheduler::current().onFrame([this] { enterFrameHandler(); });
}

// The delayed steps of both data objects are cancelled while every member still exists, since they
// report back to handlers that use the view.
GameArea::~GameArea() {
    levelPlayingData_.cancelPending();
    levelBattleData_.cancelPending();
}

void GameArea::buildLayout() {
    background_ = std::make_shared<platform::ui::BitmapImage>();
    background_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Zoom);
    background_->setPercentSize(100, 100);
    addChild(background_);

    wrapperContainer_ = std::make_shared<platform::ui::Group>();
    wrapperContainer_->setName("wrapperContainer");
    wrapperContainer_->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    addChild(wrapperContainer_);

    // The fighters: the hero on the left, the monster on the right.
    personageUnitInformation_ = std::make_shared<UnitInformation>();
    personageUnitInformation_->setName("personageUnitInformation");
    personageUnitInformation_->move(6, PANEL_Y);
    monsterUnitInformation_ = std::make_shared<UnitInformation>();
    monsterUnitInformation_->setName("monsterUnitInformation");
    // The side must be set before makeEffects() runs at the end, which reads it to find the
    // portrait.
    monsterUnitInformation_->isLeftSide = false;
    monsterUnitInformation_->move(DESIGN_WIDTH - 6 - UnitInformation::WIDTH, PANEL_Y);
    wrapperContainer_->addChild(personageUnitInformation_);
    wrapperContainer_->addChild(monsterUnitInformation_);

    personageHpBar_ = std::make_shared<HpProgresBar>();
    personageHpBar_->setName("personageHpBar");
    // Centres the bar, counted as 200 wide, under a panel that starts at 6. The monster's bar
    // reads its panel's x instead, so that panel has to be moved first.
    personageHpBar_->move(6 + (UnitInformation::WIDTH - 200) / 2, BAR_Y);
    monsterHpBar_ = std::make_shared<HpProgresBar>();
    monsterHpBar_->setName("monsterHpBar");
    monsterHpBar_->move(monsterUnitInformation_->x() + (UnitInformation::WIDTH - 200) / 2, BAR_Y);
    wrapperContainer_->addChild(personageHpBar_);
    wrapperContainer_->addChild(monsterHpBar_);

    // Large translucent fills stay square: the software renderer blends them in one pass.
    auto statusStrip = std::make_shared<platform::ui::FilledRect>(Color::rgb(0x140f1e, 200));
    statusStrip->move(0, STATUS_Y);
    statusStrip->setSize(DESIGN_WIDTH, STATUS_HEIGHT);
    wrapperContainer_->addChild(statusStrip);
    scoreLabel_ = makeLabel(STATUS_FONT_SIZE, 0xffe7a8, platform::ui::TextAlign::Left);
    scoreLabel_->setName("scoreLabel");
    scoreLabel_->move(58, STATUS_Y);
    // The three labels meet at 176 and 294 and together run from 58 to 422, which leaves the ends
    // of the line to the two buttons.
    scoreLabel_->setSize(118, STATUS_HEIGHT);
    levelLabel_ = makeLabel(STATUS_FONT_SIZE, 0xf3e9cf, platform::ui::TextAlign::Center);
    levelLabel_->setName("levelLabel");
    levelLabel_->move(176, STATUS_Y);
    levelLabel_->setSize(118, STATUS_HEIGHT);
    turnLabel_ = makeLabel(STATUS_FONT_SIZE, 0xffd23f, platform::ui::TextAlign::Right);
    turnLabel_->setName("turnLabel");
    turnLabel_->move(294, STATUS_Y);
    turnLabel_->setSize(128, STATUS_HEIGHT);
    wrapperContainer_->addChild(scoreLabel_);
    wrapperContainer_->addChild(levelLabel_);
    wrapperContainer_->addChild(turnLabel_);
    // The score is added after the localised word, so a change of language or of score rebuilds
    // the whole line.
    scoreText_ = std::make_unique<platform::ui::LocalizedText>(
        scoreLabel_->text, "battle.score",
        [this](const std::string& text) { return text + " " + std::to_string(playerScore()); });
    levelText_ = std::make_unique<platform::ui::LocalizedText>(
        levelLabel_->text, "battle.level", [this](const std::string& text) {
            // Without a level the number shown is 0.
            return text + " " + std::to_string(levelData() ? levelData()->levelId() : 0);
        });
    turnText_ = std::make_unique<platform::ui::LocalizedText>(turnLabel_->text, "battle.turnHero");
    // Long words and long scores keep to their thirds of the line.
    for (auto* label : {scoreLabel_.get(), levelLabel_.get(), turnLabel_.get()}) {
        // Each label is fitted in a call of its own, so a long score shrinks only itself and not
        // its neighbours.
        menuText::fitTogether({label}, STATUS_FONT_SIZE, connections_);
    }

    // The board and its two layers share one origin and scale (boardArea).
    mainWrapper_ =
        std::make_shared<platform::ui::Group>(std::make_unique<platform::ui::VerticalLayout>());
    mainWrapper_->setName("mainWrapper");
    // This is the same 6 that LIST_Y counts between the board and the legend. If one changes
    // without the other, the legend's height no longer matches the room it has.
    mainWrapper_->layout().setGap(6);
    mainWrapper_->layout().setHorizontalAlign(platform::ui::HorizontalAlign::Center);
    mainWrapper_->move(0, BOARD_Y);
    mainWrapper_->setSize(DESIGN_WIDTH, DESIGN_HEIGHT - BOARD_Y);
    wrapperContainer_->addChild(mainWrapper_);

    boardHolder_ = std::make_shared<platform::ui::Group>();
    boardHolder_->setSize(BOARD_SIZE, BOARD_SIZE);
    mainWrapper_->addChild(boardHolder_);
    // Only an outline: the grid picture under the cells is opaque.
    auto boardFrame = std::make_shared<platform::ui::FilledRect>();
    // The outline stands 3 outside the board on each side, hence 6 more in each size. It is kept
    // out of the layout so that the board's place does not depend on it.
    boardFrame->move(-3, -3);
    boardFrame->setSize(BOARD_SIZE + 6, BOARD_SIZE + 6);
    boardFrame->setStroke(Color::rgb(0xc9a45c), 2);
    boardFrame->setIncludeInLayout(false);
    boardHolder_->addChild(boardFrame);

    boardArea_ = std::make_shared<platform::ui::Group>();
    boardArea_->setName("boardArea");
    boardHolder_->addChild(boardArea_);
    // Later children are drawn over earlier ones: grid, cells, bursts, then the floating numbers
    // on top.
    gridBackground_ = std::make_shared<platform::ui::BitmapImage>("images/ui/grid_background");
    gridBackground_->setName("gridBackground");
    boardArea_->addChild(gridBackground_);
    mainContainer_ = std::make_shared<MainContainer>();
    mainContainer_->setName("mainContainer");
    mainContainer_->setLevelPlayingData(&levelPlayingData_);
    boardArea_->addChild(mainContainer_);
    boardPictures_ = std::make_shared<platform::ui::PicturePreparation>();
    boardArea_->addChild(boardPictures_);
    effectContainer_ = std::make_shared<EffectContainer>();
    effectContainer_->setName("effectContainer");
    boardArea_->addChild(effectContainer_);
    effectTextContainer_ = std::make_shared<EffectTextContainer>();
    effectTextContainer_->setName("effectTextContainer");
    boardArea_->addChild(effectTextContainer_);

    // The legend: what each kind of this level does.
    listHolder_ = std::make_shared<platform::ui::Group>();
    listHolder_->setName("itemListHolder");
    listHolder_->setSize(LIST_WIDTH, LIST_HEIGHT);
    // The legend is only for reading, so touches pass it by.
    listHolder_->setInputEnabled(false);
    mainWrapper_->addChild(listHolder_);
    auto listFrame = std::make_shared<platform::ui::FilledRect>(Color::rgb(0x140f1e));
    listFrame->setSize(LIST_WIDTH, LIST_HEIGHT);
    listHolder_->addChild(listFrame);
    list_ = std::make_shared<platform::ui::DataList<std::shared_ptr<ItemType>>>();
    list_->setName("itemList");
    list_->setSelectable(false);
    list_->setLayout(std::make_unique<platform::ui::VerticalLayout>());
    list_->layout().setGap(0);
    list_->layout().setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    // The list creates its rows through this, and fitLegend() casts them back to this type;
    // another renderer here needs a change there as well.
    list_->setItemRenderer([this] {
        auto row = std::make_shared<BattleRowItemRenderer>();
        row->outerDocument = this;
        return row;
    });
    listHolder_->addChild(list_);

    // Pause and back at the two ends of the status line.
    const auto makeButton = [this](const char* name, const char* icon) {
        auto button = std::make_shared<platform::ui::Button>();
        button->setName(name);
        button->setSkin(std::make_shared<BitmapButtonSkin>());
        button->icon = icon;
        button->setSize(40, 40);
        wrapperContainer_->addChild(button);
        return button;
    };
    pauseButton_ = makeButton("pauseButton", "images/ui/pause_button");
    // In the status line, clear of the banner strip.
    pauseButton_->move(8, STATUS_Y + 2);
    backButton_ = makeButton("backButton", "images/ui/back_button");
    backButton_->move(DESIGN_WIDTH - 48, STATUS_Y + 2);
    connections_ += pauseButton_->addEventListener(
        platform::ui::TouchEvent::CLICK, [this](platform::Event&) { pauseButton_clickHandler(); });
    connections_ += backButton_->addEventListener(
        platform::ui::TouchEvent::CLICK, [this](platform::Event&) { backButton_clickHandler(); });

    // The clips over the portraits; the hero's is flipped, since its blows come from the right.
    const auto makeEffects = [this](const char* name, const UnitInformation& panel) {
        auto effects = std::make_shared<EffectUnitContainer>();
        effects->setName(name);
        effects->setScale(EFFECT_SCALE);
        // The portrait's centre lies 10 + 48 = 58 in from the panel's outer edge. For the hero's
        // panel at x 6 that is 64; for the monster's it is measured back from the right edge. Half
        // the scaled clip size is then taken off, so that the clip is centred on that point.
        const float portraitCentreX =
            panel.isLeftSide() ? panel.x() + 10 + 48 : panel.x() + UnitInformation::WIDTH - 10 - 48;
        effects->move(
            portraitCentreX - EffectUnitContainer::SIZE * EFFECT_SCALE / 2,
            panel.y() + UnitInformation::HEIGHT / 2 - EffectUnitContainer::SIZE * EFFECT_SCALE / 2);
        wrapperContainer_->addChild(effects);
        return effects;
    };
    battleEffectPersonage_ = makeEffects("battleEffectPersonage", *personageUnitInformation_);
    battleEffectPersonage_->mirror = true;
    battleEffectMonster_ = makeEffects("battleEffectMonster", *monsterUnitInformation_);
}

// The playing data gets even a null level, while the picture, the legend and the board keep what
// they last showed.
void GameArea::levelChanged(const std::shared_ptr<LevelData>& level) {
    levelPlayingData_.levelData = level;
    if (!level) {
        return;
    }
    background_->source = level->background() ? level->background()->assetId() : std::string();
    // The fit holds the rows' labels, so it goes before the rows can. A level's kinds are fixed
    // once the library has built it: only another level replaces rows.
    legendFit_.clear();
    list_->setDataProvider(level->itemTypes());
    // Counting at least one row keeps the division below valid for a level without kinds.
    const auto rows = static_cast<float>(std::max<std::size_t>(1, list_->numRenderers()));
    // The scale is the largest that fits the rows into the height, but at most 0.4. Six rows are
    // 480 high unscaled and 192 at 0.4; with less room than that the scale drops instead of rows
    // being cut off.
    const float rowScale =
        std::min(0.4f, (LIST_HEIGHT - 8) / (rows * BattleRowItemRenderer::ROW_HEIGHT));
    list_->setScale(rowScale);
    list_->move(4, 4);
    // Scaling shrinks the width too, so the width is divided by the scale first: at 0.4, 432
    // becomes 1080 and is drawn 432 wide again. This gives the descriptions far more room for
    // their large letters.
    list_->setSize((LIST_WIDTH - 8) / rowScale, rows * BattleRowItemRenderer::ROW_HEIGHT);
    // Comes after the scale and size are set, because the fitted letters depend on the width of
    // the rows.
    fitLegend();
    layoutBoard(*level);
    if (levelText_) {
        levelText_->refresh();
    }
}

void GameArea::fitLegend() {
    // The rows' texts need their widths, which the rows take from the list's.
    list_->validate();
    // Plain pointers suffice while the rows live. That is why legendFit_, which works on these
    // labels, is cleared before a new level can replace them.
    std::vector<platform::ui::Label*> descriptions;
    for (std::size_t i = 0; i < list_->numRenderers(); ++i) {
        descriptions.push_back(
            &static_cast<BattleRowItemRenderer&>(list_->rendererAt(i)).description());
    }
    // One size for the whole legend, fitted again when the language changes.
    menuText::fitTogether(descriptions, BattleRowItemRenderer::DESCRIPTION_SIZE, legendFit_);
}

// Fits the board into a square of BOARD_SIZE without distorting it. The smaller ratio decides:
// when w is twice h, the board fills the width, takes half the height and starts a quarter of
// BOARD_SIZE down. Counts below 1 are raised to 1, which keeps both divisions valid.
void GameArea::layoutBoard(const LevelData& level) {
    const int columns = std::max(1, level.columnCount());
    const int rows = std::max(1, level.rowsCount());
    const float w = static_cast<float>(columns * Const::ITEM_WIDTH);
    const float h = static_cast<float>(rows * Const::ITEM_HEIGHT);
    const float scale = std::min(BOARD_SIZE / w, BOARD_SIZE / h);
    boardArea_->setScale(scale);
    boardArea_->move((BOARD_SIZE - w * scale) / 2, (BOARD_SIZE - h * scale) / 2);
    mainContainer_->setColumnCount(columns);
    // The layers get the same origin and unscaled size, so a rectangle measured among the cells
    // can be used on the effect layers without conversion.
    for (platform::ui::Component* layer :
         {static_cast<platform::ui::Component*>(gridBackground_.get()),
          static_cast<platform::ui::Component*>(mainContainer_.get()),
          static_cast<platform::ui::Component*>(effectContainer_.get()),
          static_cast<platform::ui::Component*>(effectTextContainer_.get())}) {
        layer->move(0, 0);
        layer->setSize(w, h);
    }
    // Floating numbers read at their size on screen, not shrunk with the board.
    effectTextContainer_->setPointFontSize(EffectTextContainer::POINT_FONT_SIZE / scale);
}

// Exactly one panel is marked at a time. A turn value other than the hero's counts as the
// monster's.
void GameArea::turnChanged(int turn) {
    const bool hero = turn == LevelBattleData::CURRENT_TURN_PERSONAGE;
    personageUnitInformation_->setSelect(hero);
    monsterUnitInformation_->setSelect(!hero);
    if (turnText_) {
        turnText_->setKey(hero ? "battle.turnHero" : "battle.turnMonster");
    }
}

void GameArea::creationCompleteHandler() {
    const double f = 1.0 / ApplicationView::getZoomDpi();
    const double w = stage() ? stage()->width() : DESIGN_WIDTH;
    const double h = stage() ? stage()->height() : DESIGN_HEIGHT;
    // The smaller ratio keeps the whole design on the stage. With a zoom of 1 and a stage twice as
    // wide and 1.5 times as high as the design, the scale is 1.5 and the spare width is split
    // between the two sides.
    wrapperContainerScale_ = std::min(w * f / DESIGN_WIDTH, h * f / DESIGN_HEIGHT);
    const auto s = static_cast<float>(wrapperContainerScale_());
    wrapperContainer_->setScale(s);
    wrapperContainer_->move(static_cast<float>((w - DESIGN_WIDTH * s) / 2),
                            static_cast<float>((h - DESIGN_HEIGHT * s) / 2));
}

// The order matters: old work is cancelled before anything new exists, the level is assigned
// before items and fighters are created from it, and the clips are prepared once the level is
// known.
void GameArea::open() {
    ANEGatewayClass::gatewayClass().loadAd(true);
    startRespawnTime();
    // Lifts the gate that the end of the last battle, or leaving it, had closed; without this the
    // new battle would ignore its moves.
    gameFinish_ = false;
    // Whatever the last battle left running belongs to it alone.
    levelPlayingData_.cancelPending();
    levelBattleData_.cancelPending();
    mainContainer_->cancelBatch();
    const auto& model = mainModel();
    levelData = model ? model->currentLevelData() : nullptr;
    battleScore_.reset();
    // battleScore_ holds the true count and playerScore is the copy shown, so the copy is renewed
    // after each step that can change it.
    playerScore = battleScore_.score();
    levelPlayingData_.createNewItems();
    levelBattleData_.createNewBattle();
    effectContainer_->buildParticleSystem();
    prepareLevelPictures();
    // The timer is kept from one battle to the next. Starting a second one would make the
    // countdown run at double speed.
    if (!timer_.active()) {
        timer_ = platform::Scheduler::current().setInterval(TIMER_INTERVAL,
                                                            [this] { timer_timerHandler(); });
    }
}

void GameArea::prepareLevelPictures() {
    // The clips of the level's actions, on either fighter, and the stars of the bursts: made
    // ready as the battle opens rather than while its first runs play.
    std::vector<std::string> clips;
    if (const auto& level = levelData()) {
        for (const auto& kind : *level->itemTypes()) {
            if (!kind || !kind->action()) {
                continue;
            }
            // An action can name a different clip for an armoured target, so both are asked for.
            // Empty names are skipped and a clip shared by several kinds is listed once.
            for (bool armoured : {false, true}) {
                const std::string clip = kind->action()->effect(armoured);
                if (!clip.empty() && std::find(clips.begin(), clips.end(), clip) == clips.end()) {
                    clips.push_back(clip);
                }
            }
        }
    }
    // Both fighters get the full list, since an action can play on either of them.
    battleEffectPersonage_->prepareClips(clips);
    battleEffectMonster_->prepareClips(clips);
    for (const char* star : EffectContainer::STAR_ASSETS) {
        const auto size = platform::ui::AssetMetrics::current().imageSize(star);
        boardPictures_->add(star, {0, 0, size.width, size.height});
    }
}

void GameArea::startRespawnTime() {
    timeForRespawn = Const::RESPAWN_TIME;
}

// The effects' loop runs on every tick, even during a pause or after the end. Only the hint's
// countdown stops: when the battle is over or paused, when the board is locked, or when no time is
// left.
void GameArea::timer_timerHandler() {
    effectContainer_->mainLoop();
    const auto& model = mainModel();
    const bool paused = model && model->isPause();
    if (gameFinish_ || paused || timeForRespawn() <= 0 || mainContainer_->lock()) {
        return;
    }
    // A tick takes 0.1, so 0.2 is used up in about two ticks. The test below is for zero or less,
    // because repeated subtraction of 0.1 need not land exactly on zero.
    timeForRespawn = timeForRespawn() - 0.1;
    if (timeForRespawn() <= 0) {
        buttonSuggest_clickHandler();
    }
}

// Shows a possible move and starts the countdown again, so hints keep coming while the player
// waits. The restart comes before the search, so a search without a result also waits a full
// period before the next one.
void GameArea::buttonSuggest_clickHandler() {
    if (gameFinish_) {
        return;
    }
    startRespawnTime();
    const auto move = levelPlayingData_.findMoveItemResolve();
    if (!move) {
        return;
    }
    // The move is given in board coordinates, while the cells are addressed by id, so both ends
    // are translated first.
    const int a = levelPlayingData_.getItemIdByCoordinates(move->coordinatesA);
    const int b = levelPlayingData_.getItemIdByCoordinates(move->coordinatesB);
    const BoardRect rect = mainContainer_->getItemsRect({a, b});
    mainContainer_->showHelpMove(a, b);
    // The rectangle was measured in mainContainer_ and is valid here only because layoutBoard()
    // gives both layers the same origin and size.
    effectContainer_->revealRectArea(rect);
}

// Advances the effects once per frame. There is no test of gameFinish_, so a clip already started
// can play on after the battle ends.
void GameArea::enterFrameHandler() {
    effectContainer_->step();
    battleEffectPersonage_->step();
    battleEffectMonster_->step();
}

void GameArea::mainContainer_choseMoveEventHandler(ChoseMoveEvent& event) {
    if (gameFinish_) {
        return;
    }
    // A player who has just moved needs no hint, so the wait begins anew. The move's results come
    // back later through the two playing events.
    startRespawnTime();
    levelPlayingData_.makeMove(event.moveItem);
}

// The score object gets the battle data as well as the line's experience, and the shown score is
// then copied from it.
void GameArea::levelPlayingData_levelPlayingBurnLineHandler(LevelPlayingEvent& event) {
    if (gameFinish_) {
        return;
    }
    battleScore_.burnLine(levelBattleData_, event.experience);
    playerScore = battleScore_.score();
}

void GameArea::levelPlayingData_levelPlayingCancelMovieHandler(LevelPlayingEvent& event) {
    if (gameFinish_) {
        return;
    }
    // Read before the move is settled, so that it tells whose move has just ended and not whose is
    // next.
    const bool heroTurn = levelBattleData_.currentTurn() == LevelBattleData::CURRENT_TURN_PERSONAGE;
    const auto end =
        battleScore_.moveEnd(levelBattleData_, event.burnLineCount, event.experienceInCombo);
    if (end.combo) {
        // The rectangle covers the board in its own unscaled units, as the effect layer expects.
        const BoardRect whole{0, 0, mainContainer_->width(), mainContainer_->height()};
        effectContainer_->comboRectArea(whole);
        playerScore = battleScore_.score();
        effectTextContainer_->showComboEffect(event.burnLineCount, end.comboBonus);
    }
    if (end.battleOver) {
        finishGame();
        // Returning here keeps the turn from passing on in a battle that is already decided.
        return;
    }
    // After the hero's move the hint's countdown starts afresh, before the turn changes.
    if (heroTurn) {
        startRespawnTime();
    }
    levelBattleData_.nextTurn();
}

// Needs a model with a current game, into which the result is written. The gate closes first, so
// later playing events change nothing, and the fields are filled before the event is sent, so the
// page it leads to can read them.
void GameArea::finishGame() {
    gameFinish_ = true;
    const auto result = battleScore_.result(levelBattleData_);
    const auto& game = mainModel()->currentGame();
    game->playScore = result.playScore;
    game->playStar = result.playStar;
    game->playerExperience = result.playerExperience;
    game->playerWin = result.playerWin;
    MainManagerEvent event(MainManagerEvent::GO_TO_FINISH_LEVEL, 0);
    dispatchEvent(event);
}

// Only announces the wish to pause. The countdown stops when the model's isPause says so, not
// because of this handler.
void GameArea::pauseButton_clickHandler() {
    PauseEvent event(PauseEvent::SET_GAME_PAUSE, true);
    dispatchEvent(event);
}

// Leaves the battle without a result: unlike finishGame(), it writes nothing to the game. The gate
// is closed before the pending work is cancelled, so nothing set off on the way out can count as a
// move or end a turn.
void GameArea::backButton_clickHandler() {
    gameFinish_ = true;
    // The left battle's pending waits, fades and the monster's swap end here.
    levelPlayingData_.cancelPending();
    levelBattleData_.cancelPending();
    MainManagerEvent event(MainManagerEvent::GO_TO_LEVEL_MAP);
    dispatchEvent(event);
}

}  // namespace vellodrim
