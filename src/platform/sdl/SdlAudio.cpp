#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::sdl {

namespace {
constexpr int MIXER_CHANNELS = 16;
}  // namespace

// Shared with the channel handles, which may outlive the audio service.
struct SdlAudio::State {
    bool open = false;
    // Counts the sounds started on each mixer channel, so a handle can tell that its channel
    // has since been given to another sound.
    std::vector<std::uint64_t> starts;
    std::map<std::string, Mix_Chunk*> chunks;  // a null chunk: unreadable, not tried again
};

namespace {
class MixerChannel : public services::IAudioChannel {
  public:
    MixerChannel(std::weak_ptr<SdlAudio::State> state, int channel, std::uint64_t start)
        : state_(std::move(state)), channel_(channel), start_(start) {}

    void stop() override {
        if (mine()) {
            Mix_HaltChannel(channel_);
        }
    }
    void setVolume(double volume) override {
        if (mine()) {
            Mix_Volume(channel_, static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        }
    }

  private:
    bool mine() const {
        auto s = state_.lock();
        return s && s->open && s->starts[channel_] == start_ && Mix_Playing(channel_);
    }
    std::weak_ptr<SdlAudio::State> state_;
    int channel_;
    std::uint64_t start_;
};
}  // namespace

SdlAudio::SdlAudio(AssetLocator assets)
    : assets_(std::move(assets)), state_(std::make_shared<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    state_->starts.assign(MIXER_CHANNELS, 0);
    state_->open = true;
}

SdlAudio::~SdlAudio() {
    if (!state_->open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : state_->chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    state_->chunks.clear();
    state_->open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::hasDevice() const {
    return state_->open;
}

std::shared_ptr<services::IAudioChannel> SdlAudio::play(const std::string& assetId, int loops) {
    if (!state_->open || loops < 1) {
        return nullptr;
    }
    auto it = state_->chunks.find(assetId);
    if (it == state_->chunks.end()) {
        Mix_Chunk* chunk = nullptr;
        if (auto path = assets_.sound(assetId)) {
            chunk = Mix_LoadWAV(path->string().c_str());
        }
        it = state_->chunks.emplace(assetId, chunk).first;
    }
    if (!it->second) {
        return nullptr;
    }
    // SDL_mixer counts repeats after the first play; -1 repeats until halted.
    const int repeats = loops >= LOOP_FOREVER ? -1 : loops - 1;
    const int channel = Mix_PlayChannel(-1, it->second, repeats);
    if (channel < 0 || channel >= static_cast<int>(state_->starts.size())) {
        return nullptr;
    }
    Mix_Volume(channel, MIX_MAX_VOLUME);
    const std::uint64_t start = ++state_->starts[channel];
    return std::make_shared<MixerChannel>(state_, channel, start);
}

}  // namespace platform::sdl
