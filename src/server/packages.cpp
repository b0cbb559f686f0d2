#include "server/packages.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/secrets.h"

namespace fivefold::server {
std::string Packages::fileName(int language) {
    return "assets-" + std::to_string(language) + ".zip";
}

void Packages::refresh(SQLite::Database& db) {
    for (int language = 1; language <= languages; ++language) {
        auto& seen = seen_[static_cast<std::size_t>(language - 1)];
        std::error_code error;
        const auto size = std::filesystem::file_size(file(language), error);
        const auto modified = std::filesystem::last_write_time(file(language), error);
        if (error) {
            seen.reset();
            continue;
        }
        if (seen && seen->size == size && seen->modified == modified) continue;
        const auto print = sha256HexOfFile(file(language));
        if (!print) continue;

        SQLite::Statement stored(db, "SELECT fingerprint, version FROM packages WHERE language = ?");
        stored.bind(1, language);
        int version = 1;
        if (stored.executeStep()) {
            version = stored.getColumn(1).getInt();
            if (stored.getColumn(0).getString() != *print) ++version;
        }
        SQLite::Statement write(db,
                                "INSERT OR REPLACE INTO packages (language, fingerprint, version) VALUES (?, ?, ?)");
        write.bind(1, language);
        write.bind(2, *print);
        write.bind(3, version);
        write.exec();
        seen = Seen{size, modified, version};
    }
}

int Packages::version(int language) const {
    if (language < 1 || language > languages) return 0;
    const auto& seen = seen_[static_cast<std::size_t>(language - 1)];
    return seen ? seen->version : 0;
}

}  // namespace fivefold::server
