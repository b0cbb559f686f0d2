#pragma once

#include <cstdint>

#include "assetBuilder/sound/sound.h"

namespace fivefold {

enum class Wave { sine, triangle, square, saw, noise };

/// A synthesised layer of a sound effect: a wave whose pitch and brightness glide from a start to an end value,
/// shaped by an attack, a hold and a decay.
struct Tone {
    Wave wave = Wave::sine;
    double start = 0;                              ///< Seconds into the effect.
    double attack = 0.005, hold = 0, decay = 0.2;  ///< Seconds.
    double fromHz = 440, toHz = 440;               ///< The pitch glides between them over the tone's length.
    double fromCutoff = 0, toCutoff = 0;           ///< A low-pass filter's cutoff in Hz; 0 leaves the wave unfiltered.
    double vibratoHz = 0, vibratoSemitones = 0;
    double gain = 1;
    int pan = 64;            ///< 0 left, 64 centre, 127 right.
    std::uint64_t seed = 1;  ///< Of the noise, so that the same description gives the same bytes.

    double seconds() const { return attack + hold + decay; }
};

/// Adds the tone into `sound`.
void addTone(Sound& sound, const Tone& tone);

}  // namespace fivefold
