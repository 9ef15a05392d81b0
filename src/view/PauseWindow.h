#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/PopUpManager.h"

namespace vellodrim {

// The modal window of a paused game: one row with the resume button. At most one exists, from
// a pause to the following resume.
class PauseWindow : public platform::ui::Group {
  public:
    PauseWindow();

    // The window on show, or none.
    static std::shared_ptr<PauseWindow> instance;

    // Creates the window when there is none and shows it modal and centred.
    static void showPauseWindow(platform::ui::PopUpManager& popUps);
    // Removes the window and drops it, so the next pause shows a new one.
    static void hidePauseWindow(platform::ui::PopUpManager& popUps);

    platform::ui::Button& resumeButton() { return *resumeButton_; }

  private:
    void resumeButton_clickHandler();

    std::shared_ptr<platform::ui::Button> resumeButton_;
    platform::Connection clickConnection_;
};

}  // namespace vellodrim
