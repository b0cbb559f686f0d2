#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>

namespace fivefold {

/// 64-bit FNV-1a: enough to tell whether an input changed, not a defence against anyone.
class ContentHash {
public:
    ContentHash& add(std::string_view bytes);
    ContentHash& add(std::uint64_t number);
    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

/// Hashes of whole files, each file read once however many jobs name it. Safe to share between threads.
class FileHashes {
public:
    /// A missing file hashes as such, so that its later arrival counts as a change.
    std::uint64_t of(const std::filesystem::path& file);

private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::uint64_t> known_;
};

}  // namespace fivefold
