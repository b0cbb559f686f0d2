/*
 * Runs the asset build from the command line: it collects the drawing jobs, runs them on several
 * threads, adds the sounds, prunes stale files and writes the packages. One list of JobResult
 * carries the state between these steps, so their order matters. Figures and sounds take part only
 * when their macros are defined at compile time. Exceptions from the build end in main as a
 * message and exit code 1.
 */
#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/contentHash.h"
#include "assetBuilder/core/jobRunner.h"
#include "assetBuilder/core/packages.h"
#include "assetBuilder/interface/artJobs.h"

#ifdef FIVEFOLD_WITH_FIGURES
#include "assetBuilder/figures/figureJobs.h"
#endif
#ifdef FIVEFOLD_WITH_SOUND
#include "assetBuilder/sound/soundBuilder.h"
#endif

namespace fivefold {
namespace {

namespace fs = std::filesystem;

// Splits at commas and compares whole items, so "1,2,4" gives {1, 2, 4}, while "1, 2" fails for
// its space and "1,,2" for its empty item. An empty text yields no items and is caught by the
// check after the loop.
std::vector<int> parseScales(const std::string& text) {
    std::vector<int> scales;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        if (item != "1" && item != "2" && item != "4") throw BuildError("--scales: " + item + " is not 1, 2 or 4");
        scales.push_back(std::stoi(item));
    }
    if (scales.empty() || scales.front() != 1) throw BuildError("--scales must begin with 1");
    return scales;
}

/// Sounds are written by their own builder; they join the packages and the shipped files from its folder.
void addSounds(const BuildSettings& settings, int threads, std::vector<JobResult>& results) {
#ifdef FIVEFOLD_WITH_SOUND
    // Without a sound folder among the art no result is added at all, not even an empty one.
    if (!fs::exists(settings.artFolder / "sound")) return;
    const fs::path folder = settings.outFolder / "sound";
    buildSounds(settings.artFolder / "sound", folder, threads);
    JobResult sounds{.name = "sounds"};
    FileHashes hashes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only the sounds themselves: the sound builder may keep its own bookkeeping beside them.
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".wav" && extension != ".ogg" && extension != ".mp3")) continue;
        const std::string relative = fs::relative(entry.path(), folder).generic_string();
        // The prefix is 12 characters long, slash included, and is cut off for the target:
        // "appDownload/bgm/a.ogg" goes to settings.common("bgm/a.ogg"). Other files go to
        // settings.shipped with their relative path unchanged.
        const bool downloaded = relative.starts_with("appDownload/");
        const std::string target = downloaded ? settings.common(relative.substr(12)) : settings.shipped(relative);
        const fs::path destination = settings.outFolder / target;
        // Compares contents and not times, so an unchanged sound is not copied again and its
        // target keeps its modification time.
        if (!fs::exists(destination) || hashes.of(destination) != hashes.of(entry.path())) {
            fs::create_directories(destination.parent_path());
            fs::copy_file(entry.path(), destination, fs::copy_options::overwrite_existing);
        }
        sounds.outputs.push_back(target);
        // Folds this file's hash onto the stamp so far, so that one changed sound changes the
        // stamp of the whole group.
        sounds.stamp = ContentHash().add(sounds.stamp).add(hashes.of(entry.path())).value();
    }
    results.push_back(std::move(sounds));
#else
    (void)settings;
    (void)threads;
    (void)results;
#endif
}

int build(const BuildSettings& settings, int threads, const std::string& contactFolder) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job> jobs = artJobs(settings);
#ifdef FIVEFOLD_WITH_FIGURES
    for (auto& job : figureJobs(settings)) jobs.push_back(std::move(job));
#endif
    // The stamps lie within the output folder, so deleting that folder drops them along with the
    // pictures.
    const RunOptions options{.outRoot = settings.outFolder,
                             .stampFolder = settings.outFolder / "stamps",
                             .threads = threads,
                             .programHash = programHash()};
    std::vector<JobResult> results = runJobs(jobs, options);
    // Has to come before the next two calls: both work from `results`, and sounds added later
    // would be missing from what they are given.
    addSounds(settings, threads, results);
    pruneStale(results, settings);
    const int packages = writePackages(results, settings);
    int ran = 0;
    for (const auto& result : results) ran += result.ran;
    // Contact sheets are written after the packages and add nothing to `results`, but their time
    // counts in the figure printed below.
    if (!contactFolder.empty()) {
        artContactSheets(settings, contactFolder);
#ifdef FIVEFOLD_WITH_FIGURES
        figureContactSheets(settings, contactFolder);
#endif
    }
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("fivefold-assets: {} of {} jobs drawn, {} packages written, {:.1f} s\n", ran, results.size(), packages,
               took);
    return 0;
}

}  // namespace
}  // namespace fivefold

int main(int argc, char** argv) {
    CLI::App app{"Draws the game's pictures from art/ and packs the asset packages"};
    fivefold::BuildSettings settings;
    std::string scales = "1";
    std::string contactFolder;
    int threads = 0;
    app.add_option("--art", settings.artFolder, "The art sources")->required();
    app.add_option("--data", settings.dataFolder, "The game's data, for the pictures that it names")->required();
    app.add_option("--out", settings.outFolder, "Where shipped/ and packages/ are written")->required();
    app.add_option("--jobs", threads, "Threads; 0 takes every core");
    app.add_option("--scales", scales, "Picture scales besides the base, as 1,2,4");
    app.add_option("--contact-sheets", contactFolder, "Also write overview pictures into this folder");
    // On bad arguments or --help this macro returns from main with CLI11's own exit code, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);
    try {
        // Parsed within the try so that a bad --scales is reported like any other failed build.
        settings.scales = fivefold::parseScales(scales);
        // Negative counts take every core too. hardware_concurrency may return 0 when it cannot
        // tell, hence the lower bound of 1.
        if (threads <= 0) threads = int(std::max(1u, std::thread::hardware_concurrency()));
        return fivefold::build(settings, threads, contactFolder);
    } catch (const std::exception& error) {
        std::cerr << "fivefold-assets: " << error.what() << '\n';
        return 1;
    }
}
