/*
 * Passes clicks to the group when there is one. setGroup() leaves the old group before joining the
 * new, and the destructor leaves too, so no group keeps a pointer to a dead button.
 */
#include "platform/ui/RadioButton.h"

#include "platform/ui/RadioButtonGroup.h"

namespace platform::ui {

RadioButton::RadioButton(std::string label) : ToggleButton(std::move(label)) {}

RadioButton::~RadioButton() {
    setGroup(nullptr);
}

void RadioButton::setGroup(RadioButtonGroup* group) {
    if (group == group_) {
        return;
    }
    if (group_) {
        group_->leave(*this);
    }
    group_ = group;
    if (group_) {
        group_->join(*this);
    }
}

void RadioButton::clicked() {
    if (group_) {
        group_->clicked(*this);
    } else if (!selected()) {
        ToggleButton::clicked();
    }
}

}  // namespace platform::ui
