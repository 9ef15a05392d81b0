/*
 * Draws a hero's progress within the current level as a filled bar with text on it. Changes to the
 * table, the hero, or the hero's level or experience lead to refresh(), which works out the fill
 * width, the level's bounds and whether the last level is reached. The width reaches the fill
 * through the fillWidth_ binding, while showLabel() writes the text from the stored bounds.
 */
#include "view/game/ExpProgresBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "view/skin/MenuText.h"

namespace vellodrim {

namespace {
// Centres the full fill in the bar: (200 - 190) / 2 leaves 5 pixels on each side.
constexpr float INSET_X = (ExpProgresBar::BAR_WIDTH - ExpProgresBar::FULL_WIDTH) / 2;
constexpr float INSET_Y = 4;
}  // namespace

ExpProgresBar::ExpProgresBar() {
    setName("expProgresBar");
    setSize(BAR_WIDTH, BAR_HEIGHT);
    auto& background = add<platform::ui::FilledRect>(platform::ui::Color::rgb(0x1B130C));
    background.setSize(BAR_WIDTH, BAR_HEIGHT);
    background.setRadius(BAR_HEIGHT / 2);
    background.setStroke(menuText::GOLD, 2);
    fill_ = std::make_shared<platform::ui::FilledRect>(platform::ui::Color::rgb(0x4FA8E0));
    fill_->setRadius((BAR_HEIGHT - 2 * INSET_Y) / 2);
    fill_->move(INSET_X, INSET_Y);
    fill_->setSize(0, BAR_HEIGHT - 2 * INSET_Y);
    addChild(fill_);
    label_ = std::make_shared<platform::ui::Label>();
    label_->setName("expLabel");
    menuText::value(*label_, 13);
    label_->setTextAlign(platform::ui::TextAlign::Center);
    label_->setVerticalAlign(platform::ui::VerticalAlign::Middle);
    label_->setSize(BAR_WIDTH, BAR_HEIGHT);
    addChild(label_);
    // The string passed in is ignored, because the label shows it only at the maximum; showLabel()
    // decides which text applies.
    maxText_ = std::make_unique<platform::ui::LocalizedText>(
        [this](const std::string&) { showLabel(); }, "expBar.max");

    // The handlers below use fill_ and label_, so both are created before anything is connected.
    connections_ += fillWidth_.bind(
        [this](const double& width) { fill_->setWidth(static_cast<float>(width)); });
    connections_ += nextLevelExp.bind([this](const int&) { showLabel(); });
    connections_ +=
        experienceTable.onChange([this](const std::shared_ptr<ExperienceTable>&,
                                        const std::shared_ptr<ExperienceTable>&) { refresh(); });
    connections_ += personage.bind([this](const std::shared_ptr<Personage>& p) {
        // Drops the previous hero's listeners first, so that only the current hero can refresh the
        // bar.
        personageConnections_.clear();
        if (p) {
            personageConnections_ +=
                p->experience.onChange([this](const int&, const int&) { refresh(); });
            personageConnections_ +=
                p->level.onChange([this](const int&, const int&) { refresh(); });
        }
        refresh();
    });
}

ExpProgresBar::~ExpProgresBar() = default;

void ExpProgresBar::setCurrentExperiencePercent(double) {
    refresh();
}

void ExpProgresBar::refresh() {
    const auto table = experienceTable();
    const auto hero = personage();
    if (!table || !hero) {
        return;
    }
    const double progress = table->levelProgressPercent(*hero);
    // No next row: the progress is not a number, and the bar shows the level as complete.
    atMaximum_ = !std::isfinite(progress);
    const double width = atMaximum_
                             ? FULL_WIDTH
                             : std::clamp(progress / 100.0 * FULL_WIDTH, 0.0, double{FULL_WIDTH});
    // Set before nextLevelExp, whose binding calls showLabel(), which reads both levelStart_ and
    // atMaximum_.
    levelStart_ = table->getLevelExperienceIncludingPrevious(hero->level());
    nextLevelExp = table->getLevelExperienceIncludingPrevious(hero->level() + 1);
    fillWidth_ = width;
    // Needed as well as the binding: when only the experience moves, nextLevelExp keeps its value
    // but the label must change.
    showLabel();
}

void ExpProgresBar::showLabel() {
    const auto hero = personage();
    if (!hero || !experienceTable()) {
        label_->text = "";
    } else if (atMaximum_) {
        label_->text = platform::ui::ResourceManager::current().getString("expBar.max");
    } else {
        // Kept within the step, as the fill is.
        const std::int64_t step = std::int64_t{nextLevelExp()} - levelStart_;
        const std::int64_t earned = std::max<std::int64_t>(
            0, std::min(std::int64_t{hero->experience()} - levelStart_, step));
        label_->text = std::to_string(earned) + " / " + std::to_string(step);
    }
}

}  // namespace vellodrim
