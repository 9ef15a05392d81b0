#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sdl/SdlLog.h"

namespace platform::sdl {

namespace {
constexpr int MIXER_CHANNELS = 16;
// The rate of every sound and track of the game: mixed at it, nothing is resampled, and the
// mixer wakes half as often as at 44.1 kHz.
constexpr int SAMPLE_RATE = 22050;

int mixerVolume(double volume) {
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}
}  // namespace

// Shared with the channel handles, which may outlive the audio service.
struct SdlAudio::State {
    bool tried = false;  // open() has run
    bool open = false;   // and found a device
    // Counts the sounds started on each mixer channel, so a handle can tell that its channel
    // has since been given to another sound.
    std::vector<std::uint64_t> starts;
    std::map<std::string, Mix_Chunk*> chunks;  // a null chunk: unreadable, not tried again
    std::map<std::string, Mix_Music*> tracks;  // the same for tracks

    // The track playing or waiting for the device, and which start of a track it is.
    std::uint64_t trackStart = 0;
    bool trackWaiting = false;
    std::string waitingId;
    int waitingLoops = 0;
    double waitingVolume = 1;

    Mix_Music* track(const AssetLocator& assets, const std::string& id) {
        auto it = tracks.find(id);
        if (it == tracks.end()) {
            Mix_Music* music = nullptr;
            if (auto path = assets.sound(id)) {
                music = Mix_LoadMUS(path->string().c_str());
                if (!music) {
                    sayUnplayable(*path);
                }
            } else {
                sayMissing(assets, id);
            }
            it = tracks.emplace(id, music).first;
        }
        return it->second;
    }
    // Said once per sound: an unusable one is remembered as such and not tried again.
    static void sayMissing(const AssetLocator& assets, const std::string& id) {
        if (!id.empty()) {  // an empty id is no sound at all
            SdlLog::problem("Sound " + id + ": no such file in " + assets.root().string());
        }
    }
    static void sayUnplayable(const std::filesystem::path& path) {
        SdlLog::problem("Sound " + path.string() + " cannot be played: " + Mix_GetError());
    }
    // SDL_mixer counts a track's plays, where a channel counts repeats after the first.
    static bool startTrack(Mix_Music* music, int loops, double volume) {
        if (Mix_PlayMusic(music, loops >= IAudio::LOOP_FOREVER ? -1 : loops) != 0) {
            return false;
        }
        Mix_VolumeMusic(mixerVolume(volume));
        return true;
    }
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
            Mix_Volume(channel_, mixerVolume(volume));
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

class TrackChannel : public services::IAudioChannel {
  public:
    TrackChannel(std::weak_ptr<SdlAudio::State> state, std::uint64_t start)
        : state_(std::move(state)), start_(start) {}

    void stop() override {
        auto s = mine();
        if (!s) {
            return;
        }
        if (s->trackWaiting) {
            s->trackWaiting = false;
        } else {
            Mix_HaltMusic();
        }
    }
    void setVolume(double volume) override {
        auto s = mine();
        if (!s) {
            return;
        }
        if (s->trackWaiting) {
            s->waitingVolume = volume;
        } else {
            Mix_VolumeMusic(mixerVolume(volume));
        }
    }

  private:
    std::shared_ptr<SdlAudio::State> mine() const {
        auto s = state_.lock();
        if (!s || s->trackStart != start_ ||
            !(s->trackWaiting || (s->open && Mix_PlayingMusic()))) {
            return nullptr;
        }
        return s;
    }
    std::weak_ptr<SdlAudio::State> state_;
    std::uint64_t start_;
};
}  // namespace

SdlAudio::SdlAudio(AssetLocator assets, bool openNow)
    : assets_(std::move(assets)), state_(std::make_shared<State>()) {
    if (openNow) {
        open();
    }
}

void SdlAudio::open() {
    State& s = *state_;
    if (s.tried) {
        return;
    }
    s.tried = true;
    const bool waiting = std::exchange(s.trackWaiting, false);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    s.starts.assign(MIXER_CHANNELS, 0);
    s.open = true;
    if (waiting) {
        if (Mix_Music* music = s.track(assets_, s.waitingId)) {
            State::startTrack(music, s.waitingLoops, s.waitingVolume);
        }
    }
}

SdlAudio::~SdlAudio() {
    State& s = *state_;
    s.trackWaiting = false;
    if (!s.open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [id, chunk] : s.chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [id, music] : s.tracks) {
        if (music) {
            Mix_FreeMusic(music);
        }
    }
    s.chunks.clear();
    s.tracks.clear();
    s.open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::hasDevice() const {
    return state_->open;
}

bool SdlAudio::isTrack(const std::string& assetId) {
    return assetId.rfind("music/", 0) == 0;
}

std::shared_ptr<services::IAudioChannel> SdlAudio::play(const std::string& assetId, int loops) {
    State& s = *state_;
    if (loops < 1 || (s.tried && !s.open)) {
        return nullptr;
    }
    if (isTrack(assetId)) {
        if (!s.tried) {
            if (!assets_.sound(assetId)) {
                if (s.tracks.emplace(assetId, nullptr).second) {
                    State::sayMissing(assets_, assetId);
                }
                return nullptr;
            }
            s.trackWaiting = true;
            s.waitingId = assetId;
            s.waitingLoops = loops;
            s.waitingVolume = 1;
            return std::make_shared<TrackChannel>(state_, ++s.trackStart);
        }
        Mix_Music* music = s.track(assets_, assetId);
        if (!music || !State::startTrack(music, loops, 1)) {
            return nullptr;
        }
        return std::make_shared<TrackChannel>(state_, ++s.trackStart);
    }
    if (!s.open) {
        return nullptr;
    }
    auto it = s.chunks.find(assetId);
    if (it == s.chunks.end()) {
        Mix_Chunk* chunk = nullptr;
        if (auto path = assets_.sound(assetId)) {
            chunk = Mix_LoadWAV(path->string().c_str());
            if (!chunk) {
                State::sayUnplayable(*path);
            }
        } else {
            State::sayMissing(assets_, assetId);
        }
        it = s.chunks.emplace(assetId, chunk).first;
    }
    if (!it->second) {
        return nullptr;
    }
    // SDL_mixer counts repeats after the first play; -1 repeats until halted.
    const int repeats = loops >= LOOP_FOREVER ? -1 : loops - 1;
    const int channel = Mix_PlayChannel(-1, it->second, repeats);
    if (channel < 0 || channel >= static_cast<int>(s.starts.size())) {
        return nullptr;
    }
    Mix_Volume(channel, MIX_MAX_VOLUME);
    const std::uint64_t start = ++s.starts[channel];
    return std::make_shared<MixerChannel>(state_, channel, start);
}

}  // namespace platform::sdl
