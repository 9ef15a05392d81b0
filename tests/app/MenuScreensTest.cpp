#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "platform/core/EventBus.h"
#include "platform/ui/Label.h"
#include "platform/ui/ToggleButton.h"
#include "support/GameHarness.h"
#include "view/LocaleItemRenderer.h"
#include "view/PersonageItemRenderer.h"
#include "view/popup/ConfirmCleareSaveData.h"

using testsupport::GameHarness;
using vellodrim::MainManagerEvent;
using vellodrim::MobileGame;

TEST(MenuScreenPictures, StartPageAndPersonageCreationInBothLanguages) {
    for (const std::string language : {"en", "ru"}) {
        GameHarness h({.languageCode = language});
        h.advanceFrames(2);
        h.renderPng("start-page-" + language);
        MainManagerEvent start(MainManagerEvent::START_NEW_GAME);
        platform::EventBus::post(start);
        h.advanceFrames(2);
        h.renderPng("create-personage-" + language);
    }
}
