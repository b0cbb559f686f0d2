/*
 * Opens the SQLite file and has it checked, configured and laid out before the server uses it. The
 * integrity check comes first, then the connection's settings, then the stored layout number
 * decides between creating the tables, going on and refusing. SQLite's own exceptions are turned
 * into StartError with the file's name.
 */
#include "server/database.h"

#include <algorithm>

#include "server/gameServer.h"

namespace fivefold::server {
namespace {

// Stored in the file as user_version, which SQLite starts at 0. Only 0 runs the layout below, so a
// file already stamped keeps its tables when this number grows.
constexpr int layoutVersion = 1;

constexpr const char* layout = R"(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    pwdDigest TEXT,                      -- NULL for the computer rivals, who never sign in
    name TEXT NOT NULL DEFAULT '',
    record TEXT,                         -- the last uploaded record, without password and PvP record
    language INTEGER NOT NULL DEFAULT 3,
    win INTEGER NOT NULL DEFAULT 0,
    lose INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    lastLose TEXT NOT NULL DEFAULT '',
    team TEXT,                           -- the team of the last result report
    lastReport TEXT                      -- digest of the last result report, so that a repeat counts once
);
CREATE INDEX teamsByScore ON accounts (score) WHERE team IS NOT NULL;
CREATE TABLE formerPasswords (id TEXT NOT NULL, pwdDigest TEXT NOT NULL, PRIMARY KEY (id, pwdDigest));
CREATE TABLE transfers (id TEXT PRIMARY KEY, codeDigest TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE packages (language INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL, version INTEGER NOT NULL);
CREATE TABLE devices (token TEXT PRIMARY KEY, deviceType INTEGER NOT NULL);
)";

}  // namespace

SQLite::Database openDatabase(const std::filesystem::path& file, bool& isNew) {
    try {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Waits up to five seconds for a lock held by another connection before an operation
        // fails.
        db.setBusyTimeout(5000);
        std::string check = db.execAndGet("PRAGMA quick_check").getString();
        // A damage report can hold line breaks; they become spaces so that the error stays on one
        // line.
        std::replace(check.begin(), check.end(), '\n', ' ');
        if (check != "ok") throw StartError("the database " + file.string() + " is damaged (" + check + ")");
        // A committed call survives the end of the process; only a power cut may lose the last moments.
        db.exec("PRAGMA journal_mode = WAL");
        db.exec("PRAGMA synchronous = NORMAL");
        db.exec("PRAGMA foreign_keys = ON");
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        isNew = version == 0;
        if (version > layoutVersion) {
            throw StartError("the database " + file.string() + " was made by a newer server");
        }
        if (isNew) {
            // Tables and version number commit together. If the process ends in between, the file
            // still says 0 and the next start lays it out afresh.
            SQLite::Transaction transaction(db);
            db.exec(layout);
            db.exec("PRAGMA user_version = " + std::to_string(layoutVersion));
            transaction.commit();
        }
        return db;
    } catch (const SQLite::Exception& error) {
        throw StartError("the database " + file.string() + " is damaged or unreadable: " + error.what());
    }
}

}  // namespace fivefold::server
