#pragma once

#include <memory>
#include <string>

namespace platform::services {

// One sound being played. The handle speaks only for the sound it was handed out for: once
// that sound has ended or been stopped, stop() and setVolume() do nothing, even when the
// platform reuses the underlying mixer channel for another sound.
class IAudioChannel {
  public:
    virtual ~IAudioChannel() = default;
    virtual void stop() = 0;
    // 0 is silent, 1 is full volume; the game uses nothing in between.
    virtual void setVolume(double volume) = 0;
};

// Sounds and music are played by asset id ("sounds/combo", "music/menu"), from their start.
class IAudio {
  public:
    // A loop count this large means "until stopped": no run lasts long enough to reach it.
    static constexpr int LOOP_FOREVER = 2147483647;

    virtual ~IAudio() = default;
    // Plays the asset `loops` times in a row (1: once). Gives no channel when nothing can be
    // played (no audio device, an unknown asset, no free mixer channel); that is silence, not
    // an error.
    virtual std::shared_ptr<IAudioChannel> play(const std::string& assetId, int loops) = 0;
};

}  // namespace platform::services
