/*
 * Builds the pause popup and keeps the one on show in the static instance, which both static
 * functions test, so repeated show or hide calls do nothing. A click on resume only dispatches a
 * PauseEvent carrying false; the window itself goes away through hidePauseWindow.
 */
#include "view/PauseWindow.h"

#include "events/PauseEvent.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/TouchEvent.h"
#include "view/skin/buttons/BitmapButtonSkin.h"

namespace vellodrim {

namespace {
constexpr float WINDOW_WIDTH = 240;
constexpr float WINDOW_HEIGHT = 160;
constexpr float BUTTON_SIZE = 96;
}  // namespace

std::shared_ptr<PauseWindow> PauseWindow::instance;

PauseWindow::PauseWindow() {
    setName("pauseWindow");
    setSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    auto& frame = add<platform::ui::BitmapImage>("images/ui/popup_frame");
    frame.setSize(WINDOW_WIDTH, WINDOW_HEIGHT);

    resumeButton_ = std::make_shared<platform::ui::Button>();
    resumeButton_->setName("resumeButton");
    resumeButton_->setSkin(std::make_shared<BitmapButtonSkin>());
    resumeButton_->icon = "images/ui/resume_button";
    resumeButton_->setSize(BUTTON_SIZE, BUTTON_SIZE);
    // Centres the button: (240 - 96) / 2 = 72 across and (160 - 96) / 2 = 32 down.
    resumeButton_->move((WINDOW_WIDTH - BUTTON_SIZE) / 2, (WINDOW_HEIGHT - BUTTON_SIZE) / 2);
    addChild(resumeButton_);
    clickConnection_ = resumeButton_->addEventListener(
        platform::ui::TouchEvent::CLICK, [this](platform::Event&) { resumeButton_clickHandler(); });
}

void PauseWindow::resumeButton_clickHandler() {
    PauseEvent event(PauseEvent::SET_GAME_PAUSE, false);
    dispatchEvent(event);
}

void PauseWindow::showPauseWindow(platform::ui::PopUpManager& popUps) {
    if (instance) {
        return;
    }
    instance = std::make_shared<PauseWindow>();
    popUps.addPopUp(instance, true);
    popUps.centerPopUp(*instance);
}

void PauseWindow::hidePauseWindow(platform::ui::PopUpManager& popUps) {
    if (!instance) {
        return;
    }
    // Moving empties instance before the removal starts, while the local pointer keeps the window
    // alive until removePopUp has returned.
    auto window = std::move(instance);
    popUps.removePopUp(*window);
}

}  // namespace vellodrim
