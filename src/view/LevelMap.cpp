/*
 * Builds the level hub and keeps it in step with the model through listeners grouped by lifetime:
 * the model, its current game, that game's hero and the selected entry have separate connection
 * sets, each cleared before new listeners go in. Levels pass from the model into
 * levelMapCollection and on into the list; a new collection or selection runs selectionChanged,
 * which sets the fight button and the gold ring. Scrolling the list pans the map and moves the
 * ring. open() can find its level only once the model is set. Three buttons dispatch events, while
 * the leaderboard button submits the score directly.
 */
#include "view/LevelMap.h"

#include <cmath>

#include "events/MainManagerEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "model/entity/GameSharedObject.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/TouchEvent.h"
#include "platform/ui/VerticalLayout.h"
#include "view/ScreenParts.h"
#include "view/itemRenders/LevelMapItemRenderer.h"
#include "view/skin/MenuText.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
constexpr float LIST_X = 20;
constexpr float HEADER_Y = ScreenParts::BANNER_HEIGHT + 66;
constexpr float LIST_Y = HEADER_Y + CompactUnitInformation::PANEL_HEIGHT + 8;
// The list takes what is left between the header and y = 690, so a taller banner or hero panel
// shortens it, and the gap of 10 above the bar at 700 stays.
constexpr float LIST_HEIGHT = 690 - LIST_Y;
constexpr float BAR_Y = 700;
// How far before its button a help arrow starts; its tip, bouncing, just reaches the button.
constexpr float ARROW_REACH = 54;
}  // namespace

// Children go in from back to front: the map first, the arrows last so that the bar does not cover
// them. The listeners follow once the children exist, because their handlers use the fight button,
// the arrows and the selection marker.
LevelMap::LevelMap() {
    setPercentSize(100, 100);
    setClipContent(true);

    // The map behind everything; only the panning rule moves it, never a finger.
    auto mapGroup = std::make_shared<ui::Group>();
    mapBG = std::make_shared<ui::BitmapImage>("images/ui/map_background");
    // An axis pans only if the picture exceeds the scroller by more than MAP_MARGIN, so a smaller
    // picture here can stop the panning.
    mapBG->setSize(800, 1200);
    mapGroup->addChild(mapBG);
    mapScroller = std::make_shared<ui::Scroller>();
    mapScroller->setName("mapScroller");
    mapScroller->setViewport(mapGroup);
    mapScroller->setScrollEnabled(false, false);
    mapScroller->setInputEnabled(false);
    mapScroller->setSize(ScreenParts::STAGE_WIDTH, ScreenParts::STAGE_HEIGHT);
    addChild(mapScroller);

    // The hero and the score, below the banner.
    titleLabel_ = ScreenParts::ribbonTitle(*this, ScreenParts::BANNER_HEIGHT + 2, connections_);
    texts_.push_back(std::make_unique<ui::LocalizedText>(titleLabel_->text, "levelMap.title"));
    unitInformation_ = std::make_shared<CompactUnitInformation>();
    unitInformation_->setName("levelMapHero");
    unitInformation_->move(10, HEADER_Y);
    addChild(unitInformation_);
    auto& scorePanel =
        ScreenParts::panel(*this, 316, HEADER_Y, 154, CompactUnitInformation::PANEL_HEIGHT);
    auto scoreTitle = ScreenParts::caption(scorePanel, 0, 14, 154, 15);
    menuText::body(*scoreTitle, 15);
    texts_.push_back(std::make_unique<ui::LocalizedText>(scoreTitle->text, "levelMap.score"));
    scoreLabel_ = ScreenParts::title(scorePanel, 0, 42, 154, 30);
    scoreLabel_->setName("levelMapScore");

    // The levels.
    auto layout = std::make_unique<ui::VerticalLayout>();
    layout->setGap(6);
    layout->setPadding(0, 4, 0, 4);
    levelContainer = std::make_shared<ui::DataList<std::shared_ptr<LevelMapItem>>>();
    levelContainer->setName("levelContainer");
    levelContainer->setLayout(std::move(layout));
    levelContainer->setItemRenderer([] { return std::make_shared<LevelMapItemRenderer>(); });
    // The frame clips both the scroller and the selection ring. The ring is a sibling of the
    // scroller, not part of the list's content, so it has to be moved by hand as the list scrolls.
    listFrame_ = std::make_shared<ui::Group>();
    listFrame_->setClipContent(true);
    listFrame_->move(LIST_X, LIST_Y);
    listFrame_->setSize(LevelMapItemRenderer::CELL_WIDTH, LIST_HEIGHT);
    levelScroller = std::make_shared<ui::Scroller>();
    levelScroller->setName("levelScroller");
    levelScroller->setViewport(levelContainer);
    levelScroller->setSize(LevelMapItemRenderer::CELL_WIDTH, LIST_HEIGHT);
    listFrame_->addChild(levelScroller);
    // The selected level is ringed in gold; the ring never takes a touch.
    selectionMarker_ = std::make_shared<ui::FilledRect>();
    selectionMarker_->setName("levelSelectionMarker");
    selectionMarker_->setRadius(12);
    selectionMarker_->setStroke(ui::Color::rgb(0xffc23a), 5);
    selectionMarker_->setSize(LevelMapItemRenderer::CELL_WIDTH, LevelMapItemRenderer::CELL_HEIGHT);
    selectionMarker_->setInputEnabled(false);
    selectionMarker_->setVisible(false);
    listFrame_->addChild(selectionMarker_);
    addChild(listFrame_);

    // The ways on.
    auto& bar = ScreenParts::panel(*this, 10, BAR_Y, 460, 96);
    // The four buttons are spaced 115 apart, a quarter of the bar's width of 460.
    backBtn = ScreenParts::iconButton(bar, "levelMapBackBtn", "images/ui/back_button",
                                      "levelMap.back", 57, texts_, connections_);
    characterBtn = ScreenParts::iconButton(bar, "levelMapCharacterBtn", "images/ui/character_icon",
                                           "levelMap.character", 172, texts_, connections_);
    leaderboardBtn = ScreenParts::iconButton(bar, "levelMapLeaderboardBtn", "images/ui/score_icon",
                                             "levelMap.leaderboard", 287, texts_, connections_);
    fightBtn = ScreenParts::iconButton(bar, "levelMapFightBtn", "images/ui/fight_icon",
                                       "levelMap.fight", 402, texts_, connections_);

    // Arrows at the fight button before the first win and at the hero's button while points
    // wait to be spent. They lie in the bar, in the gap left of their button, and point at it
    // sideways, so they never cover a level of the list above.
    const auto arrowAt = [this, &bar](const ui::Button& button, const char* name) {
        auto arrow = std::make_shared<HelpArrow>();
        arrow->setName(name);
        // Turned a quarter left about its top-left corner, the arrow points right.
        arrow->setRotation(-90);
        // The arrow is a child of the view while the button is a child of the bar, so both offsets
        // are added. Turned a quarter left, the arrow extends upward from its origin; starting
        // half of SIZE below the button's middle centres it on the button.
        arrow->move(bar.x() + button.x() - ARROW_REACH,
                    bar.y() + button.y() + button.height() / 2 + HelpArrow::SIZE / 2);
        arrow->setVisible(false);
        addChild(arrow);
        return arrow;
    };
    fightArrow_ = arrowAt(*fightBtn, "levelMapFightArrow");
    characterArrow_ = arrowAt(*characterBtn, "levelMapCharacterArrow");

    connections_ += backBtn->addEventListener(ui::TouchEvent::CLICK,
                                              [this](platform::Event&) { backToMainMenu(); });
    connections_ += fightBtn->addEventListener(
        ui::TouchEvent::CLICK, [this](platform::Event&) { fightBtn_clickHandler(); });
    connections_ += characterBtn->addEventListener(
        ui::TouchEvent::CLICK, [this](platform::Event&) { characterBtn_clickHandler(); });
    connections_ += leaderboardBtn->addEventListener(
        ui::TouchEvent::CLICK, [this](platform::Event&) { leaderboardBtn_clickHandler(); });

    // Only the list's own vertical position pans the map.
    connections_ +=
        levelContainer->onPropertyChange([this](const platform::PropertyChangeEvent& e) {
            if (e.target() == levelContainer.get() && e.property() == "verticalScrollPosition") {
                levelContainer_scrollHandler(levelContainer->verticalScrollPosition());
            }
        });
    connections_ +=
        levelContainer->selectedIndex.onChange([this](long, long) { selectionChanged(); });
    connections_ += mainModel.bind([this](const auto& model) { bindModel(model); });
    // A new collection can leave the selected index as it was while the index now stands for
    // another entry, so selectionChanged runs here as well as from the index listener.
    connections_ += levelMapCollection.bind([this](const LevelMapCollection& levels) {
        levelContainer->setDataProvider(levels);
        selectionChanged();
    });
}

LevelMap::~LevelMap() = default;

// Drops the listeners on the previous model first, so that it can no longer feed this view. The
// levels are copied into the view's own property, whose binding in the constructor fills the list.
void LevelMap::bindModel(const std::shared_ptr<MainModel>& model) {
    modelConnections_.clear();
    if (!model) {
        return;
    }
    modelConnections_ += model->levelMapCollection.bind(
        [this](const LevelMapCollection& levels) { levelMapCollection = levels; });
    modelConnections_ += model->currentGame.bind(
        [this](const std::shared_ptr<GameSharedObject>& game) { bindGame(game); });
}

// The hero's listeners go together with the game's, since the hero belongs to that game. Without a
// game the score shows 0 and the hero panel is emptied.
void LevelMap::bindGame(const std::shared_ptr<GameSharedObject>& game) {
    gameConnections_.clear();
    personageConnections_.clear();
    showScore();
    if (!game) {
        unitInformation_->unit = nullptr;
        return;
    }
    gameConnections_ += game->onPropertyChange([this](const platform::PropertyChangeEvent& e) {
        if (e.property() == "score") {
            showScore();
        }
    });
    gameConnections_ += game->personage.bind([this](const std::shared_ptr<Personage>& hero) {
        // The hero can be replaced within the same game; without this the former hero's points
        // would go on triggering showArrows.
        personageConnections_.clear();
        unitInformation_->unit = hero;
        if (hero) {
            personageConnections_ += hero->freePoints.onChange([this](int, int) { showArrows(); });
        }
        showArrows();
    });
}

void LevelMap::showScore() {
    const auto model = mainModel();
    const auto game = model ? model->currentGame() : nullptr;
    scoreLabel_->text = std::to_string(game ? game->score() : 0);
}

// Recomputes both arrows from the model, treating a missing model, game or hero as a reason to
// hide. The listeners here follow the hero and his free points but not currentOpenLevel, so open()
// calls this too.
void LevelMap::showArrows() {
    const auto model = mainModel();
    const auto game = model ? model->currentGame() : nullptr;
    const auto hero = game ? game->personage() : nullptr;
    fightArrow_->setVisible(game && game->currentOpenLevel() <= 1);
    characterArrow_->setVisible(hero && hero->freePoints() > 0);
}

void LevelMap::open() {
    const auto model = mainModel();
    const auto openItem = model ? model->currentOpenLevelMapItem() : nullptr;
    const auto levels = levelMapCollection();
    // An index of -1 means no selection; it stays so when the model, its open entry or the
    // collection is missing, and placeSelectionMarker then hides the ring.
    long index = -1;
    if (openItem && levels) {
        index = static_cast<long>(levels->getItemIndex(openItem));
    }
    levelContainer->selectedIndex = index;
    showArrows();
    // The list lays out its selection first.
    revealSelection_ = platform::Scheduler::current().callLater([this] {
        levelContainer->ensureIndexIsVisible(levelContainer->selectedIndex());
        placeSelectionMarker();
    });
}

// Only announces the wish to leave; the listener changes the screen. The event lives on the stack,
// so it is valid only during the dispatch.
void LevelMap::backToMainMenu() {
    MainManagerEvent event(MainManagerEvent::OPEN_START_PAGE);
    dispatchEvent(event);
}

// Folds the list position into a back-and-forth movement, so a list of any length pans a map of
// limited size without a jump. The result runs from MAP_MARGIN up to mapSize - scrollerSize and
// back. With a map of 1200 and a scroller of 800 the period is 600: y = 100 gives 200, y = 300
// gives the far end 400, y = 400 is mirrored to 200 and gives 300, and y = 600 is back at 100.
std::optional<float> LevelMap::mapPosition(float y, float mapSize, float scrollerSize) {
    const double period = 2.0 * (static_cast<double>(mapSize) - MAP_MARGIN - scrollerSize);
    // Zero or less leaves no room to pan, and a zero period would make fmod return NaN.
    if (period <= 0) {
        return std::nullopt;
    }
    double t = std::fmod(static_cast<double>(y), period);
    // fmod keeps the sign of y, so a list pulled above its top gives a negative value; the clamp
    // holds the map at MAP_MARGIN instead.
    t = std::max(0.0, t);
    if (t > period / 2) {
        t = period - t;
    }
    return static_cast<float>(t + MAP_MARGIN);
}

// Both axes are driven by the same list position but have periods of their own, so they turn back
// at different moments. An axis without room to pan keeps its position.
void LevelMap::levelContainer_scrollHandler(float y) {
    if (const auto v = mapPosition(y, mapBG->height(), mapScroller->height())) {
        mapScroller->setVerticalScrollPosition(*v);
    }
    if (const auto h = mapPosition(y, mapBG->width(), mapScroller->width())) {
        mapScroller->setHorizontalScrollPosition(*h);
    }
    placeSelectionMarker();
}

void LevelMap::fightBtn_clickHandler() {
    const auto* selected = levelContainer->selectedItem();
    // The list returns a pointer to its entry, so no selection and an empty entry are separate
    // cases. The lock is judged in updateFightEnabled, which disables the button.
    if (!selected || !*selected || !(*selected)->levelData()) {
        return;
    }
    MainManagerEvent event(MainManagerEvent::GO_TO_PLAY_LEVEL, (*selected)->levelData()->levelId());
    dispatchEvent(event);
}

void LevelMap::characterBtn_clickHandler() {
    MainManagerEvent event(MainManagerEvent::OPEN_CHARACTER_PAGE);
    dispatchEvent(event);
}

void LevelMap::leaderboardBtn_clickHandler() {
    const auto model = mainModel();
    const auto game = model ? model->currentGame() : nullptr;
    // A missing model or game submits 0.
    ANEGatewayClass::gatewayClass().submitScore(game ? game->score() : 0, true);
}

// Moves the status listener to the newly selected entry, so that a level unlocked while selected
// enables the fight button without being selected again.
void LevelMap::selectionChanged() {
    selectedConnections_.clear();
    const auto* selected = levelContainer->selectedItem();
    if (selected && *selected) {
        selectedConnections_ += (*selected)->status.onChange(
            [this](const auto&, const auto&) { updateFightEnabled(); });
    }
    updateFightEnabled();
    placeSelectionMarker();
}

void LevelMap::updateFightEnabled() {
    // A locked level is not fought from the map.
    const auto* selected = levelContainer->selectedItem();
    // Any status but locked will do, so a level already won can be fought again.
    fightBtn->enabled = selected && *selected && (*selected)->levelData() &&
                        (*selected)->status() != LevelMapItem::STATUS_LEVEL_LOCK;
}

// The ring is hidden when nothing is selected or when the list has no renderer for the index yet.
void LevelMap::placeSelectionMarker() {
    const long index = levelContainer->selectedIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= levelContainer->numRenderers()) {
        selectionMarker_->setVisible(false);
        return;
    }
    // The list is validated before the renderer's position is read, so the ring does not follow an
    // outdated layout.
    levelContainer->validate();
    const auto& renderer = levelContainer->rendererAt(static_cast<std::size_t>(index));
    // Converts from list content to frame coordinates: a renderer at y = 300 in a list scrolled by
    // 120 puts the ring at 180.
    selectionMarker_->move(renderer.x(), renderer.y() - levelContainer->verticalScrollPosition());
    selectionMarker_->setVisible(true);
}

}  // namespace vellodrim
