/*
 * Posts sound and application events to the running game and checks what arrives at a fake audio
 * service: which assets were requested, which channel plays, how often and how loud. The game's
 * sound model is the shared state, since its switches are set directly and it holds the current
 * music channel. Tests keep a channel handle from before an event, so they can tell a stopped
 * channel from its replacement. One fixture starts the application first; the other only prepares
 * it, so a test can alter the audio service before the start event.
 */
#include <gtest/gtest.h>

#include "business/SoundManager.h"
#include "events/MainManagerEvent.h"
#include "events/SoundEvent.h"
#include "model/entity/GameSound.h"
#include "platform/services/IAudio.h"
#include "support/ShellFixture.h"

namespace {

using vellodrim::MainManagerEvent;
using vellodrim::SoundEvent;
using Channel = fakes::FakeAudio::Channel;

constexpr const char* MENU = SoundEvent::MENU_MUSIC;
constexpr const char* BATTLE = SoundEvent::LEVEL_MUSIC;

// Start-up already requests the menu music, so request counts in these tests begin at 1, not 0.
class SoundManagerTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override { startApplication(); }

    void playMusic(const char* track) { post(SoundEvent(SoundEvent::PLAY_MUSIC, track)); }
    void playEffect(const char* effect) { post(SoundEvent(SoundEvent::PLAY_SOUND_EFFECT, effect)); }
    vellodrim::GameSound& sound() { return *model().gameSound(); }
    // Gives the newest channel for an asset. Take the handle before the asset is requested again,
    // or the older channel can no longer be reached this way.
    std::shared_ptr<Channel> channelOf(const char* asset) { return audio->lastChannelOf(asset); }
};

TEST_F(SoundManagerTest, StartUpLoopsTheMenuMusicAtFullVolume) {
    auto menu = channelOf(MENU);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->loops, platform::services::IAudio::LOOP_FOREVER);
    EXPECT_TRUE(menu->playing());
    EXPECT_EQ(menu->volume, 1.0);
    EXPECT_EQ(sound().music, MENU);
    // The model must hold the very channel that plays, because later volume changes and stops are
    // checked on that object.
    EXPECT_EQ(sound().musicChanel, menu);
}

TEST_F(SoundManagerTest, AskingForTheTrackThatPlaysChangesNothing) {
    auto menu = channelOf(MENU);
    // Counting the volume writes catches a repeated 1.0 over 1.0, which comparing the volume
    // itself would miss.
    const auto volumeCalls = menu->volumeHistory.size();
    playMusic(MENU);
    EXPECT_EQ(audio->requests.size(), 1u);
    EXPECT_TRUE(menu->playing());
    EXPECT_EQ(menu->volumeHistory.size(), volumeCalls);  // not even the volume is applied again
}

TEST_F(SoundManagerTest, AnotherTrackStopsTheOldOneAndStartsFromItsBeginning) {
    auto menu = channelOf(MENU);
    playMusic(BATTLE);
    auto battle = channelOf(BATTLE);
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(menu->stopped);
    EXPECT_TRUE(battle->playing());
    EXPECT_EQ(battle->volume, 1.0);
    playMusic(MENU);
    EXPECT_TRUE(battle->stopped);
    EXPECT_NE(channelOf(MENU), menu);  // a new start, not the old channel
    // Three starts have happened by now, menu, battle and menu again, yet the sum is 1 + 0 because
    // the first two channels were stopped.
    EXPECT_EQ(audio->playingCount(MENU) + audio->playingCount(BATTLE), 1);
}

TEST_F(SoundManagerTest, MusicSwitchedOffPlaysOnSilentlyAndIsHeardAgainWhenSwitchedOn) {
    auto menu = channelOf(MENU);
    // Assigning the switch is enough to reach the playing channel; no event is posted here.
    sound().enableMusic = false;
    EXPECT_TRUE(menu->playing());
    EXPECT_EQ(menu->volume, 0.0);
    playMusic(BATTLE);  // a new track while switched off starts silent
    auto battle = channelOf(BATTLE);
    EXPECT_EQ(battle->volume, 0.0);
    sound().enableMusic = true;
    EXPECT_TRUE(battle->playing());
    EXPECT_EQ(battle->volume, 1.0);
    EXPECT_EQ(audio->requests.size(), 2u);  // never restarted
}

TEST_F(SoundManagerTest, BackgroundSilencesOnlyTheMusicAndForegroundBringsItBack) {
    playEffect(SoundEvent::COMBO_SOUND_EFFECT);
    auto menu = channelOf(MENU);
    auto combo = channelOf(SoundEvent::COMBO_SOUND_EFFECT);
    post(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);
    // Background muting has its own flag beside enableMusic. Music is heard only with enableMusic
    // true and isHideMusic false, so either one alone keeps the volume at 0.0.
    EXPECT_TRUE(sound().isHideMusic);
    EXPECT_EQ(menu->volume, 0.0);
    EXPECT_EQ(combo->volume, 1.0);
    sound().enableMusic = false;
    sound().enableMusic = true;  // the switch alone does not end the background muting
    EXPECT_EQ(menu->volume, 0.0);
    post(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION);
    EXPECT_FALSE(sound().isHideMusic);
    EXPECT_EQ(menu->volume, 1.0);
    EXPECT_TRUE(menu->playing());
}

TEST_F(SoundManagerTest, ANewEffectCutsTheOneThatPlays) {
    playEffect(SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT);
    auto first = channelOf(SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT);
    // The same effect is used twice on purpose: unlike music, a repeated effect is not taken as
    // already playing but gets a new channel, and the old one stops.
    playEffect(SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT);
    auto second = channelOf(SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->stopped);
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(second->loops, 1);
    EXPECT_TRUE(channelOf(MENU)->playing());  // effects never touch the music
}

TEST_F(SoundManagerTest, TheEffectSwitchReachesThePlayingEffectAndTheLaterOnes) {
    playEffect(SoundEvent::REVEAL_RECT_AREA_SOUND_EFFECT);
    auto reveal = channelOf(SoundEvent::REVEAL_RECT_AREA_SOUND_EFFECT);
    sound().enableSoundEffect = false;
    EXPECT_EQ(reveal->volume, 0.0);
    EXPECT_EQ(channelOf(MENU)->volume, 1.0);
    // An effect requested while effects are off still gets a channel, only a silent one, which is
    // why switching them on can raise this same effect to 1.0.
    playEffect(SoundEvent::ERROR_CLICK_SOUND_EFFECT);
    EXPECT_EQ(channelOf(SoundEvent::ERROR_CLICK_SOUND_EFFECT)->volume, 0.0);
    sound().enableSoundEffect = true;
    EXPECT_EQ(channelOf(SoundEvent::ERROR_CLICK_SOUND_EFFECT)->volume, 1.0);
}

TEST_F(SoundManagerTest, AnEventWithoutASoundPlaysNothing) {
    post(SoundEvent(SoundEvent::PLAY_MUSIC));
    post(SoundEvent(SoundEvent::PLAY_SOUND_EFFECT));
    // The one request is the menu music from start-up; neither event without an asset added
    // another or stopped it.
    EXPECT_EQ(audio->requests.size(), 1u);
    EXPECT_TRUE(channelOf(MENU)->playing());
}

class SoundManagerWithoutStartTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override { prepareApplication(); }
};

// No music channel exists yet, so each of these events has to cope with a null musicChanel and
// must not start a sound by itself.
TEST_F(SoundManagerWithoutStartTest, AVolumeEventBeforeAnySoundDoesNothing) {
    post(SoundEvent(SoundEvent::CHANGE_VOLUME_MUSIC));
    post(SoundEvent(SoundEvent::CHANGE_VOLUME_SOUND_EFFECT));
    post(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);
    post(MainManagerEvent::ACTIVATE_MOBILE_APPLICATION);
    EXPECT_TRUE(audio->requests.empty());
    EXPECT_EQ(model().gameSound()->musicChanel, nullptr);
}

TEST_F(SoundManagerWithoutStartTest, WithoutAnAudioDeviceTheGameGoesOnInSilence) {
    // Must be set before the start event, because that event is what requests the menu music.
    audio->giveNoChannel = true;
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    EXPECT_EQ(state(), "startGame");
    EXPECT_EQ(model().gameSound()->musicChanel, nullptr);
    post(SoundEvent(SoundEvent::PLAY_SOUND_EFFECT, SoundEvent::COMBO_SOUND_EFFECT));
    model().gameSound()->enableMusic = false;
    model().gameSound()->enableSoundEffect = false;
    post(MainManagerEvent::DEACTIVATE_MOBILE_APPLICATION);

    // Without a channel there is no "same track" to keep: the next request plays it.
    audio->giveNoChannel = false;
    post(SoundEvent(SoundEvent::PLAY_MUSIC, MENU));
    auto menu = audio->lastChannelOf(MENU);
    ASSERT_NE(menu, nullptr);
    // The new channel starts silent for two reasons set up above: enableMusic is false and the
    // application is in the background.
    EXPECT_EQ(menu->volume, 0.0);
    // Requests are recorded even when no channel is given, so the list holds the menu music from
    // start-up, the effect and the menu music again.
    EXPECT_EQ(audio->requests,
              (std::vector<std::string>{MENU, SoundEvent::COMBO_SOUND_EFFECT, MENU}));
}

TEST_F(SoundManagerWithoutStartTest, WithoutAnyAudioServiceNothingPlaysAndNothingFails) {
    // The cached instances and the event bus are cleared before a new event map is built, so that
    // the objects prepared by the fixture do not answer the events below.
    platform::eventmap::InstanceCache::reset();
    platform::EventBus::reset();
    map = std::make_unique<vellodrim::MobileEventMap>();
    // The model is reached anew after the reset, so it needs the data folder again before the
    // start event.
    model().saveSharedData()->setDataFolder(dataFolder);
    post(platform::Event(vellodrim::MainEventMap::APPLICATION_START));
    post(SoundEvent(SoundEvent::PLAY_SOUND_EFFECT, SoundEvent::COMBO_SOUND_EFFECT));
    EXPECT_EQ(state(), "startGame");
    EXPECT_EQ(model().gameSound()->musicChanel, nullptr);
}

}  // namespace
