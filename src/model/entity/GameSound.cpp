/*
 * Ties each switch to its own volume event. The handlers ignore the old and new values, so the
 * event tells only which switch changed.
 */
#include "model/entity/GameSound.h"

#include "events/SoundEvent.h"
#include "platform/core/EventBus.h"

namespace vellodrim {

GameSound::GameSound()
    : musicSwitch_(enableMusic.onChange([](const bool&, const bool&) {
          platform::EventBus::post(SoundEvent(SoundEvent::CHANGE_VOLUME_MUSIC));
      })),
      soundEffectSwitch_(enableSoundEffect.onChange([](const bool&, const bool&) {
          platform::EventBus::post(SoundEvent(SoundEvent::CHANGE_VOLUME_SOUND_EFFECT));
      })) {}

}  // namespace vellodrim
