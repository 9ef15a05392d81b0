#include "view/BattleRowItemRenderer.h"

#include <string>

#include "model/entity/rpg/Action.h"
#include "platform/ui/Color.h"

namespace vellodrim {

namespace {

// Puts the action's numbers into its localised text: {value} and {xp}.
std::string fillIn(std::string text, const Action& action) {
    const auto replace = [&text](const std::string& what, const std::string& with) {
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) {
            text.replace(at, what.size(), with);
        }
    };
    replace("{value}", std::to_string(action.value()));
    replace("{xp}", std::to_string(action.experience()));
    return text;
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
    description_->setFontSize(54);
    description_->setColor(platform::ui::Color::rgb(0xf3e9cf));
    description_->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    addChild(itemPicture_);
    addChild(pictogram_);
    addChild(description_);
    addChild(thumbsUp_);
}

BattleRowItemRenderer::~BattleRowItemRenderer() = default;

void BattleRowItemRenderer::setData(const std::shared_ptr<ItemType>& kind) {
    ItemRenderer::setData(kind);
    itemPicture_->source = kind && kind->itemImage() ? kind->itemImage()->assetId() : "";
    const auto action = kind ? kind->action() : nullptr;
    pictogram_->source = action ? action->pictogram().assetId() : "";
    const auto description = action ? action->description() : std::nullopt;
    if (!description) {
        descriptionText_.reset();
        description_->text = "";
        return;
    }
    descriptionText_ = std::make_unique<platform::ui::LocalizedText>(
        description_->text, "battle.action." + *description,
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
    const float textX = 2 * height + 4;
    thumbsUp_->setSize(height - 24, height - 24);
    thumbsUp_->move(width - height + 12, 12);
    description_->move(textX, 0);
    description_->setSize(width - textX - height, height);
}

}  // namespace vellodrim
