/*
 * Draws one personage as a row with a gradient box, a framed portrait, a name and a description.
 * setData fills in the texts and follows the unit's image, the renderer state picks the gradient,
 * and layoutChildren places the parts for the given size. The states derive their gradients from
 * stops_, which stays unchanged after construction.
 */
#include "view/PersonageItemRenderer.h"

#include <algorithm>

#include "view/skin/MenuText.h"

namespace vellodrim {

namespace {
using platform::ui::Color;
using platform::ui::GradientStop;

constexpr float MARGIN = 4;
constexpr float PORTRAIT = 157;
constexpr float TEXT_GAP = 16;

// Turns an opacity from 0 to 1 into a byte, rounding to nearest: 0.85 gives 217.25 before the cut
// and so 217. A share outside that range would not fit the byte.
std::uint8_t alphaOf(float share) {
    return static_cast<std::uint8_t>(share * 255.0f + 0.5f);
}

// Dark wood, lit a little at the top, with a warm band along the bottom edge.
std::vector<GradientStop> baseGradient() {
    return {{0.0f, Color::rgb(0x4A3220, alphaOf(0.85f))},
            {0.55f, Color::rgb(0x2C1C10, alphaOf(0.88f))},
            {0.88f, Color::rgb(0x3A2514, alphaOf(0.85f))},
            {1.0f, Color::rgb(0x6A4A24, alphaOf(0.88f))}};
}
}  // namespace

PersonageItemRenderer::PersonageItemRenderer() {
    setPercentWidth(100);
    setHeight(HEIGHT);
    stops_ = baseGradient();

    box_ = std::make_shared<platform::ui::FilledRect>();
    addChild(box_);
    border_ = std::make_shared<platform::ui::FilledRect>();
    border_->setRadius(10);
    border_->setStroke(menuText::GOLD, 2);
    addChild(border_);
    portraitFrame_ = std::make_shared<platform::ui::FilledRect>(Color::rgb(0x1B130C));
    portraitFrame_->setRadius(8);
    portraitFrame_->setStroke(menuText::GOLD, 3);
    addChild(portraitFrame_);
    portrait_ = std::make_shared<platform::ui::BitmapImage>();
    portrait_->setName("personagePortrait");
    portrait_->setScaleMode(platform::ui::BitmapImage::ScaleMode::Zoom);
    addChild(portrait_);

    name_ = std::make_shared<platform::ui::Label>();
    name_->setName("personageName");
    menuText::title(*name_, 26);
    addChild(name_);
    description_ = std::make_shared<platform::ui::Label>();
    description_->setName("personageDescription");
    menuText::body(*description_, 16);
    description_->setColor(menuText::CREAM);
    description_->setWordWrap(true);
    addChild(description_);
    nameText_ = std::make_unique<platform::ui::LocalizedText>(name_->text, "");
    descriptionText_ = std::make_unique<platform::ui::LocalizedText>(description_->text, "");

    // The undo functions are empty because each state sets a complete gradient, leaving nothing of
    // the previous state to restore.
    states_.add("normal").override([this] { setGradient(stops_); }, [] {});
    states_.add("hovered").override(
        [this] {
            auto stops = stops_;
            // One opacity for each stop of baseGradient; the colours stay. The loop relies on
            // there being four stops.
            const float alphas[4] = {0.9375f, 0.95f, 0.9375f, 0.95f};
            for (std::size_t i = 0; i < 4; ++i) {
                stops[i].color.a = alphaOf(alphas[i]);
            }
            setGradient(stops);
        },
        [] {});
    states_.add("selected")
        .override(
            [this] {
                auto stops = stops_;
                // Only the two lower stops are tinted, and they keep their own opacity.
                for (std::size_t i : {2u, 3u}) {
                    const auto alpha = stops[i].color.a;
                    stops[i].color = Color::rgb(0xCCCCFF, alpha);
                }
                setGradient(stops);
            },
            [] {});
}

PersonageItemRenderer::~PersonageItemRenderer() = default;

void PersonageItemRenderer::setGradient(const std::vector<GradientStop>& stops) {
    box_->setGradient(stops);
}

void PersonageItemRenderer::setData(const std::shared_ptr<Personage>& data) {
    ItemRenderer::setData(data);
    // Rows can be given new data, so the old image listener goes first; otherwise a late image of
    // the former personage could replace the new portrait.
    imageConnection_.disconnect();
    if (!data) {
        nameText_->setKey("");
        descriptionText_->setKey("");
        portrait_->source = "";
        return;
    }
    setName("personage_" + std::to_string(data->idPersonage()));
    nameText_->setKey(data->battleTypeName().value_or(""));
    descriptionText_->setKey(data->battleTypeDescription().value_or(""));
    // The image may arrive or change after the row is filled; while there is none the source is
    // empty.
    imageConnection_ = data->bindUnitImage([this](const platform::BitmapPtr& image) {
        portrait_->source = image ? image->assetId() : std::string();
    });
}

void PersonageItemRenderer::rendererStateChanged() {
    states_.setCurrentState(rendererState());
}

void PersonageItemRenderer::layoutChildren(float width, float height) {
    box_->setSize(width, height - 2 * MARGIN);
    box_->move(0, MARGIN);
    border_->setSize(width, height - 2 * MARGIN);
    border_->move(0, MARGIN);
    const float side = PORTRAIT;
    portraitFrame_->setSize(side, side);
    portraitFrame_->move(MARGIN + 8, (height - side) / 2);
    portrait_->setSize(side - 8, side - 8);
    portrait_->move(MARGIN + 12, (height - side) / 2 + 4);
    // The text starts at 4 + 8 + 157 + 16 = 185. A row 440 wide leaves 440 - 185 - 22 = 233 for
    // the description, and one narrower than 207 is held at 0 rather than going negative.
    const float textX = MARGIN + 8 + side + TEXT_GAP;
    const float textWidth = std::max(0.0f, width - textX - 22);
    name_->move(textX, 22);
    description_->setLayoutSize(textWidth, NAN);
    // Placed from the name's actual height, so a taller name pushes the description down.
    description_->move(textX, 22 + name_->height() + 8);
}

}  // namespace vellodrim
