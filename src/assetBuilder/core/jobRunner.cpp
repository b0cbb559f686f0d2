/*
 * Runs build jobs on several threads and skips those whose stamp still holds. runJobs hands each
 * job to runOne, which hashes what the job depends on, compares that with the stamp file and
 * either returns the recorded outputs or runs the job and writes a new stamp. Jobs write through
 * JobOutput, whose list of files ends up in both the stamp and the JobResult.
 */
#include "assetBuilder/core/jobRunner.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/contentHash.h"
#include "assetBuilder/core/pngFile.h"

namespace fivefold {

namespace fs = std::filesystem;

void JobOutput::writePng(std::string_view file, const Canvas& canvas) {
    // The qualifier is needed, since the member's own name hides the free function. The file is
    // recorded after the write, so one that throws is not listed.
    fivefold::writePng(canvas, root_ / file);
    written_.emplace_back(file);
}

void JobOutput::writeText(std::string_view file, std::string_view text) {
    const fs::path path = root_ / file;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), std::streamsize(text.size()));
    if (!out) throw BuildError(path.string() + ": cannot be written");
    written_.emplace_back(file);
}

// Records the name and returns the full path to write to. Unlike writeText, it creates no folders.
fs::path JobOutput::claim(std::string_view file) {
    written_.emplace_back(file);
    return root_ / file;
}

std::uint64_t programHash() {
    FileHashes hashes;
    // On Linux this path leads to the executable of the running process.
    return hashes.of("/proc/self/exe");
}

namespace {

// Separators are replaced so that each stamp lies directly in the stamp folder: "ui/big icons"
// becomes "ui_big_icons.stamp".
fs::path stampFile(const RunOptions& options, std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    }
    return options.stampFolder / (name + ".stamp");
}

/// The stamp file holds the hash, then one output a line.
std::optional<std::vector<std::string>> unchangedOutputs(const fs::path& stamp, std::uint64_t hash,
                                                         const fs::path& root) {
    std::ifstream in(stamp);
    std::uint64_t recorded = 0;
    // A missing or unreadable stamp fails the extraction and counts as changed.
    if (!(in >> recorded) || recorded != hash) return std::nullopt;
    std::vector<std::string> outputs;
    std::string line;
    // Consumes the rest of the hash's line; otherwise the first output read would be an empty
    // name.
    std::getline(in, line);
    while (std::getline(in, line)) {
        // One deleted output is enough to run the whole job again.
        if (!fs::exists(root / line)) return std::nullopt;
        outputs.push_back(line);
    }
    return outputs;
}

void writeStamp(const fs::path& stamp, std::uint64_t hash, const std::vector<std::string>& outputs) {
    fs::create_directories(stamp.parent_path());
    std::ofstream out(stamp);
    out << hash << '\n';
    for (const auto& output : outputs) out << output << '\n';
}

JobResult runOne(const Job& job, const RunOptions& options, FileHashes& hashes) {
    ContentHash hash;
    hash.add(options.programHash).add(job.name).add(job.settings);
    // Inputs are hashed in their listed order, so reordering them also reruns the job.
    for (const auto& input : job.inputs) hash.add(hashes.of(input));
    const fs::path stamp = stampFile(options, job.name);
    if (auto outputs = unchangedOutputs(stamp, hash.value(), options.outRoot)) {
        return {job.name, false, std::move(*outputs), hash.value()};
    }
    // The old stamp goes before the job starts, and the new one is written after it ends. A job
    // that throws halfway thus leaves no stamp and runs again next time.
    fs::remove(stamp);
    JobOutput output(options.outRoot);
    job.run(output);
    writeStamp(stamp, hash.value(), output.written());
    return {job.name, true, output.written(), hash.value()};
}

}  // namespace

std::vector<JobResult> runJobs(std::span<const Job> jobs, const RunOptions& options) {
    std::set<std::string> names;
    for (const auto& job : jobs) {
        // Two jobs of one name would share a stamp file and overwrite each other's record.
        if (!names.insert(job.name).second) throw BuildError("two jobs are named " + job.name);
    }
    // Sized in advance, so each thread writes to its own elements and needs no lock.
    std::vector<JobResult> results(jobs.size());
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    FileHashes hashes;
    const auto work = [&] {
        // The atomic counter gives each index to one thread; a thread stops once its index is past
        // the end.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                results[i] = runOne(jobs[i], options, hashes);
            } catch (const std::exception& error) {
                // An exception leaving a thread would end the program, so its text is kept and the
                // remaining jobs go on.
                failures[i] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // Starts at 1 because the calling thread works too: 4 threads means three started here.
        for (int i = 1; i < options.threads; ++i) threads.emplace_back(work);
        work();
    }
    std::ostringstream message;
    // The jthreads have joined at the end of the block above, so the results are complete here.
    // Failures are listed in job order, whichever finished first.
    for (const auto& failure : failures) {
        if (!failure.empty()) message << failure << '\n';
    }
    if (!message.str().empty()) throw BuildError(message.str());
    return results;
}

}  // namespace fivefold
