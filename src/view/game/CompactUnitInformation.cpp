/*
 * Shows one unit's portrait, level and four numbers, and keeps them current while the unit
 * changes. The constructor builds the parts once; a change of unit runs unitChanged(), which drops
 * the connections to the previous unit and binds the labels to the new one. Switching enabledIcon
 * hides or shows the portrait box and asks for a new measure and a new layout, because both of
 * those methods read it.
 */
#include "view/game/CompactUnitInformation.h"

#include <algorithm>
#include <string>

#include "view/skin/MenuText.h"

namespace vellodrim {

namespace {
constexpr float PADDING = 8;
constexpr float ICON_SIZE = 24;
constexpr float COLUMN_WIDTH = 96;
constexpr float ROW_HEIGHT = 28;
// Both arrays and values_ share one index order: health, damage, armour, intelligence.
// unitChanged() and the label accessors use the same indexes, so a reorder must change all of
// them.
constexpr const char* ICONS[4] = {"images/icons/action_health", "images/icons/action_damage",
                                  "images/icons/action_armor", "images/icons/action_magic"};
constexpr const char* VALUE_NAMES[4] = {"unitHealth", "unitDamage", "unitArmor",
                                        "unitIntelligence"};
}  // namespace

CompactUnitInformation::CompactUnitInformation() {
    setName("compactUnitInformation");
    backdrop_ = std::make_shared<platform::ui::FilledRect>(menuText::PANEL_FILL);
    backdrop_->setRadius(12);
    backdrop_->setStroke(menuText::GOLD, 2);
    addChild(backdrop_);

    portraitBox_ = std::make_shared<platform::ui::Group>();
    auto& frame = portraitBox_->add<platform::ui::FilledRect>(platform::ui::Color::rgb(0x1B130C));
    frame.setRadius(8);
    frame.setStroke(menuText::GOLD, 3);
    frame.setPercentSize(100, 100);
    portrait_ = std::make_shared<platform::ui::BitmapImage>();
    portrait_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Zoom);
    portrait_->setName("unitPortrait");
    portrait_->setClipContent(true);
    portraitBox_->addChild(portrait_);
    portraitBox_->setSize(PORTRAIT_SIZE, PORTRAIT_SIZE);
    // A picture of 72 at offset 4 leaves 4 free on each side of the 80 box, where the frame shows.
    portrait_->setSize(PORTRAIT_SIZE - 8, PORTRAIT_SIZE - 8);
    portrait_->move(4, 4);
    addChild(portraitBox_);

    levelLabel_ = std::make_shared<platform::ui::Label>();
    levelLabel_->setName("unitLevel");
    menuText::title(*levelLabel_, 20);
    addChild(levelLabel_);
    levelText_ = std::make_unique<platform::ui::LocalizedText>(
        levelLabel_->text, "unitInfo.level",
        [this](const std::string& text) { return menuText::fill(text, level_); });

    for (int i = 0; i < 4; ++i) {
        icons_[i] = std::make_shared<platform::ui::BitmapImage>(ICONS[i]);
        icons_[i]->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
        icons_[i]->setSize(ICON_SIZE, ICON_SIZE);
        addChild(icons_[i]);
        values_[i] = std::make_shared<platform::ui::Label>();
        values_[i]->setName(VALUE_NAMES[i]);
        menuText::value(*values_[i], 18);
        addChild(values_[i]);
    }

    // unitChanged() writes to the labels, the portrait and the level text, so it is connected
    // after they exist.
    connections_ += unit.bind([this](const std::shared_ptr<Unit>& u) { unitChanged(u); });
    connections_ += enabledIcon.bind([this](const bool& enabled) {
        portraitBox_->setVisible(enabled);
        invalidateSize();
        invalidateLayout();
    });
}

CompactUnitInformation::~CompactUnitInformation() = default;

void CompactUnitInformation::unitChanged(const std::shared_ptr<Unit>& u) {
    // Comes first, or the previous unit would go on writing into labels that now show another.
    unitConnections_.clear();
    if (!u) {
        // Without a unit the four values go blank, while the level text is refreshed with 0.
        level_ = 0;
        levelText_->refresh();
        portrait_->source = "";
        for (auto& value : values_) {
            value->text = "";
        }
        return;
    }
    const auto number = [](platform::ui::Label& label) {
        return [&label](const int& v) { label.text = std::to_string(v); };
    };
    unitConnections_ += u->maxHealth.bind(number(*values_[0]));
    unitConnections_ += u->damage.bind(number(*values_[1]));
    unitConnections_ += u->armor.bind(number(*values_[2]));
    unitConnections_ += u->intelligence.bind(number(*values_[3]));
    unitConnections_ += u->level.bind([this](const int& level) {
        // level_ is a plain int that the text does not observe, so refresh() must follow the
        // assignment.
        level_ = level;
        levelText_->refresh();
    });
    unitConnections_ += u->bindUnitImage([this](const platform::BitmapPtr& image) {
        portrait_->source = image ? image->assetId() : std::string();
    });
}

// With the portrait, 8 + 80 + 8 puts the values at 96, and two columns of 96 plus 8 make a width
// of 296. Without it the width is 208.
void CompactUnitInformation::measure(float& width, float& height) {
    const float left = enabledIcon() ? PADDING + PORTRAIT_SIZE + PADDING : PADDING;
    width = left + 2 * COLUMN_WIDTH + PADDING;
    height = PANEL_HEIGHT;
}

void CompactUnitInformation::layoutChildren(float width, float height) {
    backdrop_->setSize(width, height);
    portraitBox_->move(PADDING, (height - PORTRAIT_SIZE) / 2);
    const float left = enabledIcon() ? PADDING + PORTRAIT_SIZE + PADDING : PADDING + 4;
    levelLabel_->move(left, PADDING);
    const float top = PADDING + 28;
    // The remainder picks the column and the quotient the row: with the portrait, index 3 lands at
    // x 96 + 96 = 192 and y 36 + 28 = 64.
    for (int i = 0; i < 4; ++i) {
        const float x = left + static_cast<float>(i % 2) * COLUMN_WIDTH;
        const float y = top + static_cast<float>(i / 2) * ROW_HEIGHT;
        icons_[i]->move(x, y);
        values_[i]->move(x + ICON_SIZE + 6, y + (ICON_SIZE - values_[i]->height()) / 2);
    }
}

}  // namespace vellodrim
