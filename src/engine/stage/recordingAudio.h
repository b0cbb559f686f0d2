#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/audio.h"

namespace fivefold {

/// The audio port, noting the file of every sound played, for inspection, and telling of sounds that are missing.
class RecordingAudio final : public Audio {
public:
    RecordingAudio(Audio& audio, std::function<void(std::string_view)> missing)
        : audio_(audio), missing_(std::move(missing)) {}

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
    std::function<void(std::string_view)> missing_;
    std::vector<std::string> played_;
};

}  // namespace fivefold
