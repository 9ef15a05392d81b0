/*
 * Events are checked for what they carry and for the exact text of their types, and the gateway
 * for how callers find it. The gateway is reached through a static accessor, so its state outlasts
 * a single test; the tests therefore set it explicitly, either by resetting it or by installing a
 * recording one. The last test pins constants and the form a game id must have.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/CreatePersonageEvent.h"
#include "events/MainManagerEvent.h"
#include "events/NavigateToURL.h"
#include "events/PauseEvent.h"
#include "events/SoundEvent.h"
#include "gateway/ANEGatewayClass.h"
#include "model/ADConst.h"
#include "model/Const.h"
#include "support/RecordingGateway.h"

using namespace vellodrim;

TEST(Events, BubbleAndAreNotCancelableWithTheirPayloads) {
    MainManagerEvent play(MainManagerEvent::GO_TO_PLAY_LEVEL, 7);
    EXPECT_EQ(play.type(), "go_to_play_level");
    EXPECT_EQ(play.level(), 7);
    EXPECT_TRUE(play.bubbles());
    EXPECT_FALSE(play.cancelable());
    // A level event made without a level carries 0, so the payload can be read for any event of
    // this class.
    EXPECT_EQ(MainManagerEvent(MainManagerEvent::GO_TO_LEVEL_MAP).level(), 0);

    PauseEvent pause(PauseEvent::SET_GAME_PAUSE, true);
    EXPECT_TRUE(pause.setPause());
    EXPECT_TRUE(pause.bubbles());

    SoundEvent volume(SoundEvent::CHANGE_VOLUME_MUSIC);
    EXPECT_EQ(volume.soundClass(), "");
    EXPECT_EQ(SoundEvent(SoundEvent::PLAY_MUSIC, SoundEvent::MENU_MUSIC).soundClass(),
              "music/menu");

    auto hero = std::make_shared<Personage>();
    CreatePersonageEvent create(CreatePersonageEvent::CREATE_PERSONAGE, hero);
    EXPECT_EQ(create.type(), "create_Personage");
    EXPECT_EQ(create.personage(), hero);

    NavigateToURL link(NavigateToURL::NAVIGATE_TO_RPG);
    EXPECT_EQ(link.type(), "NAVIGATE_TO_RPG");
    EXPECT_FALSE(link.cancelable());
}

// These texts are what listeners are matched by, so renaming one is a change of behavior. The
// navigation types are in upper case, unlike the others.
TEST(Events, TypeStrings) {
    const std::pair<const char*, const char*> types[] = {
        {MainManagerEvent::START_NEW_GAME, "start_new_game"},
        {MainManagerEvent::OPEN_START_PAGE, "open_start_page"},
        {MainManagerEvent::GO_TO_FINISH_LEVEL, "go_to_finish_level"},
        {MainManagerEvent::OPEN_CHARACTER_PAGE, "open_character_page"},
        {MainManagerEvent::ACTIVATE_MOBILE_APPLICATION, "activate_mobile_application"},
        {MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION, "deactivate_mobile_application"},
        {MainManagerEvent::SAVE_PROGRESS, "save_progress"},
        {MainManagerEvent::LOAD_PROGRESS, "load_progress"},
        {SoundEvent::PLAY_SOUND_EFFECT, "play_sound_effect"},
        {SoundEvent::CHANGE_VOLUME_SOUND_EFFECT, "change_volume_sound_effect"},
        {NavigateToURL::NAVIGATE_TO_ANDROID_MARKET, "NAVIGATE_TO_ANDROID_MARKET"},
        {NavigateToURL::NAVIGATE_TO_QUILLFEN, "NAVIGATE_TO_QUILLFEN"},
    };
    for (const auto& [constant, text] : types) {
        // Compares the characters; comparing the two pointers would say nothing about the text.
        EXPECT_STREQ(constant, text);
    }
}

TEST(Gateway, BeforeInstallationCallsReachADoNothingGateway) {
    // An earlier test in the same process may have installed a gateway, so the starting state is
    // restored first.
    ANEGatewayClass::reset();
    EXPECT_FALSE(ANEGatewayClass::isInstalled());
    auto& gateway = ANEGatewayClass::gatewayClass();
    gateway.hideAd();
    gateway.track(2, "LevelUp", "LevelUp");
    gateway.activateActivityHandler();
    EXPECT_FALSE(gateway.isIos());
    EXPECT_EQ(gateway.gameId(), "");
}

TEST(Gateway, AfterInstallationEveryCallerReachesTheSameGateway) {
    testsupport::RecordingGateway::Installed gateway;
    EXPECT_TRUE(ANEGatewayClass::isInstalled());
    // Compares addresses: the accessor must hand out the installed object itself, or calls made
    // through it would not show up in the recording below.
    EXPECT_EQ(&ANEGatewayClass::gatewayClass(), gateway.shared().get());
    // Both calls leave out arguments, so the recorded text also pins the defaults: trackLevel and
    // start for tracking, false for the ad.
    ANEGatewayClass::gatewayClass().track(3);
    ANEGatewayClass::gatewayClass().showAd();
    EXPECT_EQ(gateway->calls,
              (std::vector<std::string>{"track 3 trackLevel start", "showAd false"}));
}

TEST(Constants, StoreNameIsThePrefixAndTheGameId) {
    EXPECT_EQ(ADConst::UNIQUE_ID, std::string("com.quillfen.vellodrim.") + build_settings::GAME_ID);
    EXPECT_EQ(ADConst::UNIQUE_ID.size(), std::string("com.quillfen.vellodrim.").size() + 16);
    // An id needs 16 characters of an accepted kind. The second case has only 15. The third and
    // fourth are 16 long, so length alone would let them through, and they are refused for the
    // characters they contain.
    EXPECT_TRUE(ADConst::isGameId("0123456789abcdeF"));
    EXPECT_FALSE(ADConst::isGameId("0123456789abcde"));
    EXPECT_FALSE(ADConst::isGameId("0123456789abcde/"));
    EXPECT_FALSE(ADConst::isGameId("../../etc/passwd"));
    EXPECT_EQ(ADConst::PAUSE_POPUP_AD_TIME, 180000.0);
    EXPECT_EQ(Const::FPS, 31);
    EXPECT_EQ(Const::MONSTER_MAKE_MOVE_DELAY, 1000.0);
}
