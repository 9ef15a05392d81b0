#pragma once

#include <string>

#include "platform/ui/Component.h"
#include "support/GameHarness.h"

namespace testsupport {

// Lays the stage out, then fails the test once for each text shown below `screen` or on the
// pop-up layer that is not in the language ("en" or "ru"): a Russian text holds no Latin
// letter and an English one no Cyrillic letter, so a text left untranslated, a missing key
// (which shows as the key) or a text built in code shows up. Fails too when no text in the
// language shows at all.
void expectTextsInLanguage(GameHarness& h, const platform::ui::Component& screen,
                           const std::string& language);

}  // namespace testsupport
