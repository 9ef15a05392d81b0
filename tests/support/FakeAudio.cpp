/*
 * Answers play requests with silent channels and lets a test look them up by asset id. Requests
 * and channels grow together, one entry each per play() call.
 */
#include "support/FakeAudio.h"

#include <algorithm>

namespace fakes {

std::shared_ptr<platform::services::IAudioChannel> FakeAudio::play(const std::string& assetId,
                                                                   int loops) {
    requests.push_back(assetId);
    if (giveNoChannel) {
        // The null entry keeps both lists the same length, so requests[i] belongs to channels[i].
        channels.push_back(nullptr);
        return nullptr;
    }
    auto channel = std::make_shared<Channel>();
    channel->assetId = assetId;
    channel->loops = loops;
    channels.push_back(channel);
    return channel;
}

std::shared_ptr<FakeAudio::Channel> FakeAudio::lastChannelOf(const std::string& assetId) const {
    // Searching from the back finds the newest match; the null test skips refused requests.
    auto it = std::find_if(channels.rbegin(), channels.rend(),
                           [&](const auto& c) { return c && c->assetId == assetId; });
    return it == channels.rend() ? nullptr : *it;
}

int FakeAudio::playingCount(const std::string& assetId) const {
    return static_cast<int>(std::count_if(channels.begin(), channels.end(), [&](const auto& c) {
        return c && c->assetId == assetId && c->playing();
    }));
}

}  // namespace fakes
