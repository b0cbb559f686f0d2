#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace fivefold::server {

/// The three asset packages, one a language, each with a version that rises whenever its content changes.
class Packages {
public:
    static constexpr int languages = 3;

    explicit Packages(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Notes each file's size and time at the server's start, without reading it: the fingerprints are taken by the
    /// first refresh, and a file that changed in between counts as changed from what it was at the start.
    void noteStart();
    /// Brings the stored versions up to date with the files; cheap when nothing changed.
    void refresh(SQLite::Database& db);
    /// 0 while the package is missing.
    int version(int language) const;
    static std::string fileName(int language);
    std::filesystem::path file(int language) const { return folder_ / fileName(language); }

private:
    struct Seen {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        int version = 0;
    };
    std::optional<Seen> stamp(int language) const;

    std::filesystem::path folder_;
    std::array<std::optional<Seen>, languages> seen_;
    std::array<std::optional<Seen>, languages> atStart_;  ///< Size and time only.
};

}  // namespace fivefold::server
