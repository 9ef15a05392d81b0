/*
 * Builds the hero's page once and then follows whichever hero the model leads to. bindModel(),
 * bindGame() and bindPersonage() form a chain: each clears its own connections before it follows
 * the new object, and a null at any step ends in a page without a hero. The four stat controls
 * share one count of pending points through reservePoints, and saving turns them into stats before
 * the save event goes out. The tabs drive the view states, whose enter handlers show or hide the
 * panels. open() brings a page that has been used before back to its starting view.
 */
#include "view/Character.h"

#include <cmath>

#include "events/MainManagerEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "model/StatPointFactors.h"
#include "model/entity/GameSharedObject.h"
#include "platform/ui/Binding.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Skin.h"
#include "platform/ui/TouchEvent.h"
#include "platform/ui/VerticalLayout.h"
#include "view/ScreenParts.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/ButtonLabelStyle.h"
#include "view/skin/buttons/ButtonSkin.h"
#include "view/skin/buttons/SkinStates.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
// Each block's top is derived from the one above: the progress panel is 40 high with 8 below it,
// the tabs 46 with 8 below. The main column takes what is left down to 690, which keeps 10 clear
// above the bottom bar at 700. A change of height here must be matched by the size set in the
// constructor.
constexpr float HEADER_Y = ScreenParts::BANNER_HEIGHT + 66;
constexpr float PROGRESS_Y = HEADER_Y + CompactUnitInformation::PANEL_HEIGHT + 6;
constexpr float TABS_Y = PROGRESS_Y + 48;
constexpr float MAIN_Y = TABS_Y + 54;
constexpr float MAIN_HEIGHT = 690 - MAIN_Y;

// A tab of the views' bar. The chosen one is the menus' orange plank; the others are dark tabs
// with a gold edge and gold letters, at full strength, since any of them can be chosen.
class TabSkin : public ui::Skin {
  public:
    static constexpr float LABEL_SIZE = 22;

    TabSkin()
        : idle_(std::make_shared<ui::FilledRect>(ui::Color::rgb(0x24170E))),
          plank_(std::make_shared<ui::BitmapImage>(ButtonSkin::BACKGROUND)),
          label_(std::make_shared<ui::Label>()) {
        idle_->setRadius(14);
        idle_->setStroke(menuText::GOLD, 2);
        addChild(idle_);
        addChild(plank_);
        addChild(label_);
        buttonLabelStyle::apply(*label_, LABEL_SIZE);
        label_->setColor(menuText::GOLD);
        skinStates::addToggleStates(*this, *idle_, *plank_);
        // The letters have their own override because the toggle states are given only the two
        // backgrounds. Each selected state turns them cream on entry and gold again on leaving, so
        // the four unselected states need no entry here.
        for (const char* name :
             {"upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"}) {
            states().state(name).override([this] { label_->setColor(menuText::CREAM); },
                                          [this] { label_->setColor(menuText::GOLD); });
        }
    }

    void setHostLabel(const std::string& label) override {
        Skin::setHostLabel(label);
        label_->text = label;
        // The font size depends on the words, so a new label needs a fresh layout as well as a
        // fresh measure.
        invalidateSize();
        invalidateLayout();
    }

  protected:
    void layoutChildren(float width, float height) override {
        plank_->setLayoutSize(width, height);
        // The dark tab takes the place the plank's rim takes in its picture.
        idle_->move(2, 2);
        // At the tabs' height of 46 this gives about 38.8, so the dark tab ends above the bottom
        // of the plank's box.
        idle_->setLayoutSize(width - 4, height * 54 / 64);
        // The letters keep inside the plank's face, between its end rivets.
        const float face = width * 0.76f;
        // The size is fitted before the label's height is read below, since the height follows
        // from the font. For a tab 148 wide the face is about 112, with about 18 left free on
        // either side.
        label_->setFontSize(menuText::fittingSize(*label_, LABEL_SIZE, face));
        label_->setLayoutSize(face, NAN);
        label_->move((width - face) / 2, (height - label_->height()) / 2 - 2);
    }

  private:
    std::shared_ptr<ui::FilledRect> idle_;
    std::shared_ptr<ui::BitmapImage> plank_;
    std::shared_ptr<ui::Label> label_;
};
}  // namespace

Character::Character() {
    setPercentSize(100, 100);
    auto& background = add<ui::BitmapImage>("images/ui/app_background");
    background.setSize(ScreenParts::STAGE_WIDTH, ScreenParts::STAGE_HEIGHT);

    // The hero, its progress and its points.
    auto title = ScreenParts::ribbonTitle(*this, ScreenParts::BANNER_HEIGHT + 2, connections_);
    texts_.push_back(std::make_unique<ui::LocalizedText>(title->text, "character.title"));
    unitInformation_ = std::make_shared<CompactUnitInformation>();
    unitInformation_->setName("characterHero");
    unitInformation_->move(10, HEADER_Y);
    addChild(unitInformation_);
    // The panel ends at 316 + 154 = 470, the same right edge as the 460 wide panels that start at
    // 10.
    auto& pointsPanel =
        ScreenParts::panel(*this, 316, HEADER_Y, 154, CompactUnitInformation::PANEL_HEIGHT);
    auto pointsTitle = ScreenParts::caption(pointsPanel, 10, 12, 134, 15);
    menuText::body(*pointsTitle, 15);
    pointsTitle->setName("characterFreePointsTitle");
    texts_.push_back(
        std::make_unique<ui::LocalizedText>(pointsTitle->text, "character.freePoints"));
    menuText::fitTogether({pointsTitle.get()}, 15, connections_);
    pointsLabel_ = ScreenParts::title(pointsPanel, 0, 40, 154, 32);
    pointsLabel_->setName("characterFreePoints");
    auto& progress = ScreenParts::panel(*this, 10, PROGRESS_Y, 460, 40);
    auto experienceTitle = ScreenParts::caption(progress, 16, 11, 220, 16);
    experienceTitle->setTextAlign(ui::TextAlign::Left);
    texts_.push_back(
        std::make_unique<ui::LocalizedText>(experienceTitle->text, "character.experience"));
    expProgresBar = std::make_shared<ExpProgresBar>();
    expProgresBar->setName("characterExpBar");
    expProgresBar->move(460 - ExpProgresBar::BAR_WIDTH - 10, 8);
    progress.addChild(expProgresBar);

    // The views' bar.
    const std::pair<const char*, const char*> views[] = {{POINTS, "character.tabPoints"},
                                                         {SHOP, "character.tabShop"},
                                                         {DRESS_UP, "character.tabDressUp"}};
    // The tabs start at 10, 166 and 322. Each is 148 wide, so 8 lies between neighbours and the
    // last one ends at 470, level with the panels.
    float tabX = 10;
    for (const auto& [state, key] : views) {
        auto tab = std::make_shared<ui::RadioButton>();
        tab->setName(std::string("characterTab_") + state);
        tab->setSkin(std::make_shared<TabSkin>());
        tab->setSize(148, 46);
        tab->move(tabX, TABS_Y);
        tabX += 156;
        tab->setGroup(&navigateBar);
        // The text is bound to the tab's label property and reaches the skin through
        // setHostLabel().
        texts_.push_back(std::make_unique<ui::LocalizedText>(tab->label, key));
        addChild(tab);
        tabs_.push_back(tab);
    }
    // The first tab is chosen before the change handler is connected, so this assignment does not
    // reach states_, which has no views yet.
    navigateBar.selectedIndex = 0;
    connections_ += navigateBar.addEventListener(
        ui::RadioButtonGroup::CHANGE, [this](platform::Event&) { navigateBar_changeHandler(); });

    // The page's main column: the stat panel in the points view, the shop panel in the shop.
    mainGroup_ = std::make_shared<ui::Group>(std::make_unique<ui::VerticalLayout>());
    mainGroup_->move(10, MAIN_Y);
    addChild(mainGroup_);
    auto& stats = ScreenParts::panel(*mainGroup_, 0, 0, 460, MAIN_HEIGHT);
    // The panel comes back as a reference, so shared ownership is taken from the object itself.
    statPanel_ = std::static_pointer_cast<ui::Group>(stats.shared_from_this());
    auto statColumn = std::make_shared<ui::Group>(std::make_unique<ui::VerticalLayout>());
    statColumn->layout().setGap(18);
    statColumn->move(18, 20);
    stats.addChild(statColumn);
    // A point buys what the campaign is balanced for: health comes in larger steps than the
    // three fighting stats.
    const struct {
        // The table holds the addresses of the members, which are still null here; the loop
        // creates the controls through them.
        std::shared_ptr<StatPoinControl>* control;
        const char* stat;
        int factor;
    } controls[] = {{&maxHealthPoint, "maxHealth", StatPointFactors::MAX_HEALTH},
                    {&damagePoint, "damage", StatPointFactors::DAMAGE},
                    {&armorPoint, "armor", StatPointFactors::ARMOR},
                    {&intelligencePoint, "intelligence", StatPointFactors::INTELLIGENCE}};
    for (const auto& [control, stat, factor] : controls) {
        *control = std::make_shared<StatPoinControl>();
        (*control)->factor = factor;
        (*control)->setPartNames(std::string(stat) + "Point");
        texts_.push_back(std::make_unique<ui::LocalizedText>((*control)->statLabel,
                                                             std::string("stat.") + stat));
        // Each control's pending count is tied to the page's one, so the four controls see the
        // same total. If 2 points are put aside on damage, the armour control also knows that 2
        // are gone and cannot count them as free again.
        links_.push_back(platform::bindTwoWay(reservePoints, (*control)->reservePoints));
        statColumn->addChild(*control);
    }
    connections_ += reservePoints.onChange([this](int, int) { refreshTexts(); });

    // The ways on.
    auto& bar = ScreenParts::panel(*this, 10, 700, 460, 96);
    // The three positions 77, 230 and 383 are 153 apart and lie evenly about 230, the middle of
    // the 460 wide bar.
    mapBtn = ScreenParts::iconButton(bar, "characterMapBtn", "images/ui/map_icon", "character.map",
                                     77, texts_, connections_);
    saveBtn = ScreenParts::iconButton(bar, "characterSaveBtn", "images/ui/save_icon",
                                      "character.save", 230, texts_, connections_);
    leaderboardBtn = ScreenParts::iconButton(bar, "characterLeaderboardBtn", "images/ui/score_icon",
                                             "character.leaderboard", 383, texts_, connections_);
    connections_ += mapBtn->addEventListener(ui::TouchEvent::CLICK,
                                             [this](platform::Event&) { mapClickHandler(); });
    connections_ += saveBtn->addEventListener(
        ui::TouchEvent::CLICK, [this](platform::Event&) { savePointsClickHandler(); });
    connections_ += leaderboardBtn->addEventListener(
        ui::TouchEvent::CLICK, [this](platform::Event&) { sendScore_clickHandler(); });

    // The points view needs neither of the panels made on demand, so null hides both. The stat
    // panel itself is switched by includeIn() below.
    states_.add(POINTS).onEnter([this] { showOnly(nullptr); });
    states_.add(SHOP).onEnter([this] { showShop(); });
    states_.add(DRESS_UP).onEnter([this] { showDressUp(); });
    states_.includeIn(*statPanel_, {POINTS});

    // This stays last: the chain it starts writes to the bars, controls and labels made above.
    connections_ += mainModel.bind([this](const auto& model) { bindModel(model); });
}

// Members are destroyed in reverse order of declaration. The connection sets stand at the end of
// the class, so they go before the labels, controls and states that their handlers use; keep them
// there when adding members.
Character::~Character() = default;

void Character::bindModel(const std::shared_ptr<MainModel>& model) {
    modelConnections_.clear();
    if (!model) {
        // Passing null down the chain also drops the connections to the old game and hero, which
        // would otherwise go on updating the page.
        bindGame(nullptr);
        return;
    }
    modelConnections_ += ui::bindProperty(expProgresBar->experienceTable, model->experienceTable);
    modelConnections_ += model->currentGame.bind(
        [this](const std::shared_ptr<GameSharedObject>& g) { bindGame(g); });
}

// Runs for a new model as well as for a new game within the same model. The hero is followed
// rather than read once, because a game can be given another one.
void Character::bindGame(const std::shared_ptr<GameSharedObject>& game) {
    gameConnections_.clear();
    if (!game) {
        bindPersonage(nullptr);
        return;
    }
    gameConnections_ +=
        game->personage.bind([this](const std::shared_ptr<Personage>& p) { bindPersonage(p); });
}

void Character::bindPersonage(const std::shared_ptr<Personage>& personage) {
    // The old connections must go before personage_ is replaced: their handlers hold plain
    // pointers to the old hero's stats, and personage_ may be the last owner of that hero.
    personageConnections_.clear();
    personageLinks_.clear();
    personage_ = personage;
    unitInformation_->unit = personage;
    expProgresBar->personage = personage;
    if (personage) {
        const std::pair<StatPoinControl*, platform::Property<int>*> links[] = {
            {maxHealthPoint.get(), &personage->maxHealth},
            {damagePoint.get(), &personage->damage},
            {armorPoint.get(), &personage->armor},
            {intelligencePoint.get(), &personage->intelligence}};
        for (const auto& link : links) {
            StatPoinControl* control = link.first;
            platform::Property<int>* stat = link.second;
            // The hero's stat flows into the control here and the control's changed value flows
            // back below. The pointers are copied into locals first because the handlers outlive
            // the loop and its table.
            personageConnections_ +=
                stat->bind([control](int value) { control->setStatValue(value); });
            personageConnections_ +=
                control->onStatValueChange([stat](int value) { stat->set(value); });
            // The hero's free points are shared in the same way as the pending count, so points
            // spent through one control are seen by the other three.
            personageLinks_.push_back(
                platform::bindTwoWay(personage->freePoints, control->freePoints));
        }
        personageConnections_ +=
            personage->freePoints.onChange([this](int, int) { refreshTexts(); });
        personageConnections_ += personage->level.onChange([this](int, int) { refreshTexts(); });
    }
    // Needed for a null hero too, so that the count falls to 0 instead of keeping the last hero's.
    refreshTexts();
}

// The pending points are still part of the hero's free points until they are saved, so they are
// subtracted here: 5 free with 2 pending shows 3. Without a hero the count is 0, whatever is
// pending.
void Character::refreshTexts() {
    // The points not yet put aside.
    const int left = personage_ ? personage_->freePoints() - reservePoints() : 0;
    pointsLabel_->text = std::to_string(left);
}

// The pending points are dropped first, so the final refresh shows the hero's full count. The view
// state and the bar's index are separate values and the state does not move the bar, so both are
// set.
void Character::open() {
    maxHealthPoint->reset();
    damagePoint->reset();
    armorPoint->reset();
    intelligencePoint->reset();
    states_.setCurrentState(POINTS);
    navigateBar.selectedIndex = 0;
    expProgresBar->setCurrentExperiencePercent(0);
    refreshTexts();
}

void Character::mapClickHandler() {
    MainManagerEvent event(MainManagerEvent::GO_TO_LEVEL_MAP);
    dispatchEvent(event);
}

// The four controls save before the event is sent, so that whoever writes the game on that event
// finds the new stats in the hero.
void Character::savePointsClickHandler() {
    maxHealthPoint->save();
    damagePoint->save();
    armorPoint->save();
    intelligencePoint->save();
    MainManagerEvent event(MainManagerEvent::SAVE_PROGRESS);
    dispatchEvent(event);
}

// Without a model or a game the score sent is 0.
void Character::sendScore_clickHandler() {
    const auto model = mainModel();
    const auto game = model ? model->currentGame() : nullptr;
    ANEGatewayClass::gatewayClass().submitScore(game ? game->score() : 0, true);
}

// The names must stay in the order in which the constructor adds the tabs: index 1 gives the shop.
// An index outside 0 to 2, such as -1 for no choice, leaves the view as it is.
void Character::navigateBar_changeHandler() {
    const long index = navigateBar.selectedIndex();
    const char* names[] = {POINTS, SHOP, DRESS_UP};
    if (index >= 0 && index < 3) {
        states_.setCurrentState(names[index]);
    }
}

// Every call adds a panel to the main column and a text to texts_, so callers keep the result and
// ask only once for each view.
std::shared_ptr<ui::Group> Character::quietPanel(const char* name, const char* messageKey) {
    auto& panel = ScreenParts::panel(*mainGroup_, 0, 0, 460, MAIN_HEIGHT);
    panel.setName(name);
    auto message = ScreenParts::caption(panel, 0, MAIN_HEIGHT / 2 - 10, 460, 18);
    message->setName(std::string(name) + "Message");
    texts_.push_back(std::make_unique<ui::LocalizedText>(message->text, messageKey));
    return std::static_pointer_cast<ui::Group>(panel.shared_from_this());
}

// A panel not made yet is skipped. Visibility and layout are switched together, since a hidden
// panel that still counted in the column would push the shown one down by its height. With null
// both panels are hidden.
void Character::showOnly(const std::shared_ptr<ui::Group>& shown) {
    for (const auto* panel : {&shopPanel_, &dressUpPanel_}) {
        if (*panel) {
            (*panel)->setVisible(*panel == shown);
            (*panel)->setIncludeInLayout(*panel == shown);
        }
    }
}

// shopList stays null until this has run once, so code that reaches for the public member before
// the first visit to the shop must expect that.
void Character::showShop() {
    if (!shopPanel_) {
        // The shop has no goods yet; its panel is made the first time it is shown.
        shopPanel_ = quietPanel("characterShopPanel", "character.shopEmpty");
        shopList = std::make_shared<ui::DataList<std::string>>();
        shopList->setName("shopList");
        shopList->setLayout(std::make_unique<ui::VerticalLayout>());
        shopList->setDataProvider(std::make_shared<platform::ArrayCollection<std::string>>());
        shopList->move(16, 16);
        // The list keeps 16 clear on each side: 460 - 32 = 428.
        shopList->setSize(428, MAIN_HEIGHT - 32);
        shopPanel_->addChild(shopList);
    }
    showOnly(shopPanel_);
}

void Character::showDressUp() {
    if (!dressUpPanel_) {
        // Nothing to wear yet either: the view says so in the same quiet panel as the shop.
        dressUpPanel_ = quietPanel("characterDressUpPanel", "character.dressUpEmpty");
    }
    showOnly(dressUpPanel_);
}

}  // namespace vellodrim
