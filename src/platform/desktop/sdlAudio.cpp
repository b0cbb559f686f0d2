#include "platform/desktop/sdlAudio.h"

#include <cstdio>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

namespace fivefold {

namespace {

constexpr int rate = 22050;
constexpr int channels = 32;

}  // namespace

/// Which playback holds each mixer channel, so that a stale channel name stops nothing.
struct MixerState {
    std::vector<int> playback = std::vector<int>(channels, -1);
    std::vector<const Mix_Chunk*> chunk = std::vector<const Mix_Chunk*>(channels, nullptr);
    int lastPlayback = 0;
    bool paused = false;
};

namespace {

class MixerSound final : public Sound {
public:
    MixerSound(Mix_Chunk* chunk, std::weak_ptr<MixerState> state) : chunk(chunk), state_(std::move(state)) {}
    ~MixerSound() override {
        // Its playbacks end with it: the mixer must not read a freed chunk.
        if (auto state = state_.lock()) {
            for (int channel = 0; channel < channels; ++channel) {
                if (state->chunk[channel] == chunk && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
            }
        }
        Mix_FreeChunk(chunk);
    }

    Mix_Chunk* chunk;

private:
    std::weak_ptr<MixerState> state_;
};

class SilentSound final : public Sound {};

}  // namespace

SdlAudio::SdlAudio(AssetFiles& assets) : assets_(assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        fmt::print(stderr, "no sound: {}\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(channels);
    state_ = std::make_shared<MixerState>();
}

SdlAudio::~SdlAudio() {
    if (!state_) return;
    Mix_HaltChannel(-1);
    state_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Sound> SdlAudio::load(std::string_view file) {
    // Whoever asked logs a sound that is not there; the engine's assets do.
    if (!assets_.exists(file)) return nullptr;
    // Without a device a sound that is there loads as one that plays nowhere, so that it is not taken for missing.
    if (!state_) return std::make_shared<SilentSound>();
    const auto bytes = assets_.read(file);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    return chunk ? std::make_shared<MixerSound>(chunk, state_) : nullptr;
}

std::optional<Audio::Channel> SdlAudio::play(const std::shared_ptr<Sound>& sound, int loops) {
    const auto* mixer = dynamic_cast<const MixerSound*>(sound.get());
    if (!state_ || !mixer) return std::nullopt;
    const int channel = Mix_PlayChannel(-1, mixer->chunk, loops == forever ? -1 : std::max(0, loops));
    if (channel < 0 || channel >= channels) return std::nullopt;
    state_->playback[channel] = ++state_->lastPlayback;
    state_->chunk[channel] = mixer->chunk;
    return Channel{state_->lastPlayback};
}

void SdlAudio::stop(Channel playback) {
    if (!state_) return;
    for (int channel = 0; channel < channels; ++channel) {
        if (state_->playback[channel] != static_cast<int>(playback)) continue;
        if (Mix_GetChunk(channel) == state_->chunk[channel] && Mix_Playing(channel)) Mix_HaltChannel(channel);
        state_->playback[channel] = -1;
    }
}

void SdlAudio::stopAll() {
    if (state_) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAll() {
    if (state_) Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    if (state_) Mix_Resume(-1);
}

}  // namespace fivefold
