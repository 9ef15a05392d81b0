#pragma once

#include <memory>
#include <string>

#include "events/SoundEvent.h"
#include "model/entity/GameSound.h"
#include "platform/core/Observable.h"
#include "platform/services/IAudio.h"

namespace vellodrim {

// Plays one looping music track and one sound effect at a time, at volume 1 or 0 from the
// switches of the model's GameSound. Sounds always play: a switched-off one plays silently.
class SoundManager : public platform::Observable {
  public:
    platform::Property<std::shared_ptr<GameSound>> gameSound{this, "gameSound"};
    // The platform's audio output; none plays nothing.
    std::shared_ptr<platform::services::IAudio> audio;

    void musicStart(const SoundEvent& event);
    void soundEffectStart(const SoundEvent& event);
    void setMusicVolume();
    void setSoundEffectVolume();
    void hideMusic();
    void showMusic();

  private:
    std::shared_ptr<platform::services::IAudioChannel> play(const std::string& soundClass,
                                                            int loops);
};

}  // namespace vellodrim
