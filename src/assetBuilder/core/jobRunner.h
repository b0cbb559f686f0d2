#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assetBuilder/core/canvas.h"

namespace fivefold {

/// Where a job writes: every file it writes is recorded, so that packages hold exactly the current outputs.
class JobOutput {
public:
    explicit JobOutput(std::filesystem::path root) : root_(std::move(root)) {}

    void writePng(std::string_view file, const Canvas& canvas);
    void writeText(std::string_view file, std::string_view text);
    /// For files that another library writes itself (sounds): records `file` after the fact.
    std::filesystem::path claim(std::string_view file);

    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::string>& written() const { return written_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> written_;
};

/// One unit of work of the build. Its stamp is a hash of the builder program, `settings` and the contents of
/// `inputs`; a job whose stamp is unchanged and whose outputs all exist is not run again.
struct Job {
    std::string name;  ///< Unique; names the stamp file.
    std::vector<std::filesystem::path> inputs;
    std::string settings;
    std::function<void(JobOutput&)> run;
};

struct JobResult {
    std::string name;
    bool ran = false;
    std::vector<std::string> outputs;  ///< Relative to the output root.
    std::uint64_t stamp = 0;
};

struct RunOptions {
    std::filesystem::path outRoot;
    std::filesystem::path stampFolder;
    int threads = 1;
    std::uint64_t programHash = 0;
};

/// Runs the jobs on `threads` threads. Throws BuildError naming every job that failed, once all have finished.
std::vector<JobResult> runJobs(std::span<const Job> jobs, const RunOptions& options);

/// A hash of the running program, so that a changed builder redoes everything.
std::uint64_t programHash();

}  // namespace fivefold
