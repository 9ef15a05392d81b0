/*
 * Keeps selectedIndex as the one record of the selection and copies it to the buttons' selected
 * flags in sync(), which runs on each change of the index and after a join. Buttons are held by
 * plain pointer, so each side clears the link when it is destroyed.
 */
#include "platform/ui/RadioButtonGroup.h"

#include <algorithm>

#include "platform/ui/RadioButton.h"

namespace platform::ui {

RadioButtonGroup::~RadioButtonGroup() {
    for (auto* b : buttons_) {
        b->group_ = nullptr;
    }
}

RadioButton* RadioButtonGroup::selection() const {
    long i = selectedIndex();
    return i >= 0 && static_cast<std::size_t>(i) < buttons_.size() ? buttons_[i] : nullptr;
}

std::string RadioButtonGroup::selectedValue() const {
    RadioButton* b = selection();
    return b ? b->value : std::string();
}

void RadioButtonGroup::join(RadioButton& button) {
    buttons_.push_back(&button);
    // A button that arrives selected takes the selection over, and sync() clears the former one.
    if (button.selected()) {
        selectedIndex = static_cast<long>(buttons_.size() - 1);
    }
    sync();
}

void RadioButtonGroup::leave(RadioButton& button) {
    auto it = std::find(buttons_.begin(), buttons_.end(), &button);
    if (it == buttons_.end()) {
        return;
    }
    long index = it - buttons_.begin();
    RadioButton* selected = selection();
    // Erased before the index changes, so that sync() sees the new positions. With the third of
    // three selected, the first one leaving turns index 2 into 1.
    buttons_.erase(it);
    if (selected == &button) {
        selectedIndex = -1;
    } else if (selected) {
        selectedIndex = index < selectedIndex() ? selectedIndex() - 1 : selectedIndex();
    }
}

void RadioButtonGroup::clicked(RadioButton& button) {
    auto it = std::find(buttons_.begin(), buttons_.end(), &button);
    long index = it - buttons_.begin();
    if (it == buttons_.end() || index == selectedIndex()) {
        sync();  // the click must not leave the selected button unselected
        return;
    }
    selectedIndex = index;
    Event change(CHANGE);
    dispatchEvent(change);
}

void RadioButtonGroup::sync() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->selected = static_cast<long>(i) == selectedIndex();
    }
}

}  // namespace platform::ui
