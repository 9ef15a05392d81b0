#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sdl/AssetLocator.h"
#include "platform/services/IAudio.h"

namespace platform::sdl {

// Sounds through SDL_mixer: each asset is loaded once (assets/<id>.wav) and played on a free
// mixer channel. Without an audio device, or for an asset that cannot be read, play() gives no
// channel and nothing is heard; nothing fails.
class SdlAudio : public services::IAudio {
  public:
    explicit SdlAudio(AssetLocator assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const;
    std::shared_ptr<services::IAudioChannel> play(const std::string& assetId, int loops) override;

    struct State;

  private:
    AssetLocator assets_;
    std::shared_ptr<State> state_;
};

}  // namespace platform::sdl
