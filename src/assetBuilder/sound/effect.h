#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assetBuilder/core/description.h"
#include "assetBuilder/sound/score.h"
#include "assetBuilder/sound/sound.h"
#include "assetBuilder/sound/tone.h"

namespace fivefold {

/// A sound effect: synthesised tones and notes played on the sound font's instruments, mixed.
struct Effect {
    std::string file;  ///< Where the sound goes, as the game names it.
    std::vector<Tone> tones;
    Score played;  ///< The instrument layers; no parts when the effect is synthesised alone.
};

/// Reads "file", "tones" (each with "wave", "start", "attack", "hold", "decay", "hz", "cutoff", "vibrato", "gain",
/// "pan", "seed"; "hz" and "cutoff" a number or a [from, to] glide) and "instruments" (parts as in a score, with
/// "notes" at "tempo" beats a minute, starting "at" a beat), "tail" for their ring.
Effect readEffect(const Description& description);

/// The effect mixed, with its silent end cut off and a short fade so that it stops without a click.
Sound renderEffect(const Effect& effect, const std::optional<std::filesystem::path>& soundFont);

}  // namespace fivefold
