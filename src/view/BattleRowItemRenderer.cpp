/*
 * Fills one row of the battle's legend from an item kind and places its parts. setData() takes the
 * pictures from the kind and its action; the action's type picks a text key, and the localised
 * text then gets the action's own numbers. Layout works from the row's height, so the pictures
 * stay square whatever width the list gives.
 */
#include "view/BattleRowItemRenderer.h"

#include <optional>
#include <string>

#include "model/entity/rpg/Action.h"
#include "platform/ui/Color.h"

namespace vellodrim {

namespace {

// Puts the action's numbers into its localised text: {value} and {xp}.
std::string fillIn(std::string text, const Action& action) {
    // The search starts over after a replacement, so a placeholder used twice is filled twice. It
    // ends because the new text is a number in digits and can never contain the placeholder again.
    const auto replace = [&text](const std::string& what, const std::string& with) {
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) {
            text.replace(at, what.size(), with);
        }
    };
    replace("{value}", std::to_string(action.value()));
    replace("{xp}", std::to_string(action.experience()));
    return text;
}

// The legend's key for what an action does: each attack reads differently, though all three
// are "Damage" to the battle.
std::optional<std::string> descriptionKey(const Action& action) {
    switch (action.actionType()) {
        case Action::ACTION_ATTACK_DAMAGE:
            return "battle.action.damage";
        case Action::ACTION_ATTACK_MAGIC:
            return "battle.action.magic";
        case Action::ACTION_ATTACK_ARCHER:
            return "battle.action.archer";
        case Action::ACTION_UP_HEALTH:
            return "battle.action.health";
        case Action::ACTION_UP_ARMOR:
            return "battle.action.armor";
        case Action::ACTION_ADD_MONEY:
            return "battle.action.money";
        // An action type without a key gives a row with its pictures but no words.
        default:
            return std::nullopt;
    }
}

std::shared_ptr<platform::ui::BitmapImage> picture(const std::string& source) {
    auto image = std::make_shared<platform::ui::BitmapImage>(source);
    image->setScaleMode(platform::ui::BitmapImage::ScaleMode::Letterbox);
    return image;
}

}  // namespace

BattleRowItemRenderer::BattleRowItemRenderer() {
    setInputEnabled(false);
    itemPicture_ = picture({});
    pictogram_ = picture({});
    thumbsUp_ = picture("images/ui/thumbs_up");
    description_ = std::make_shared<platform::ui::Label>();
    description_->setFontFace(platform::ui::FontFace::Display);
    description_->setFontSize(DESCRIPTION_SIZE);
    description_->setColor(platform::ui::Color::rgb(0xf3e9cf));
    description_->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    addChild(itemPicture_);
    addChild(pictogram_);
    addChild(description_);
    addChild(thumbsUp_);
}

BattleRowItemRenderer::~BattleRowItemRenderer() = default;

// A null kind, or one without an action, empties the parts that depend on it, so a row used again
// shows nothing of its previous kind.
void BattleRowItemRenderer::setData(const std::shared_ptr<ItemType>& kind) {
    ItemRenderer::setData(kind);
    itemPicture_->source = kind && kind->itemImage() ? kind->itemImage()->assetId() : "";
    const auto action = kind ? kind->action() : nullptr;
    pictogram_->source = action ? action->pictogram().assetId() : "";
    const auto key = action ? descriptionKey(*action) : std::nullopt;
    if (!key) {
        // The binding goes before the text is cleared, so that it cannot write the earlier kind's
        // words back.
        descriptionText_.reset();
        description_->text = "";
        return;
    }
    descriptionText_ = std::make_unique<platform::ui::LocalizedText>(
        description_->text, *key,
        [action](const std::string& text) { return fillIn(text, *action); });
}

void BattleRowItemRenderer::measure(float& width, float& height) {
    width = 480;
    height = ROW_HEIGHT;
}

void BattleRowItemRenderer::layoutChildren(float width, float height) {
    itemPicture_->move(8, 4);
    itemPicture_->setSize(height - 8, height - 8);
    pictogram_->move(height + 8, 14);
    pictogram_->setSize(height - 28, height - 28);
    // At height 80 the tile spans 8 to 80, the pictogram 88 to 140, and the text starts at 164.
    // The text ends at width - 80, which leaves 12 before the thumb at width - 68.
    const float textX = 2 * height + 4;
    thumbsUp_->setSize(height - 24, height - 24);
    thumbsUp_->move(width - height + 12, 12);
    description_->move(textX, 0);
    description_->setSize(width - textX - height, height);
}

}  // namespace vellodrim
