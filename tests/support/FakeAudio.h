#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/IAudio.h"

namespace fakes {

// An audio service that plays nothing and remembers every request.
class FakeAudio : public platform::services::IAudio {
  public:
    struct Channel : platform::services::IAudioChannel {
        std::string assetId;
        int loops = 0;
        bool stopped = false;
        double volume = 1.0;
        std::vector<double> volumeHistory;  // every setVolume call, in order

        void stop() override { stopped = true; }
        void setVolume(double v) override {
            if (!stopped) {
                volume = v;
            }
            volumeHistory.push_back(v);
        }
        bool playing() const { return !stopped; }
    };

    // While true, play() answers like a machine without an audio device.
    bool giveNoChannel = false;

    std::shared_ptr<platform::services::IAudioChannel> play(const std::string& assetId,
                                                            int loops) override;

    // Every request, the refused ones included (their entry in channels is null).
    std::vector<std::string> requests;
    std::vector<std::shared_ptr<Channel>> channels;

    // The most recent channel handed out for this asset, or null.
    std::shared_ptr<Channel> lastChannelOf(const std::string& assetId) const;
    // How many channels of this asset are playing (not stopped).
    int playingCount(const std::string& assetId) const;
};

}  // namespace fakes
