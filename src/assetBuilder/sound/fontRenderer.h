#pragma once

#include <filesystem>
#include <optional>

#include "assetBuilder/sound/score.h"
#include "assetBuilder/sound/sound.h"

namespace fivefold {

/// The General MIDI sound font that scores are played through, if one is installed.
std::optional<std::filesystem::path> findSoundFont();

/// Plays every part of `score` through the sound font. A looping score comes out exactly as long as its beats,
/// with the sound that rings past its end laid over its start, so that it runs on into itself; any other score
/// keeps `tail` seconds after its last beat. Throws BuildError when the sound font cannot be loaded.
Sound renderScore(const Score& score, const std::filesystem::path& soundFont);

}  // namespace fivefold
