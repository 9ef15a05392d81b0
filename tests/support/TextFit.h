#pragma once

#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "support/GameHarness.h"

namespace testsupport {

// Every label that shows below `root`: its text is no wider than its box, and its box keeps
// within its parent's width (a caption within its panel, a button's text on the button's face).
// Gives one line per text that does not fit.
void collectMisfits(const platform::ui::Component& root, const std::string& where,
                    std::vector<std::string>& misfits);

// Lays the stage out, then fails the test once for each text below `screen` or on the pop-up
// layer that does not fit.
void expectTextsFit(GameHarness& h, const platform::ui::Component& screen,
                    const std::string& where);

}  // namespace testsupport
