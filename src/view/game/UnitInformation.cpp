#include "view/game/UnitInformation.h"

#include <algorithm>
#include <string>

#include "model/entity/rpg/Personage.h"
#include "platform/ui/Color.h"
#include "view/skin/MenuText.h"

namespace vellodrim {

using platform::ui::Color;

namespace {

constexpr float PORTRAIT = 96;
constexpr float PAD = 10;
constexpr float TEXT_X = PAD + PORTRAIT + 8;
constexpr float TEXT_WIDTH = UnitInformation::WIDTH - PORTRAIT - 2 * PAD - 8;
// From one stat's line to the next.
constexpr float LINE_STEP = 21;
// The armour line's inner side: the icon, then the bonus in a box that widens for a long figure.
constexpr float ICON_STEP = 20;
constexpr float BONUS_WIDTH = 22;
constexpr float BONUS_FONT_SIZE = 13;
// Kept free between the armour text and the icon.
constexpr float BONUS_GAP = 6;

}  // namespace

UnitInformation::UnitInformation() {
    setSize(WIDTH, HEIGHT);
    setInputEnabled(false);
    // A glowing ring around the opaque box.
    rectSelect_ = std::make_shared<platform::ui::FilledRect>();
    rectSelect_->move(-4, -4);
    rectSelect_->setSize(WIDTH + 8, HEIGHT + 8);
    rectSelect_->setStroke(Color::rgb(0xffd23f), 4);
    rectSelect_->setVisible(false);
    addChild(rectSelect_);
    box_ = std::make_shared<platform::ui::FilledRect>(Color::rgb(0x1c1628));
    box_->setSize(WIDTH, HEIGHT);
    box_->setStroke(Color::rgb(0x8a6f3e), 2);
    addChild(box_);
    picture_ = std::make_shared<platform::ui::BitmapImage>();
    picture_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    picture_->setSize(PORTRAIT, PORTRAIT);
    addChild(picture_);
    armorIcon_ = std::make_shared<platform::ui::BitmapImage>(ARMOR_ICON);
    armorIcon_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    armorIcon_->setSize(18, 18);
    addChild(armorIcon_);
    for (int i = 0; i < 6; ++i) {
        auto label = std::make_shared<platform::ui::Label>();
        label->setFontSize(i == 0 ? 15 : BONUS_FONT_SIZE);
        label->setFontFace(i == 0 ? platform::ui::FontFace::Display : platform::ui::FontFace::Text);
        label->setBold(i == 0);
        label->setColor(Color::rgb(i == 0 ? 0xffe7a8 : (i == 4 ? 0x7fd4ff : 0xf0ead8)));
        labels_.push_back(label);
        addChild(label);
    }

    const auto stat = [this](std::size_t index, const char* key, auto value) {
        texts_.push_back(std::make_unique<platform::ui::LocalizedText>(
            [this, index](const std::string& text) { labels_[index]->text = text; }, key,
            [this, value](const std::string& text) {
                const auto& u = unit();
                return u ? text + " " + value(*u) : std::string();
            }));
    };
    // The name: the hero's battle type, or the word for a monster.
    texts_.push_back(std::make_unique<platform::ui::LocalizedText>(
        [this](const std::string& text) { labels_[0]->text = text; }, "battle.monster"));
    stat(1, "battle.level", [](const Unit& u) { return std::to_string(u.level()); });
    // The stats by the names the character page gives them.
    stat(2, "stat.damage", [](const Unit& u) { return std::to_string(u.damage()); });
    stat(3, "stat.armor", [](const Unit& u) { return std::to_string(u.armor()); });
    stat(5, "stat.intelligence", [](const Unit& u) { return std::to_string(u.intelligence()); });

    connections_ += unit.bind([this](const std::shared_ptr<Unit>& u) { follow(u); });
    connections_ += isLeftSide.bind([this](const bool&) { arrange(); });
    // A long battle type's name keeps beside the portrait.
    menuText::fitTogether({labels_[0].get()}, 15, connections_);
    connections_ += enabledIcon.bind([this](const bool& on) { armorIcon_->setVisible(on); });
    // A longer armour text (another language, a higher figure) or bonus moves the bonus again.
    for (const std::size_t line : {3, 4}) {
        connections_ += labels_[line]->text.onChange(
            [this](const std::string&, const std::string&) { placeBonus(); });
    }

    fadeUp_.alphaFrom = 0;
    fadeUp_.alphaTo = 1;
    fadeUp_.setDuration(350);
}

UnitInformation::~UnitInformation() = default;

void UnitInformation::arrange() {
    const bool left = isLeftSide();
    const float pictureX = left ? PAD : WIDTH - PAD - PORTRAIT;
    picture_->move(pictureX, (HEIGHT - PORTRAIT) / 2);
    float y = 6;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto& label = *labels_[i];
        label.setWidth(TEXT_WIDTH);
        label.setTextAlign(left ? platform::ui::TextAlign::Left : platform::ui::TextAlign::Right);
        if (i == 4) {
            continue;
        }
        label.move(textX(), y);
        y += i == 0 ? 24 : LINE_STEP;
    }
    labels_[4]->setTextAlign(platform::ui::TextAlign::Left);
    placeBonus();
}

float UnitInformation::textX() const {
    return isLeftSide() ? TEXT_X : PAD;
}

// Bonus armour on the armour line's inner side, after the icon. When the two figures together
// are too long for the line, both texts get smaller letters rather than run into each other.
void UnitInformation::placeBonus() {
    auto& armor = *labels_[3];
    auto& bonus = *labels_[4];
    float size = BONUS_FONT_SIZE;
    while (size > menuText::MINIMUM_FIT_SIZE && menuText::naturalWidth(armor, size) + BONUS_GAP +
                                                        ICON_STEP +
                                                        menuText::naturalWidth(bonus, size) >
                                                    TEXT_WIDTH) {
        size -= 1;
    }
    armor.setFontSize(size);
    bonus.setFontSize(size);
    const float room = TEXT_WIDTH - menuText::naturalWidth(armor, size) - BONUS_GAP - ICON_STEP;
    const float width = std::max(std::min(BONUS_WIDTH, room), menuText::naturalWidth(bonus, size));
    bonus.setWidth(width);
    // Smaller letters stay in the middle of the line, beside the icon.
    const float lineY = labels_[2]->y() + LINE_STEP;
    const float textY = lineY + (BONUS_FONT_SIZE - size) / 2;
    const float iconX = isLeftSide() ? textX() + TEXT_WIDTH - ICON_STEP - width : textX();
    armor.move(armor.x(), textY);
    armorIcon_->move(iconX, lineY);
    bonus.move(iconX + ICON_STEP, textY);
}

void UnitInformation::follow(const std::shared_ptr<Unit>& u) {
    unitConnections_.clear();
    if (u) {
        unitConnections_ +=
            u->onPropertyChange([this](const platform::PropertyChangeEvent&) { refresh(); });
        unitConnections_ += u->bindUnitImage([this](const platform::BitmapPtr& image) {
            picture_->source = image ? image->assetId() : std::string();
        });
        const auto* personage = dynamic_cast<const Personage*>(u.get());
        const auto name = personage ? personage->battleTypeName() : std::nullopt;
        texts_[0]->setKey(name ? *name : "battle.monster");
    } else {
        picture_->source = "";
    }
    refresh();
}

void UnitInformation::refresh() {
    for (std::size_t i = 1; i < texts_.size(); ++i) {
        texts_[i]->refresh();
    }
    const auto& u = unit();
    std::string bonus;
    if (u) {
        bonus = '+';
        bonus += std::to_string(u->addArmorValue());
    }
    labels_[4]->text = bonus;
}

void UnitInformation::setSelect(bool value) {
    if (!select_.set(value)) {
        return;
    }
    rectSelect_->setVisible(value);
    if (value) {
        ++fadeUpPlays_;
        fadeUp_.play({rectSelect_});
    }
}

}  // namespace vellodrim
