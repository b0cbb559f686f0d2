/*
 * Moves sounds between memory and disk through libsndfile. Writing turns float samples into 16-bit
 * ones at the fixed rate, while reading brings a file's channels into the stereo layout and keeps
 * its own rate, without resampling.
 */
#include "assetBuilder/sound/wavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <sndfile.h>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

}  // namespace

// Clamping comes before the conversion, as a larger value would not fit 16 bits; 0.5 becomes 16384
// and full scale 32767. The count compared after writing is of single samples, not frames.
void writeWav(const fs::path& file, const Sound& sound) {
    fs::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    File out(sf_open(file.c_str(), SFM_WRITE, &info), &sf_close);
    // With no handle to ask, the null argument fetches the error of the failed open.
    if (!out) throw BuildError(file.string() + ": cannot be written: " + sf_strerror(nullptr));
    std::vector<std::int16_t> samples(sound.samples.size());
    std::transform(sound.samples.begin(), sound.samples.end(), samples.begin(),
                   [](float sample) { return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)); });
    if (sf_write_short(out.get(), samples.data(), sf_count_t(samples.size())) != sf_count_t(samples.size())) {
        throw BuildError(file.string() + ": cannot be written");
    }
}

// The rate is handed back for the caller to compare with sampleRate. Channels past the second are
// dropped.
ReadSound readWav(const fs::path& file) {
    SF_INFO info{};
    File in(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
    if (!in) throw BuildError(file.string() + ": cannot be read as a sound");
    std::vector<float> samples(std::size_t(info.frames * info.channels));
    sf_readf_float(in.get(), samples.data(), info.frames);
    ReadSound read{.rate = info.samplerate, .channels = info.channels};
    read.sound.resize(std::size_t(info.frames));
    for (std::size_t frame = 0; frame < read.sound.frames(); ++frame) {
        const std::size_t from = frame * std::size_t(info.channels);
        read.sound.samples[frame * 2] = samples[from];
        // The offset is 0 for mono, which repeats the one channel on the right.
        read.sound.samples[frame * 2 + 1] = samples[from + std::size_t(info.channels > 1)];
    }
    return read;
}

}  // namespace fivefold
