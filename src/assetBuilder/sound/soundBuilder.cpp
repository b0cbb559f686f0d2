#include "assetBuilder/sound/soundBuilder.h"

#include <algorithm>
#include <set>

#include <fluidsynth.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/jobRunner.h"
#include "assetBuilder/sound/effect.h"
#include "assetBuilder/sound/fontRenderer.h"
#include "assetBuilder/sound/level.h"
#include "assetBuilder/sound/wavFile.h"

namespace fivefold {

namespace fs = std::filesystem;

namespace {

/// Every job that plays instruments holds the whole sound font in memory, about 140 MB.
constexpr int mostThreads = 6;

std::vector<fs::path> descriptions(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// A description names where its sound goes; it may not reach outside the output folder.
std::string checkedTarget(const std::string& file, const fs::path& description) {
    const fs::path path(file);
    const bool inside = path.is_relative() && !path.empty() &&
                        std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
    if (!inside || path.extension() != ".wav") {
        throw BuildError(description.string() + ": \"file\" must be a relative .wav path inside the output");
    }
    return path.generic_string();
}

/// What the stamp knows of the sound font: its name and size, not 140 MB of hashing on every run.
std::string fontSettings(const std::optional<fs::path>& soundFont) {
    if (!soundFont) return "no sound font";
    return soundFont->string() + " " + std::to_string(fs::file_size(*soundFont));
}

Job musicJob(const fs::path& file, const std::optional<fs::path>& soundFont) {
    return {"music/" + file.stem().string(), {file}, fontSettings(soundFont), [file, soundFont](JobOutput& out) {
                const Score score = readScore(Description::load(file));
                if (!soundFont) throw BuildError(file.string() + ": no General MIDI sound font is installed");
                Sound sound = renderScore(score, *soundFont);
                fitMusicLevel(sound, musicTarget);
                writeWav(out.claim(checkedTarget(score.file, file)), sound);
            }};
}

Job effectJob(const fs::path& file, const std::optional<fs::path>& soundFont) {
    return {"effects/" + file.stem().string(), {file}, fontSettings(soundFont), [file, soundFont](JobOutput& out) {
                const Effect effect = readEffect(Description::load(file));
                Sound sound = renderEffect(effect, soundFont);
                fitEffectLevel(sound, effectTarget);
                writeWav(out.claim(checkedTarget(effect.file, file)), sound);
            }};
}

/// Two descriptions may not write one file; sounds that no description wrote this time are stale.
void settleOutputs(const std::vector<JobResult>& results, const fs::path& outFolder) {
    std::set<std::string> written;
    for (const auto& result : results) {
        for (const auto& output : result.outputs) {
            if (!written.insert(output).second) {
                // Gone, so that neither description's stamp vouches for what the other wrote.
                fs::remove(outFolder / output);
                throw BuildError(output + ": written by two sound descriptions");
            }
        }
    }
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(outFolder)) {
        const std::string relative = fs::relative(entry.path(), outFolder).generic_string();
        if (entry.is_regular_file() && entry.path().extension() == ".wav" && !written.contains(relative)) {
            stale.push_back(entry.path());
        }
    }
    for (const auto& file : stale) fs::remove(file);
}

}  // namespace

void buildSounds(const fs::path& artFolder, const fs::path& outFolder, int jobs) {
    // The synthesiser's notes about the sound font's quirks are not the build's business; its errors are.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    const std::optional<fs::path> soundFont = findSoundFont();
    std::vector<Job> list;
    for (const auto& file : descriptions(artFolder / "music")) list.push_back(musicJob(file, soundFont));
    for (const auto& file : descriptions(artFolder / "effects")) list.push_back(effectJob(file, soundFont));
    fs::create_directories(outFolder);
    const RunOptions options{.outRoot = outFolder,
                             .stampFolder = outFolder / "stamps",
                             .threads = std::clamp(jobs, 1, mostThreads),
                             .programHash = programHash()};
    settleOutputs(runJobs(list, options), outFolder);
}

}  // namespace fivefold
