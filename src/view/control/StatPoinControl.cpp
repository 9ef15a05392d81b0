/*
 * Lets points be put aside on one stat, shows the resulting value, and then keeps or returns them.
 * Plus and minus change thisPoint and reservePoints together; save() turns the pending points into
 * a higher statValue and lowers freePoints, while reset() only returns them. Listeners on the
 * three counts switch the buttons, but the label is redrawn by the summary event, the factor and
 * the stat name, so code that changes thisPoint must dispatch that event afterwards.
 */
#include "view/control/StatPoinControl.h"

#include <cstdint>

#include "platform/core/SaturatingInt.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/TouchEvent.h"
#include "view/skin/MenuText.h"
#include "view/skin/buttons/BitmapButtonSkin.h"

namespace vellodrim {

namespace ui = platform::ui;

namespace {
constexpr float BUTTON_SIZE = 52;
constexpr const char* STAT_NAME = "{name}";

std::shared_ptr<ui::Button> roundButton(const char* icon) {
    auto button = std::make_shared<ui::Button>();
    button->setSkin(std::make_shared<BitmapButtonSkin>());
    button->icon = icon;
    button->setSize(BUTTON_SIZE, BUTTON_SIZE);
    return button;
}
}  // namespace

StatPoinControl::StatPoinControl() : Group(std::make_unique<ui::HorizontalLayout>()) {
    layout().setVerticalAlign(ui::VerticalAlign::Middle);
    layout().setGap(10);

    plusBtn = roundButton("images/ui/plus_button");
    minusBtn = roundButton("images/ui/minus_button");
    addChild(plusBtn);
    addChild(minusBtn);
    label_ = std::make_shared<ui::Label>();
    menuText::value(*label_, 21);
    label_->setWidth(240);
    label_->setInputEnabled(false);
    addChild(label_);
    thumbsUp_ = std::make_shared<ui::BitmapImage>("images/ui/thumbs_up");
    thumbsUp_->setSize(40, 40);
    thumbsUp_->setScaleMode(ui::BitmapImage::ScaleMode::Letterbox);
    thumbsUp_->setInputEnabled(false);
    addChild(thumbsUp_);

    // Built after label_, which the callback writes to. The preview number is filled in first and
    // the name second, so braces inside a stat name are left alone.
    labelText_ = std::make_unique<ui::LocalizedText>(
        [this](const std::string& pattern) {
            // "{name}" is the stat, "{0}" its preview.
            std::string text = menuText::fill(pattern, summaryStatValue());
            if (const auto at = text.find(STAT_NAME); at != std::string::npos) {
                text.replace(at, std::string_view(STAT_NAME).size(), statLabel());
            }
            label_->text = text;
        },
        "character.statValue");

    // The handlers capture this. connections_ is the last member declared, so it is destroyed
    // before the label and text they write to.
    connections_ += plusBtn->addEventListener(ui::TouchEvent::CLICK,
                                              [this](platform::Event&) { plusClickHandler(); });
    connections_ += minusBtn->addEventListener(ui::TouchEvent::CLICK,
                                               [this](platform::Event&) { minusClickHandler(); });
    connections_ +=
        addEventListener(CHANGE_SUMMARY_STAT_VALUE, [this](platform::Event&) { updateLabel(); });
    connections_ += statLabel.onChange([this](const auto&, const auto&) { updateLabel(); });
    connections_ += factor.onChange([this](int, int) { updateLabel(); });
    // The thumbs-up says "points are waiting here".
    connections_ += thisPoint.bind([this](int points) { thumbsUpShow = points > 0; });
    connections_ +=
        thumbsUpShow.bind([this](bool show) { thumbsUp_->setAlpha(show ? 1.0f : 0.0f); });
    for (auto* property : {&thisPoint, &freePoints, &reservePoints}) {
        connections_ += property->onChange([this](int, int) { updateButtons(); });
    }
    // Sets the starting state by hand: with all counts at 0 neither condition holds, so both
    // buttons begin disabled.
    updateButtons();
}

StatPoinControl::~StatPoinControl() = default;

void StatPoinControl::setPartNames(const std::string& prefix) {
    setName(prefix);
    plusBtn->setName(prefix + "Plus");
    minusBtn->setName(prefix + "Minus");
}

void StatPoinControl::setStatValue(int value) {
    statValue_.set(value, [this] { dispatchChangeSummary(); });
}

platform::Connection StatPoinControl::onStatValueChange(std::function<void(int)> fn) {
    return statValue_.onChange([fn = std::move(fn)](int, int now) { fn(now); });
}

// Stat 10 with 3 pending points and factor 2 previews 16. The operands are widened before
// multiplying, because int arithmetic could overflow before the result is clamped.
int StatPoinControl::summaryStatValue() const {
    // A stat and the points a save may hold are each within the int range, their sum not.
    return platform::SaturatingInt::fromWide(std::int64_t{statValue()} +
                                             std::int64_t{thisPoint()} * factor());
}

// The upper limit is kept by updateButtons() through the button's enabled state, so a direct
// caller must check it first.
void StatPoinControl::plusClickHandler() {
    thisPoint = thisPoint() + 1;
    reservePoints = reservePoints() + 1;
    dispatchChangeSummary();
}

void StatPoinControl::minusClickHandler() {
    thisPoint = thisPoint() - 1;
    reservePoints = reservePoints() - 1;
    dispatchChangeSummary();
}

// With 5 free and 3 reserved, 2 of them here, saving leaves 3 free and 1 reserved, so 2 can still
// be put aside as before.
void StatPoinControl::save() {
    const int points = thisPoint();
    if (points == 0) {
        return;
    }
    // Must run before thisPoint is cleared, since the preview is computed from it.
    setStatValue(summaryStatValue());
    reservePoints = reservePoints() - points;
    freePoints = freePoints() - points;
    thisPoint = 0;
    // Clearing thisPoint does not redraw the label by itself, so the summary is announced once
    // more with the final counts.
    dispatchChangeSummary();
}

// freePoints stays as it is: 5 free and 3 reserved, 2 of them here, become 5 free and 1 reserved.
void StatPoinControl::reset() {
    const int points = thisPoint();
    if (points == 0) {
        return;
    }
    reservePoints = reservePoints() - points;
    thisPoint = 0;
    dispatchChangeSummary();
}

void StatPoinControl::dispatchChangeSummary() {
    platform::Event event(CHANGE_SUMMARY_STAT_VALUE);
    dispatchEvent(event);
}

void StatPoinControl::updateButtons() {
    // Points can be put aside while some free ones are not pending yet, and taken back only
    // from the stat that holds them.
    plusBtn->enabled = reservePoints() < freePoints();
    minusBtn->enabled = thisPoint() > 0;
}

void StatPoinControl::updateLabel() {
    labelText_->refresh();
}

}  // namespace vellodrim
