#pragma once

#include <map>
#include <memory>

#include "engine/ports/assetFiles.h"
#include "engine/ports/audio.h"

namespace fivefold {

struct MixerState;

/// Sounds and music on SDL_mixer's channels at 22050 Hz, each decoded whole when it loads. Without an audio device
/// it stays silent: sounds load and play nowhere.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(AssetFiles& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::shared_ptr<Sound> load(std::string_view file) override;
    std::optional<Channel> play(const std::shared_ptr<Sound>& sound, int loops) override;
    void stop(Channel channel) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

    bool silent() const { return !state_; }

private:
    AssetFiles& assets_;
    std::shared_ptr<MixerState> state_;
};

}  // namespace fivefold
