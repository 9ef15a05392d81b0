#pragma once

#include <memory>

#include "model/MainModel.h"
#include "platform/core/Signal.h"
#include "platform/ui/ToggleButton.h"

namespace vellodrim {

// The sound-effect and music switches that the start page and personage creation share. Each
// shows its switch of the model's sound settings and writes it when the player toggles it, and
// follows the settings whoever changes them.
class GameSoundToggles {
  public:
    static constexpr float SIZE = 64;

    GameSoundToggles();
    GameSoundToggles(const GameSoundToggles&) = delete;
    GameSoundToggles& operator=(const GameSoundToggles&) = delete;

    // Ties both switches to the model's sound settings (and to the settings the model holds
    // later); none unties them.
    void setModel(const std::shared_ptr<MainModel>& model);

    const std::shared_ptr<platform::ui::ToggleButton>& soundToggle() const { return sound_; }
    const std::shared_ptr<platform::ui::ToggleButton>& musicToggle() const { return music_; }

  private:
    void bindSound(const std::shared_ptr<GameSound>& sound);

    std::shared_ptr<platform::ui::ToggleButton> sound_;
    std::shared_ptr<platform::ui::ToggleButton> music_;
    platform::ConnectionSet modelConnections_;
    platform::ConnectionSet soundConnections_;
};

}  // namespace vellodrim
