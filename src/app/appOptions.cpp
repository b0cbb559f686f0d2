/*
 * Settles where the game keeps its data and which server it talks to. The options are given their
 * default folders before parsing, and connectServer later reads the parsed values to choose
 * between a named server and one started inside the program. The two loaders read descriptor files
 * from the data folder and throw when a file cannot be read.
 */
#include "app/appOptions.h"

#include <cstdlib>

#include "gameAnimSet/descriptorError.h"
#include "platform/core/diskFileStore.h"
#include "platform/core/installedFolder.h"

namespace fivefold {

namespace {

// A variable that is set but empty counts as unset. With no XDG_DATA_HOME and a HOME of /h the
// result is /h/.local/share/fivefold; with neither, a folder under the current one is used.
std::filesystem::path xdgDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "fivefold";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "fivefold";
    }
    return std::filesystem::current_path() / "fivefold-data";
}

// Build settings that a release would set for its stores; the game reads them from here alone.
GameSettings buildSettings() {
    return GameSettings{.pushProject = "", .appleStoreId = "", .androidPackage = "", .makerPage = ""};
}

}  // namespace

// The defaults must be assigned before the options are added, because capture_default_str records
// the value held at that moment. The library keeps references to the fields, so options has to
// outlive the parsing.
void addAppOptions(CLI::App& app, AppOptions& options) {
    const std::filesystem::path base = xdgDataFolder();
    options.documents = base / "documents";
    options.serverData = base / "server";
    options.data = server::defaultDataFolder();
    app.add_option("--documents", options.documents, "Folder of the saved game and the downloaded assets")
        ->capture_default_str();
    app.add_option("--server", options.server, "Base address of a game server; without it the bundled one runs");
    app.add_option("--server-data", options.serverData, "Folder of the bundled server's database")
        ->capture_default_str();
    app.add_option("--platform", options.platform, "The platform name the game reports, such as Android");
}

std::vector<FontRosterEntry> loadFontRoster(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "gameAnimSet" / "fonts.json";
    const auto text = readFile(file);
    if (!text) throw DescriptorError(file.string() + ": cannot be read");
    return readFontRoster(*text, file.string());
}

FighterAnimSets loadFighterAnimSets(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "gameAnimSet" / "fighterAnimSets.json";
    const auto text = readFile(file);
    if (!text) throw DescriptorError(file.string() + ": cannot be read");
    return FighterAnimSets::read(*text, file.string());
}

std::filesystem::path shippedFolder() {
    return installedOr("shipped", FIVEFOLD_SHIPPED_FOLDER);
}

ServerConnection connectServer(const AppOptions& options, const Clock* serverClock,
                               std::optional<std::uint64_t> drawSeed) {
    ServerConnection connection{.settings = buildSettings(), .embedded = nullptr};
    if (!options.server.empty()) {
        connection.settings.serverUrl = options.server;
        // Trailing slashes are removed so that paths can be appended: host// becomes host. The
        // test for empty comes first because back() needs at least one character.
        while (!connection.settings.serverUrl.empty() && connection.settings.serverUrl.back() == '/') {
            connection.settings.serverUrl.pop_back();
        }
        const char* suffix = std::getenv("FIVEFOLD_REQUEST_SUFFIX");
        // getenv gives null for an unset variable, and a string must not be assigned from null.
        connection.settings.requestSuffix = suffix ? suffix : "";
        return connection;
    }
    auto embedded = server::startEmbeddedServer(options.serverData, options.data, server::defaultPackageFolder(),
                                                serverClock, drawSeed);
    // The address is read through the server pointer, so this has to come before the pointer is
    // moved away. After the move the connection owns the server, which lives as long as the
    // connection does.
    connection.settings.serverUrl = embedded.server->url();
    connection.settings.requestSuffix = embedded.suffix;
    connection.embedded = std::move(embedded.server);
    return connection;
}

}  // namespace fivefold
