#pragma once

#include <filesystem>

#include "assetBuilder/sound/sound.h"

namespace fivefold {

/// Writes 16-bit stereo WAV at sampleRate, rounding each sample to the nearest step (no dither, so the same
/// sound gives the same bytes). Throws BuildError when the file cannot be written.
void writeWav(const std::filesystem::path& file, const Sound& sound);

struct ReadSound {
    Sound sound;  ///< Mono files come out with both sides alike.
    int rate = 0;
    int channels = 0;
};

/// Throws BuildError when the file cannot be read as a sound.
ReadSound readWav(const std::filesystem::path& file);

}  // namespace fivefold
