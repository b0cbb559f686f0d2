#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameAnimSet/fontRoster.h"
#include "gameScene/shared/gameSettings.h"
#include "server/gameServer.h"

namespace fivefold {

/// The command line of the game: `[--documents DIR] [--server URL] [--server-data DIR] [--platform NAME]`.
struct AppOptions {
    std::filesystem::path documents;
    std::string server;
    std::filesystem::path serverData;
    std::optional<std::string> platform;
    std::filesystem::path data;  ///< The data folder, with gameDataSet/ and server/.
};

/// Adds the game's options to `app`, with the XDG data folder as the default of both folders.
void addAppOptions(CLI::App& app, AppOptions& options);

/// The bitmap fonts of the data folder's gameAnimSet/fonts.json. Throws DescriptorError.
std::vector<FontRosterEntry> loadFontRoster(const std::filesystem::path& dataFolder);
/// The fighters' animation sets of the data folder's gameAnimSet/fighterAnimSets.json. Throws DescriptorError.
FighterAnimSets loadFighterAnimSets(const std::filesystem::path& dataFolder);

/// The shipped files: the installed game's, or this build's.
std::filesystem::path shippedFolder();

/// The server the game talks to: the one named, or the bundled one on a free loopback port.
struct ServerConnection {
    GameSettings settings;
    std::unique_ptr<server::GameServer> embedded;
};

/// Throws server::StartError when the bundled server cannot start. The bundled server reads `serverClock` (safe to
/// read from its threads, outliving the connection), or the system clock when nothing, and seeds its game draws with
/// `drawSeed` where runs must repeat them.
ServerConnection connectServer(const AppOptions& options, const Clock* serverClock = nullptr,
                               std::optional<std::uint64_t> drawSeed = {});

}  // namespace fivefold
