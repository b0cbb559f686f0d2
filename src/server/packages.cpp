/*
 * Keeps a version number for each language's package file, stored in the database with the file's
 * fingerprint. noteStart records size and time, and refresh later compares them, hashes a file
 * only when they differ, and raises the version for new content. version answers from memory, so
 * it shows what the last refresh found.
 */
#include "server/packages.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/secrets.h"

namespace fivefold::server {
std::string Packages::fileName(int language) {
    return "assets-" + std::to_string(language) + ".zip";
}

std::optional<Packages::Seen> Packages::stamp(int language) const {
    std::error_code error;
    // The error_code forms report a missing file as an error instead of throwing.
    const auto size = std::filesystem::file_size(file(language), error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file(language), error);
    if (error) return std::nullopt;
    return Seen{size, modified, 0};
}

void Packages::noteStart() {
    for (int language = 1; language <= languages; ++language) {
        atStart_[static_cast<std::size_t>(language - 1)] = stamp(language);
    }
}

void Packages::refresh(SQLite::Database& db) {
    for (int language = 1; language <= languages; ++language) {
        const auto index = static_cast<std::size_t>(language - 1);
        auto& seen = seen_[index];
        const auto now = stamp(language);
        if (!now) {
            // The version reads as 0 while the file is gone, but the stored row stays, so counting
            // goes on from there when the file returns.
            seen.reset();
            continue;
        }
        const auto same = [&](const std::optional<Seen>& before) {
            return before && before->size == now->size && before->modified == now->modified;
        };
        if (same(seen)) continue;
        // Only the first refresh compares with the start; later ones compare with what they saw.
        const bool changedSinceStart = !seen && atStart_[index] && !same(atStart_[index]);
        const auto print = sha256HexOfFile(file(language));
        // seen keeps its old value when the file cannot be hashed, so the next refresh tries
        // again.
        if (!print) continue;

        SQLite::Statement stored(db, "SELECT fingerprint, version FROM packages WHERE language = ?");
        stored.bind(1, language);
        int version = changedSinceStart ? 2 : 1;
        if (stored.executeStep()) {
            version = stored.getColumn(1).getInt();
            // A stored version 4 becomes 5 when the fingerprint differs. A change since the start
            // raises it even if the fingerprint matches the stored one.
            if (changedSinceStart || stored.getColumn(0).getString() != *print) ++version;
        }
        SQLite::Statement write(db,
                                "INSERT OR REPLACE INTO packages (language, fingerprint, version) VALUES (?, ?, ?)");
        write.bind(1, language);
        write.bind(2, *print);
        write.bind(3, version);
        write.exec();
        // Remembered only after the write: if the database throws, the next refresh does the work
        // again.
        seen = Seen{now->size, now->modified, version};
    }
}

int Packages::version(int language) const {
    if (language < 1 || language > languages) return 0;
    const auto& seen = seen_[static_cast<std::size_t>(language - 1)];
    return seen ? seen->version : 0;
}

}  // namespace fivefold::server
