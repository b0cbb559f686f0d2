#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace fivefold {

/// A loaded sound. Its playbacks stop when the last owner lets go of it.
class Sound {
public:
    virtual ~Sound() = default;
};

class Audio {
public:
    /// Names one playback; it is not used again for another.
    enum class Channel : int {};
    static constexpr int forever = -1;

    virtual ~Audio() = default;

    /// A sound or a piece of music; null when the file is missing or damaged.
    virtual std::shared_ptr<Sound> load(std::string_view file) = 0;
    /// Plays once and `loops` more times on a free channel. Nothing when the sound is null or no channel is free.
    virtual std::optional<Channel> play(const std::shared_ptr<Sound>& sound, int loops) = 0;

    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    /// Holds what is playing now; later sounds play.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace fivefold
