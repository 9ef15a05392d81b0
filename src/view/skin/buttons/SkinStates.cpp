/*
 * Registers the named states of button and toggle skins on a given skin, together with the dimming
 * of the disabled state, the component that each toggle state includes and the minimum size.
 */
#include "view/skin/buttons/SkinStates.h"

namespace vellodrim::skinStates {

void addButtonStates(platform::ui::Skin& skin) {
    skin.states().add("up");
    skin.states().add("over");
    skin.states().add("down");
    skin.states().add("disabled").setAlpha(skin, DISABLED_ALPHA);
    skin.setMinimumSize(MINIMUM_SIZE, MINIMUM_SIZE);
}

void addToggleStates(platform::ui::Skin& skin, platform::ui::Component& notSelected,
                     platform::ui::Component& selected) {
    auto& states = skin.states();
    for (const char* name : {"up", "over", "down", "disabled"}) {
        states.add(name);
    }
    for (const char* name :
         {"upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"}) {
        states.add(name);
    }
    // Looks the state up by name, so it has to follow the loops above that add the names.
    states.state("disabled").setAlpha(skin, DISABLED_ALPHA);
    states.includeIn(notSelected, {"up", "over", "down", "disabled"});
    states.includeIn(
        selected, {"upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"});
    skin.setMinimumSize(MINIMUM_SIZE, MINIMUM_SIZE);
}

}  // namespace vellodrim::skinStates
