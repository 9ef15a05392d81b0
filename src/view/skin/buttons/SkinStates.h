#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Skin.h"

namespace vellodrim::skinStates {

// Every button and toggle skin is at least this big, so a tiny picture stays tappable.
inline constexpr float MINIMUM_SIZE = 21;
inline constexpr float DISABLED_ALPHA = 0.5f;

// "up" (where the skin starts), "over", "down" and "disabled"; only "disabled" changes the look,
// dimming the whole skin to half.
void addButtonStates(platform::ui::Skin& skin);

// The eight states of a toggle: the four button states show `notSelected`, their
// "...AndSelected" twins show `selected`, each with nothing else. Only "disabled" dims;
// "disabledAndSelected" stays fully opaque, so a switch that is on and locked still reads as on.
void addToggleStates(platform::ui::Skin& skin, platform::ui::Component& notSelected,
                     platform::ui::Component& selected);

}  // namespace vellodrim::skinStates
