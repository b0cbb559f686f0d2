#pragma once

#include "assetBuilder/sound/sound.h"

namespace fivefold {

/// The loudest a sample may come: 1 dB below full scale.
inline constexpr float ceiling = 0.89f;

/// How loud a piece of music sounds over its length, in dB of full scale: the mean power of its 400 ms blocks,
/// leaving out the blocks of near silence, so that quiet openings and endings don't make a piece count as softer.
double musicLevel(const Sound& sound);

/// How loud a short effect sounds: the power of its loudest 50 ms, in dB of full scale.
double effectLevel(const Sound& sound);

double peakOf(const Sound& sound);

/// Scales music to `target` dB as measured by musicLevel; peaks that would pass the ceiling are rounded off
/// gently, never clipped.
void fitMusicLevel(Sound& sound, double target);
/// As fitMusicLevel, for effects by effectLevel.
void fitEffectLevel(Sound& sound, double target);

}  // namespace fivefold
