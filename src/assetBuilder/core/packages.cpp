/*
 * Turns the outputs of the jobs into one zip archive per language and clears away files that no
 * job lists. entriesWithStamps maps archive names to files, and both packageEntries and
 * writePackages build on it. The functions trust `results` to hold all jobs, including skipped
 * ones, whose outputs come from their stamps.
 */
#include "assetBuilder/core/packages.h"

#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "assetBuilder/core/contentHash.h"

namespace fivefold {

namespace {

// `stamp` is the hash of the job that made the file, not of the file's bytes.
struct Source {
    std::filesystem::path file;
    std::uint64_t stamp;
};

std::map<std::string, Source> entriesWithStamps(std::span<const JobResult> results, const BuildSettings& settings,
                                                Language language) {
    const std::string common = settings.common("");
    const std::string own = settings.localised(language, "");
    std::map<std::string, Source> entries;
    // Common files go in first and the language's own second, so an own file overwrites a common
    // one with the same remainder after its prefix. Merging the passes would let the order of the
    // jobs decide.
    for (const int pass : {0, 1}) {
        const std::string& prefix = pass == 0 ? common : own;
        for (const auto& result : results) {
            for (const auto& output : result.outputs) {
                if (!output.starts_with(prefix)) continue;
                entries["appDownload/" + output.substr(prefix.size())] = {settings.outFolder / output, result.stamp};
            }
        }
    }
    // The map is sorted by name, which keeps the package hash the same when jobs change their
    // order.
    return entries;
}

}  // namespace

std::vector<ZipEntry> packageEntries(std::span<const JobResult> results, const BuildSettings& settings,
                                     Language language) {
    std::vector<ZipEntry> entries;
    for (auto& [name, source] : entriesWithStamps(results, settings, language)) entries.push_back({name, source.file});
    return entries;
}

// A job left out of `results` loses its files here, as nothing else marks them as current.
int pruneStale(std::span<const JobResult> results, const BuildSettings& settings) {
    std::set<std::string> current;
    for (const auto& result : results) current.insert(result.outputs.begin(), result.outputs.end());
    int removed = 0;
    for (const char* folder : {"shipped", "download"}) {
        const auto root = settings.outFolder / folder;
        if (!std::filesystem::exists(root)) continue;
        std::vector<std::filesystem::path> stale;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            // Compared as text relative to the output folder with forward slashes, so jobs must
            // record their outputs in that form.
            if (!current.contains(std::filesystem::relative(entry.path(), settings.outFolder).generic_string())) {
                // Collected first and deleted afterwards, so that the folder does not change under
                // the iterator.
                stale.push_back(entry.path());
            }
        }
        // remove returns true for a deleted file, which adds 1; the folders removed below are not
        // counted.
        for (const auto& file : stale) removed += std::filesystem::remove(file);
        // Folders left empty go too, deepest first.
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_directory()) folders.push_back(entry.path());
        }
        // The iterator lists a folder before what is inside it, so going backwards reaches the
        // inner ones first: with "a" and "a/b" both empty of files, "a/b" goes and then "a" is
        // empty too. The root itself stays.
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            if (std::filesystem::is_empty(*folder)) std::filesystem::remove(*folder);
        }
    }
    return removed;
}

int writePackages(std::span<const JobResult> results, const BuildSettings& settings) {
    int written = 0;
    for (const Language language : languages) {
        ContentHash hash;
        std::vector<ZipEntry> entries;
        for (auto& [name, source] : entriesWithStamps(results, settings, language)) {
            // Names and job stamps stand in for the contents, so no output has to be read. An
            // added, removed or renamed entry changes the hash, and so does a job with a new
            // stamp, even if its files come out the same.
            hash.add(name).add(source.stamp);
            entries.push_back({name, source.file});
        }
        const auto archive = settings.outFolder / fmt::format("packages/assets-{}.zip", int(language));
        const auto stamp = settings.outFolder / fmt::format("stamps/assets-{}.zip.stamp", int(language));
        std::uint64_t recorded = 0;
        // Skipped when the recorded hash matches and the archive still exists; a deleted archive
        // is therefore rebuilt.
        if (std::ifstream in(stamp); in >> recorded && recorded == hash.value() && std::filesystem::exists(archive)) {
            continue;
        }
        writeZip(archive, std::move(entries));
        std::filesystem::create_directories(stamp.parent_path());
        // Written once writeZip has returned, so a failure that throws does not record the new
        // hash.
        std::ofstream(stamp) << hash.value() << '\n';
        ++written;
    }
    return written;
}

}  // namespace fivefold
