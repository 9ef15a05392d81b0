#pragma once

#include <memory>
#include <string>

#include "platform/core/Observable.h"
#include "platform/services/IAudio.h"

namespace vellodrim {

// The music and sound-effect switches and the sounds now playing. A switch that really changes
// posts its volume event ("change_volume_music" / "change_volume_sound_effect") on the event bus
// before anyone else hears of the change, however it was written (directly or by a binding).
class GameSound : public platform::Observable {
  public:
    GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    platform::Property<bool> enableMusic{this, "enableMusic", false};
    platform::Property<bool> enableSoundEffect{this, "enableSoundEffect", false};

    // Written only by the sound manager.
    bool isHideMusic = false;
    std::string music;  // asset id of the track now playing
    std::shared_ptr<platform::services::IAudioChannel> musicChanel;
    std::string soundEffect;  // asset id of the effect playing, or the last one played
    std::shared_ptr<platform::services::IAudioChannel> soundEffectChannel;

  private:
    // Connected first, so each switch's event goes out before its other listeners and before the
    // property-change notification.
    platform::Connection musicSwitch_;
    platform::Connection soundEffectSwitch_;
};

}  // namespace vellodrim
