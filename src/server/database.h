#pragma once

#include <filesystem>

#include <SQLiteCpp/SQLiteCpp.h>

namespace fivefold::server {

/// Opens the server's one database file, making and laying it out when new. Throws StartError when it is damaged.
/// `isNew` tells whether the tables were just made.
SQLite::Database openDatabase(const std::filesystem::path& file, bool& isNew);

}  // namespace fivefold::server
