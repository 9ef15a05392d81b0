#pragma once

#include <memory>

#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"
#include "platform/ui/Component.h"
#include "platform/ui/Group.h"
#include "platform/ui/MovieClip.h"

namespace vellodrim {

// A bouncing arrow that points the player at a control. It lies over the screen at a place of
// its own (outside the layout), takes no touches, so a tap on what it points at still lands
// there, and plays while it is shown. Its animation arrives one frame after the arrow is made;
// until then showing or hiding it only changes its visibility.
class HelpArrow : public platform::ui::Component {
  public:
    static constexpr float SIZE = 60;
    static constexpr const char* CLIP = "images/ui/help_arrow";

    HelpArrow();

    // Every write, also of the value it already has: shown, the arrow plays from its first
    // frame; hidden, it is rewound to its first frame and stopped. Write the arrow's visibility
    // only through here.
    void setVisible(bool visible);

    bool loaded() const { return static_cast<bool>(animation_); }
    // The part that moves (the first clip of the animation); null until loaded.
    platform::ui::MovieClip* movingClip() const;

  private:
    void animationLoaded();
    void visibilityWritten(bool visible);

    std::shared_ptr<platform::ui::Group> animation_;
    platform::ScopedTimer loading_;
    platform::ConnectionSet connections_;
};

}  // namespace vellodrim
