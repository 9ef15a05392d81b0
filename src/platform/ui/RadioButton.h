#pragma once

#include <string>

#include "platform/ui/ToggleButton.h"

namespace platform::ui {

class RadioButtonGroup;

// A toggle button in a RadioButtonGroup; the group decides what its clicks do. The group must
// outlive the buttons in it or let them leave first.
class RadioButton : public ToggleButton {
  public:
    explicit RadioButton(std::string label = {});
    ~RadioButton() override;

    // What the button stands for (the group's selectedValue while it is selected).
    std::string value;

    RadioButtonGroup* group() const { return group_; }
    void setGroup(RadioButtonGroup* group);

  protected:
    void clicked() override;

  private:
    friend class RadioButtonGroup;
    RadioButtonGroup* group_ = nullptr;
};

}  // namespace platform::ui
