/*
 * Builds all the pictures of a level cell once and afterwards only switches what they show.
 * setData() passes the entry to the levelMapItem property, whose change handler follows that
 * entry's status, stars and level id, each with its own show method. The status selects a view
 * state, and the state decides which icon and whether the star row is included. Connections to the
 * entry are kept apart from those that last as long as the cell.
 */
#include "view/itemRenders/LevelMapItemRenderer.h"

#include "model/entity/LevelData.h"
#include "model/entity/rpg/Monster.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/VerticalLayout.h"
#include "view/skin/MenuText.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
constexpr float ICON_SIZE = 44;
constexpr float STAR_SIZE = 30;
constexpr float PORTRAIT_SIZE = 70;

std::shared_ptr<ui::BitmapImage> picture(const char* source, float size) {
    auto image = std::make_shared<ui::BitmapImage>(source);
    image->setScaleMode(ui::BitmapImage::ScaleMode::Letterbox);
    image->setSize(size, size);
    return image;
}
}  // namespace

LevelMapItemRenderer::LevelMapItemRenderer() {
    setSize(CELL_WIDTH, CELL_HEIGHT);
    setMouseChildren(false);

    auto& background = add<ui::BitmapImage>("images/ui/level_cell");
    background.setSize(CELL_WIDTH, CELL_HEIGHT);

    // The source stays empty until showLevel() sets it; the next line replaces the Letterbox mode
    // that picture() gives.
    portrait_ = picture("", PORTRAIT_SIZE);
    portrait_->setScaleMode(ui::BitmapImage::ScaleMode::Zoom);
    portrait_->move(14, 10);
    addChild(portrait_);

    title_ = std::make_shared<ui::Label>();
    title_->setFontFace(ui::FontFace::Display);
    title_->setFontSize(24);
    title_->setColor(ui::Color::rgb(0x4a2a10));
    title_->setVerticalAlign(ui::VerticalAlign::Middle);
    title_->setSize(170, CELL_HEIGHT);
    title_->move(98, 0);
    addChild(title_);
    titleText_ = std::make_unique<ui::LocalizedText>(
        [this](const std::string& pattern) {
            // The entry is looked up at each call, not captured, so the refresh() in showLevel()
            // writes the present entry's number. Without an entry the number is 0.
            const int id = levelMapItem() ? levelMapItem()->levelId() : 0;
            title_->text = menuText::fill(pattern, id);
        },
        "levelMap.level");
    // A three-digit level in a long word keeps clear of the status icon.
    menuText::fitTogether({title_.get()}, 24, connections_);

    // The two columns the states fill from the top.
    firstColumn_ = std::make_shared<ui::Group>(std::make_unique<ui::VerticalLayout>());
    // Centred for a single picture: (90 - 44) / 2 puts the icon 23 from the top, and the star row
    // beside it starts at (90 - 30) / 2 = 30. This holds because no state includes two icons of
    // this column.
    firstColumn_->move(272, (CELL_HEIGHT - ICON_SIZE) / 2);
    addChild(firstColumn_);
    secondColumn_ = std::make_shared<ui::Group>(std::make_unique<ui::VerticalLayout>());
    secondColumn_->move(326, (CELL_HEIGHT - STAR_SIZE) / 2);
    addChild(secondColumn_);

    playIcon_ = picture("images/ui/level_play", ICON_SIZE);
    completeIcon_ = picture("images/ui/level_complete", ICON_SIZE);
    lockIcon_ = picture("images/ui/lock", ICON_SIZE);
    firstColumn_->addChild(playIcon_);
    firstColumn_->addChild(completeIcon_);
    firstColumn_->addChild(lockIcon_);

    auto row = std::make_unique<ui::HorizontalLayout>();
    row->setGap(2);
    starRow_ = std::make_shared<ui::Group>(std::move(row));
    for (auto& star : stars_) {
        star = picture(STAR_DISABLE, STAR_SIZE);
        starRow_->addChild(star);
    }
    secondColumn_->addChild(starRow_);

    states_.add(LevelMapItem::STATUS_LEVEL_OPEN);
    states_.add(LevelMapItem::STATUS_LEVEL_COMPLETE);
    states_.add(LevelMapItem::STATUS_LEVEL_LOCK);
    // Each icon belongs to exactly one state, while the star row shares the complete state with
    // its icon. A new status needs both an add() and its includeIn() lines, since showStatus()
    // skips names that were not added.
    states_.includeIn(*playIcon_, {LevelMapItem::STATUS_LEVEL_OPEN});
    states_.includeIn(*completeIcon_, {LevelMapItem::STATUS_LEVEL_COMPLETE});
    states_.includeIn(*starRow_, {LevelMapItem::STATUS_LEVEL_COMPLETE});
    states_.includeIn(*lockIcon_, {LevelMapItem::STATUS_LEVEL_LOCK});
    // A locked level is shown dimmed: it cannot be fought yet.
    states_.state(LevelMapItem::STATUS_LEVEL_LOCK).setAlpha(*portrait_, 0.45f);

    connections_ +=
        levelMapItem.onChange([this](const auto&, const auto& item) { levelMapItemChanged(item); });
}

void LevelMapItemRenderer::setData(const std::shared_ptr<LevelMapItem>& data) {
    ItemRenderer::setData(data);
    // This assignment is what leads to levelMapItemChanged(); the base class call alone would not
    // update the pictures.
    levelMapItem = data;
}

void LevelMapItemRenderer::levelMapItemChanged(const std::shared_ptr<LevelMapItem>& item) {
    // Cleared first, so a cell given another entry stops reacting to the former one. A null entry
    // ends here and leaves the pictures as they are.
    itemConnections_.clear();
    if (!item) {
        return;
    }
    itemConnections_ += item->status.bind([this](const std::string& s) { showStatus(s); });
    itemConnections_ += item->stars.bind([this](int stars) { showStars(stars); });
    itemConnections_ += item->levelId.bind([this, item](int) { showLevel(item); });
}

void LevelMapItemRenderer::showStatus(const std::string& status) {
    // An entry whose status is not worked out yet keeps the cell as it is.
    if (states_.has(status)) {
        states_.setCurrentState(status);
    }
}

void LevelMapItemRenderer::showStars(int stars) {
    for (int n = 1; n <= 3; ++n) {
        // Slots light up in order: 2 stars give slots 1 and 2 the STAR picture and slot 3
        // STAR_DISABLE. Zero lights none, and a value above 3 lights just the three.
        stars_[n - 1]->source = stars >= n ? STAR : STAR_DISABLE;
    }
}

void LevelMapItemRenderer::showLevel(const std::shared_ptr<LevelMapItem>& item) {
    titleText_->refresh();
    const auto& level = item->levelData();
    // The level, its monster and the monster's image may each be missing; null then passes down
    // the chain and the portrait gets an empty source.
    const auto monster = level ? level->monster() : nullptr;
    const auto& image = monster ? monster->unitImage() : nullptr;
    portrait_->source = image ? image->assetId() : std::string();
}

}  // namespace vellodrim
