#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sdl/AssetLocator.h"
#include "platform/services/IAudio.h"

namespace platform::sdl {

// Sounds through SDL_mixer. A sound effect is loaded once (assets/<id>.wav) and played on a
// free mixer channel; a track (an id under music/) is streamed from its file through the
// mixer's one music stream, so it is never decoded whole, and starting a track ends the one
// before. Without an audio device, or for an asset that cannot be read, play() gives no
// channel and nothing is heard; nothing fails.
//
// The device may open later than the service is made (open()): the runtime opens it after the
// window's first frame, so that starting the audio does not hold that frame back. A track asked
// for before then starts when the device opens, with the volume its handle was given meanwhile;
// a sound effect asked for before then is not heard.
class SdlAudio : public services::IAudio {
  public:
    explicit SdlAudio(AssetLocator assets, bool openNow = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device (once; later calls do nothing).
    void open();
    bool hasDevice() const;
    std::shared_ptr<services::IAudioChannel> play(const std::string& assetId, int loops) override;

    // Whether an asset id is a track, streamed rather than loaded.
    static bool isTrack(const std::string& assetId);

    struct State;

  private:
    AssetLocator assets_;
    std::shared_ptr<State> state_;
};

}  // namespace platform::sdl
