#pragma once

#include "platform/ui/Label.h"

namespace vellodrim::buttonLabelStyle {

// The look of a label on a menu button: cream display letters, centred.
void apply(platform::ui::Label& label, float fontSize = 22);

}  // namespace vellodrim::buttonLabelStyle
