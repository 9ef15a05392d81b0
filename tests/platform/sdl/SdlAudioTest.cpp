#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "AssetFolder.h"
#include "LogCapture.h"
#include "platform/sdl/SdlAudio.h"
#include "support/ScopedEnvironment.h"

using platform::sdl::AssetLocator;
using platform::sdl::SdlAudio;
using platform::services::IAudio;

namespace {
class SdlAudioTest : public ::testing::Test {
  protected:
    SdlAudioTest() {
        // Long enough that nothing ends by itself while a test runs, however slow the machine.
        assets.writeWav("sounds/pop.wav", 5000);
        assets.writeWav("music/menu.wav", 5000);
        assets.write("sounds/broken.wav", "RIFF nonsense");
    }
    AssetFolder assets;
};

}  // namespace

TEST_F(SdlAudioTest, PlaysAssetsOnChannelsThatSpeakOnlyForTheirOwnSound) {
    const fakes::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio{AssetLocator(assets.root())};
    ASSERT_TRUE(audio.hasDevice());

    auto music = audio.play("music/menu", IAudio::LOOP_FOREVER);
    auto effect = audio.play("sounds/pop", 1);
    ASSERT_TRUE(music);
    ASSERT_TRUE(effect);
    music->setVolume(0);
    music->setVolume(1);

    // Stopped, a handle does nothing any more, even when its mixer channel is handed to the
    // next sound.
    effect->stop();
    auto next = audio.play("sounds/pop", 1);
    ASSERT_TRUE(next);
    next->setVolume(1);
    effect->setVolume(0);
    effect->stop();
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch)) {
            EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME) << "channel " << ch;
        }
    }
    // The music (streamed, not on a channel) and the next sound play on.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    next->stop();

    EXPECT_FALSE(audio.play("sounds/none", 1));
    EXPECT_FALSE(audio.play("sounds/broken", 1));
    EXPECT_FALSE(audio.play("../music/menu", 1));
    EXPECT_FALSE(audio.play("sounds/pop", 0));
}

// A sound that is missing or does not decode is silence, said once with its file and the
// reason; an empty id is no sound at all and says nothing.
TEST_F(SdlAudioTest, AnUnusableSoundIsSaidOnceWithItsFileAndTheReason) {
    const fakes::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    assets.write("music/broken.wav", "RIFF nonsense");
    const LogCapture log;
    SdlAudio audio{AssetLocator(assets.root())};
    ASSERT_TRUE(audio.hasDevice());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(audio.play("sounds/none", 1));
        EXPECT_FALSE(audio.play("sounds/broken", 1));
        EXPECT_FALSE(audio.play("music/none", IAudio::LOOP_FOREVER));
        EXPECT_FALSE(audio.play("music/broken", IAudio::LOOP_FOREVER));
        EXPECT_FALSE(audio.play("", 1));
    }
    EXPECT_EQ(log.count({"Sound sounds/none", "no such file", assets.root().string()}), 1);
    EXPECT_EQ(log.count({"Sound music/none", "no such file"}), 1);
    EXPECT_EQ(log.count({"broken.wav", "sounds", "cannot be played"}), 1);
    EXPECT_EQ(log.count({"broken.wav", "music", "cannot be played"}), 1);
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceEverySoundIsSilenceAndNothingFails) {
    const fakes::ScopedEnvironment driver("SDL_AUDIODRIVER", "no_such_driver");
    SdlAudio audio{AssetLocator(assets.root())};
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(audio.play("music/menu", IAudio::LOOP_FOREVER));
    EXPECT_FALSE(audio.play("sounds/pop", 1));
}

TEST_F(SdlAudioTest, AChannelHandleOutlivingTheAudioServiceDoesNothing) {
    const fakes::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    std::shared_ptr<platform::services::IAudioChannel> channel;
    {
        SdlAudio audio{AssetLocator(assets.root())};
        channel = audio.play("music/menu", IAudio::LOOP_FOREVER);
        ASSERT_TRUE(channel);
    }
    channel->setVolume(0);
    channel->stop();
}

// Tracks stream through the mixer's one music stream: a new track ends the one before, whose
// handle then does nothing.
TEST_F(SdlAudioTest, ANewTrackEndsThePreviousOneWhoseHandleNoLongerSpeaks) {
    const fakes::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    assets.writeWav("music/battle.wav", 5000);
    SdlAudio audio{AssetLocator(assets.root())};
    ASSERT_TRUE(audio.hasDevice());
    auto menu = audio.play("music/menu", IAudio::LOOP_FOREVER);
    auto battle = audio.play("music/battle", IAudio::LOOP_FOREVER);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(battle);
    battle->setVolume(0);
    menu->setVolume(1);
    menu->stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    battle->stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(audio.play("music/none", IAudio::LOOP_FOREVER));
}

// The runtime opens the device after the window's first frame: a track asked for before
// starts then, with the volume its handle was given meanwhile (a switched-off track plays on
// silent); a sound effect before then is not heard.
TEST_F(SdlAudioTest, ATrackAskedForBeforeTheDeviceOpensStartsWhenItOpens) {
    const fakes::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    {
        SdlAudio audio(AssetLocator(assets.root()), false);
        EXPECT_FALSE(audio.hasDevice());
        auto music = audio.play("music/menu", IAudio::LOOP_FOREVER);
        ASSERT_TRUE(music);
        music->setVolume(0);
        EXPECT_FALSE(audio.play("sounds/pop", 1));
        EXPECT_FALSE(audio.play("music/none", IAudio::LOOP_FOREVER));

        audio.open();
        ASSERT_TRUE(audio.hasDevice());
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
        music->setVolume(1);
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
        EXPECT_TRUE(audio.play("sounds/pop", 1));
    }
    // A track stopped before the device opens never starts.
    SdlAudio audio(AssetLocator(assets.root()), false);
    audio.play("music/menu", IAudio::LOOP_FOREVER)->stop();
    audio.open();
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_FALSE(Mix_PlayingMusic());
}
