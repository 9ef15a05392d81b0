/*
 * Keeps two switches and a model's sound settings in step through two layers of connections. The
 * outer layer follows which settings object the model holds; the inner one ties each switch to its
 * setting in both directions. Replacing either object drops the ties that depended on it.
 */
#include "view/control/GameSoundToggles.h"

#include "view/skin/buttons/MusicToggleButtonSkin.h"
#include "view/skin/buttons/SoundToggleButtonSkin.h"

namespace vellodrim {

GameSoundToggles::GameSoundToggles()
    : sound_(std::make_shared<platform::ui::ToggleButton>()),
      music_(std::make_shared<platform::ui::ToggleButton>()) {
    sound_->setName("soundToggle");
    sound_->setSkin(std::make_shared<SoundToggleButtonSkin>());
    sound_->setSize(SIZE, SIZE);
    music_->setName("musicToggle");
    music_->setSkin(std::make_shared<MusicToggleButtonSkin>());
    music_->setSize(SIZE, SIZE);
}

void GameSoundToggles::setModel(const std::shared_ptr<MainModel>& model) {
    modelConnections_.clear();
    // Without this, passing no model would leave the switches writing to the old settings.
    soundConnections_.clear();
    if (model) {
        modelConnections_ += model->gameSound.bind(
            [this](const std::shared_ptr<GameSound>& sound) { bindSound(sound); });
    }
}

void GameSoundToggles::bindSound(const std::shared_ptr<GameSound>& sound) {
    soundConnections_.clear();
    if (!sound) {
        return;
    }
    const auto tie = [this](platform::Property<bool>& setting, platform::ui::ToggleButton& toggle) {
        // Copied before the listeners are attached, so taking over the setting's value does not
        // write back to it.
        toggle.selected = setting();
        soundConnections_ +=
            setting.onChange([&toggle](const bool&, const bool& now) { toggle.selected = now; });
        soundConnections_ +=
            toggle.selected.onChange([&setting](const bool&, const bool& now) { setting = now; });
    };
    tie(sound->enableSoundEffect, *sound_);
    tie(sound->enableMusic, *music_);
}

}  // namespace vellodrim
