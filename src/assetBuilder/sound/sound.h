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

/// Adds `other` into `sound` from frame `at` on, lengthening `sound` as needed.
void mixInto(Sound& sound, const Sound& other, std::size_t at = 0);

}  // namespace fivefold
