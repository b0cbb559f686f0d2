#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/audio.h"

namespace fivefold {

/// The audio port, noting the file of every sound played, for inspection.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(Audio& audio) : audio_(audio) {}

    std::shared_ptr<Sound> load(std::string_view file) override;
    std::optional<Channel> play(const std::shared_ptr<Sound>& sound, int loops) override;
    void stop(Channel channel) override { audio_.stop(channel); }
    void stopAll() override { audio_.stopAll(); }
    void pauseAll() override { audio_.pauseAll(); }
    void resumeAll() override { audio_.resumeAll(); }

    /// The files played since the last call, in order.
    std::vector<std::string> takePlayed();

private:
    Audio& audio_;
    std::vector<std::string> played_;
};

}  // namespace fivefold
