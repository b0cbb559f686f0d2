#pragma once

#include <cstddef>
#include <vector>

namespace fivefold {

/// Every sound of the game is written at this rate.
inline constexpr int sampleRate = 22050;

/// Stereo samples, left and right interleaved, full scale at 1.
struct Sound {
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
    void resize(std::size_t frames) { samples.resize(frames * 2, 0.0f); }
};

/// Lowers the last `seconds` to silence along a straight line, so that a sound stops without a click.
void fadeOut(Sound& sound, double seconds);

}  // namespace fivefold
