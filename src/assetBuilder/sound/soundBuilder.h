#pragma once

#include <filesystem>

namespace fivefold {

/// Loudness of every piece of music, and of the loudest moment of every effect, in dB of full scale.
inline constexpr double musicTarget = -18;
inline constexpr double effectTarget = -13;

/// Renders every score of `artFolder`/music and every effect of `artFolder`/effects into `outFolder`, under the
/// names the game asks for ("appDownload/audio/hit.wav", the shipped "button/button.wav"), on `jobs` threads.
/// Redoes only the sounds whose description or builder changed, and removes the sounds that no description names
/// any more. Throws BuildError naming every description that fails.
void buildSounds(const std::filesystem::path& artFolder, const std::filesystem::path& outFolder, int jobs);

}  // namespace fivefold
