/*
 * Shows a unit's health as a red bar with a "health / maxHealth" label. Setting the unit connects
 * to its health and maximum, and both lead to setCurrentHpWidth(), which stores the width and
 * writes the label. A binding on the stored width then resizes the bar.
 */
#include "view/game/HpProgresBar.h"

#include <string>

#include "platform/ui/Color.h"

namespace vellodrim {

using platform::ui::Color;

HpProgresBar::HpProgresBar() {
    setSize(200, 20);
    setInputEnabled(false);
    background_ = std::make_shared<platform::ui::FilledRect>(Color::rgb(0x1a1424, 220));
    background_->setSize(200, 20);
    background_->setRadius(6);
    background_->setStroke(Color::rgb(0xc9a45c), 1.5f);
    addChild(background_);
    bar_ = std::make_shared<platform::ui::FilledRect>(Color::rgb(0xd8323a));
    bar_->move(5, 4);
    bar_->setSize(static_cast<float>(MAX_HP_WIDTH), 12);
    bar_->setRadius(4);
    addChild(bar_);
    label_ = std::make_shared<platform::ui::Label>();
    label_->setFontFace(platform::ui::FontFace::Display);
    label_->setFontSize(13);
    label_->setColor(Color::rgb(0xffffff));
    label_->setTextAlign(platform::ui::TextAlign::Center);
    label_->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    label_->setSize(200, 20);
    addChild(label_);

    widthConnection_ = currentHpWidth_.bind(
        [this](const double& w) { bar_->setWidth(static_cast<float>(std::max(0.0, w))); });
    unitConnection_ = unit.bind([this](const std::shared_ptr<Unit>& u) { follow(u); });
}

void HpProgresBar::follow(const std::shared_ptr<Unit>& u) {
    // Disconnects the previous unit before anything else, so its later changes cannot alter this
    // bar.
    unitConnections_.clear();
    if (!u) {
        label_->text = "";
        return;
    }
    unitConnections_ += u->bindHealth([this](const int& health) { setCurrentHpWidth(health); });
    // Held weakly, because a strong pointer inside the unit's own listener would keep the unit
    // alive.
    unitConnections_ +=
        u->maxHealth.onChange([this, weak = std::weak_ptr<Unit>(u)](const int&, const int&) {
            if (auto held = weak.lock()) {
                setCurrentHpWidth(held->health());
            }
        });
}

void HpProgresBar::setCurrentHpWidth(int health) {
    const auto& u = unit();
    if (!u) {
        return;
    }
    const int maxHealth = u->maxHealth();
    // maxHpWidth is a double and comes first, so the division keeps its fraction: 190 * 30 / 120
    // gives 47.5. A maximum of 0 or less gives an empty bar instead of a division by zero.
    currentHpWidth_ = maxHealth > 0 ? maxHpWidth * health / maxHealth : 0.0;
    label_->text = std::to_string(health) + " / " + std::to_string(maxHealth);
}

}  // namespace vellodrim
