#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "AssetFolder.h"
#include "platform/sdl/SdlAudio.h"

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

// Puts SDL_AUDIODRIVER back as it was.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            old_ = old;
        }
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

  private:
    std::optional<std::string> old_;
};
}  // namespace

TEST_F(SdlAudioTest, PlaysAssetsOnChannelsThatSpeakOnlyForTheirOwnSound) {
    AudioDriver driver("dummy");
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
    EXPECT_EQ(Mix_Playing(-1), 2);  // the music and the next sound play on
    next->stop();

    EXPECT_FALSE(audio.play("sounds/none", 1));
    EXPECT_FALSE(audio.play("sounds/broken", 1));
    EXPECT_FALSE(audio.play("../music/menu", 1));
    EXPECT_FALSE(audio.play("sounds/pop", 0));
}

TEST_F(SdlAudioTest, WithoutAnAudioDeviceEverySoundIsSilenceAndNothingFails) {
    AudioDriver driver("no_such_driver");
    SdlAudio audio{AssetLocator(assets.root())};
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(audio.play("music/menu", IAudio::LOOP_FOREVER));
    EXPECT_FALSE(audio.play("sounds/pop", 1));
}

TEST_F(SdlAudioTest, AChannelHandleOutlivingTheAudioServiceDoesNothing) {
    AudioDriver driver("dummy");
    std::shared_ptr<platform::services::IAudioChannel> channel;
    {
        SdlAudio audio{AssetLocator(assets.root())};
        channel = audio.play("music/menu", IAudio::LOOP_FOREVER);
        ASSERT_TRUE(channel);
    }
    channel->setVolume(0);
    channel->stop();
}
