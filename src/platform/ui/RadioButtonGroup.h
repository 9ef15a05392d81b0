#pragma once

#include <string>
#include <vector>

#include "platform/core/Observable.h"

namespace platform::ui {

class RadioButton;

// Radio buttons of which at most one is selected. A click on an unselected button selects it
// and dispatches "change" on the group; a click on the selected one does nothing. Setting
// selectedIndex from code sends no "change". Buttons join in the order they are added.
class RadioButtonGroup : public platform::Observable {
  public:
    static constexpr const char* CHANGE = "change";

    RadioButtonGroup() = default;
    ~RadioButtonGroup() override;

    // -1 for none.
    platform::Property<long> selectedIndex{this, "selectedIndex", -1};

    std::size_t numRadioButtons() const { return buttons_.size(); }
    RadioButton& radioButtonAt(std::size_t index) const { return *buttons_.at(index); }
    RadioButton* selection() const;
    // The value of the selected button; empty when none is selected.
    std::string selectedValue() const;

  private:
    friend class RadioButton;
    void join(RadioButton& button);
    void leave(RadioButton& button);
    void clicked(RadioButton& button);
    void sync();

    std::vector<RadioButton*> buttons_;
    platform::Connection connection_ = selectedIndex.onChange([this](long, long) { sync(); });
};

}  // namespace platform::ui
