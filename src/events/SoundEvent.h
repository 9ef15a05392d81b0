#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vellodrim {

// Music, sound effects and the two switches' volume changes. soundClass is a sound asset id;
// two requests name the same sound when they carry the same id; empty means none.
class SoundEvent : public platform::Event {
  public:
    static constexpr const char* PLAY_MUSIC = "play_music";
    static constexpr const char* PLAY_SOUND_EFFECT = "play_sound_effect";
    static constexpr const char* CHANGE_VOLUME_MUSIC = "change_volume_music";
    static constexpr const char* CHANGE_VOLUME_SOUND_EFFECT = "change_volume_sound_effect";

    static constexpr const char* MENU_MUSIC = "music/menu";
    static constexpr const char* LEVEL_MUSIC = "music/battle";
    static constexpr const char* ERROR_CLICK_SOUND_EFFECT = "sounds/error_click";
    static constexpr const char* REVEAL_RECT_AREA_SOUND_EFFECT = "sounds/reveal";
    static constexpr const char* OPEN_RECT_AREA_SOUND_EFFECT = "sounds/burn_line";
    static constexpr const char* COMBO_SOUND_EFFECT = "sounds/combo";

    explicit SoundEvent(std::string type, std::string soundClass = {}, bool bubbles = true,
                        bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), soundClass_(std::move(soundClass)) {}

    const std::string& soundClass() const { return soundClass_; }

  private:
    std::string soundClass_;
};

}  // namespace vellodrim
