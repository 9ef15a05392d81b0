#pragma once

#include <memory>
#include <string>

#include "platform/core/Observable.h"
#include "platform/ui/SkinnableComponent.h"

namespace platform::ui {

// A push button. It takes the touches on all of its area (its skin and parts take none) and
// keeps its skin told of its state: "up", "over" (hovered, or pressed and dragged off), "down"
// (pressed and over it) or "disabled". Its "click" is the stage's click on it; a disabled
// button takes no touches, so it neither clicks nor changes state. Without a skin it has no
// look; its size is its skin's unless set.
class Button : public SkinnableComponent {
  public:
    explicit Button(std::string label = {});

    std::string skinStateName() const override;

  protected:
    void enabledChanged() override;

  private:
    void release();

    bool pressed_ = false;
    bool over_ = false;
    platform::ConnectionSet connections_;
    platform::ConnectionSet releaseConnections_;
};

}  // namespace platform::ui
