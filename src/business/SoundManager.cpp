/*
 * Starts and stops the sounds and sets their volume, keeping the current ids and channels in the
 * model's GameSound and no state of its own. A start request replaces the running channel, then
 * applies the volume at once, so a switched-off sound still runs silently. Hiding and showing
 * music only flip a flag and recompute the volume, leaving the track's position alone.
 */
#include "business/SoundManager.h"

namespace vellodrim {

using platform::services::IAudio;

void SoundManager::musicStart(const SoundEvent& event) {
    auto sound = gameSound();
    const std::string& requested = event.soundClass();
    if (!sound || requested.empty()) {
        return;
    }
    // Both parts matter: if the last attempt gave no channel, a request for the same id tries to
    // play it again.
    if (!sound->music.empty() && sound->musicChanel) {
        if (sound->music == requested) {
            return;  // the same track plays on from where it is
        }
        // Stop the old track before its channel is overwritten below, or both would sound
        // together.
        sound->musicChanel->stop();
    }
    sound->music = requested;
    sound->musicChanel = play(requested, IAudio::LOOP_FOREVER);
    setMusicVolume();
}

void SoundManager::soundEffectStart(const SoundEvent& event) {
    auto sound = gameSound();
    const std::string& requested = event.soundClass();
    if (!sound || requested.empty()) {
        return;
    }
    if (!sound->soundEffect.empty() && sound->soundEffectChannel) {
        sound->soundEffectChannel->stop();  // cut, whether or not it has ended
    }
    sound->soundEffect = requested;
    sound->soundEffectChannel = play(requested, 1);
    setSoundEffectVolume();
}

void SoundManager::setMusicVolume() {
    auto sound = gameSound();
    if (!sound || !sound->musicChanel) {
        return;
    }
    sound->musicChanel->setVolume(sound->enableMusic() && !sound->isHideMusic ? 1.0 : 0.0);
}

void SoundManager::setSoundEffectVolume() {
    auto sound = gameSound();
    if (!sound || !sound->soundEffectChannel) {
        return;
    }
    sound->soundEffectChannel->setVolume(sound->enableSoundEffect() ? 1.0 : 0.0);
}

void SoundManager::hideMusic() {
    if (auto sound = gameSound()) {
        // Kept apart from the player's own switch, so showing the music again does not turn on
        // music the player has switched off.
        sound->isHideMusic = true;
        setMusicVolume();
    }
}

void SoundManager::showMusic() {
    if (auto sound = gameSound()) {
        sound->isHideMusic = false;
        setMusicVolume();
    }
}

std::shared_ptr<platform::services::IAudioChannel> SoundManager::play(const std::string& soundClass,
                                                                      int loops) {
    return audio ? audio->play(soundClass, loops) : nullptr;
}

}  // namespace vellodrim
