#pragma once

#include "platform/ui/Button.h"

namespace platform::ui {

// A button that flips `selected` when the player clicks it and then dispatches "change".
// Setting `selected` from code sends no "change". Its skin states are the button's, with
// "AndSelected" appended while selected ("upAndSelected", ..., "disabledAndSelected").
class ToggleButton : public Button {
  public:
    static constexpr const char* CHANGE = "change";

    explicit ToggleButton(std::string label = {});

    platform::Property<bool> selected{this, "selected", false};

    std::string skinStateName() const override;

  protected:
    // What a click does; a radio button overrides it.
    virtual void clicked();

  private:
    platform::ConnectionSet toggleConnections_;
};

}  // namespace platform::ui
