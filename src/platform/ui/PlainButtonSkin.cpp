/*
 * Builds a button's look from a filled panel and a label on top of it, and registers the eight
 * button states as changes to that panel. The panel is left out of the layout and follows the
 * skin's size in layoutChildren(), while the label's text alone decides the measured size.
 */
#include "platform/ui/PlainButtonSkin.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr Color UP = Color::rgb(0x3A5A8C);
constexpr Color DOWN = Color::rgb(0x24385A);
constexpr Color SELECTED = Color::rgb(0x4E8C3A);
constexpr float PADDING = 10;
}  // namespace

PlainButtonSkin::PlainButtonSkin()
    : background_(std::make_shared<FilledRect>(UP)), label_(std::make_shared<Label>()) {
    setMinimumSize(21, 21);
    background_->setRadius(6);
    background_->setIncludeInLayout(false);
    label_->setColor(Color::rgb(0xFFFFFF));
    label_->setBold(true);
    label_->setTextAlign(TextAlign::Center);
    addChild(background_);
    addChild(label_);
    for (const char* name : {"up", "over", "down", "disabled", "upAndSelected", "overAndSelected",
                             "downAndSelected", "disabledAndSelected"}) {
        auto& state = states().add(name);
        std::string n = name;
        bool selected = n.find("AndSelected") != std::string::npos;
        // "down" is tested first, so "downAndSelected" gets the DOWN fill and not SELECTED.
        // "disabledAndSelected" gets both the SELECTED fill and half opacity; "up" and "over" keep
        // the constructor's fill.
        if (n.starts_with("down")) {
            state.override([this] { background_->setFill(DOWN); },
                           [this] { background_->setFill(UP); });
        } else if (selected) {
            state.override([this] { background_->setFill(SELECTED); },
                           [this] { background_->setFill(UP); });
        }
        if (n.starts_with("disabled")) {
            state.setAlpha(*this, 0.5f);
        }
    }
}

void PlainButtonSkin::setHostLabel(const std::string& label) {
    Skin::setHostLabel(label);
    label_->text = label;
}

void PlainButtonSkin::measure(float& width, float& height) {
    // A label 50 wide gives 70; an empty one of width 0 gives 20, raised to 21.
    width = std::max(21.0f, label_->measuredWidth() + 2 * PADDING);
    height = std::max(21.0f, label_->measuredHeight() + PADDING);
}

void PlainButtonSkin::layoutChildren(float width, float height) {
    background_->setSize(width, height);
    label_->setLayoutSize(std::max(0.0f, width - 2 * PADDING), NAN);
    label_->move(PADDING, (height - label_->height()) / 2);
}

}  // namespace platform::ui
