#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"
#include "server/connectionLimits.h"

namespace fivefold::server {

/// Why the server could not start, in one line for the player or the operator.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerOptions {
    std::filesystem::path stateFolder;    ///< Holds the database; made when missing.
    std::filesystem::path dataFolder;     ///< Holds server/ and gameDataSet/.
    std::filesystem::path packageFolder;  ///< Holds assets-1.zip to assets-3.zip.
    std::string host = "127.0.0.1";
    int port = 0;                  ///< 0 takes a free port.
    std::string suffix;            ///< The request-code suffix shared with the game.
    const Clock* clock = nullptr;  ///< The system clock when nothing.
    ConnectionLimits connections;
    /// Seeds the game draws (opponents, rivals), for runs that must meet the same ones; a secure seed when nothing.
    std::optional<std::uint64_t> drawSeed;
};

/// The defaults: the installed game's data/ and packages/, or when it runs from its build, the source tree's data/
/// and the art build's packages.
std::filesystem::path defaultDataFolder();
std::filesystem::path defaultPackageFolder();

struct ServerState;

/// The game server, answering on its own threads from start until stop or destruction.
class GameServer {
public:
    /// Opens the database and starts listening. Throws StartError.
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    int port() const { return port_; }
    /// "http://HOST:PORT", the base address the game calls.
    std::string url() const;
    /// Finishes the calls under way and stops listening. Also done by the destructor.
    void stop();

private:
    struct Running;
    /// The answers to every path.
    void configure();

    std::unique_ptr<Running> running_;
    int port_ = 0;
};

/// The server that the game runs inside its own process: a free loopback port and a fresh suffix. A `clock` must
/// outlive the server and be safe to read from its threads; the system clock when nothing.
struct EmbeddedServer {
    std::unique_ptr<GameServer> server;
    std::string suffix;  ///< Never logged or shown.
};
EmbeddedServer startEmbeddedServer(const std::filesystem::path& stateFolder,
                                   const std::filesystem::path& dataFolder = defaultDataFolder(),
                                   const std::filesystem::path& packageFolder = defaultPackageFolder(),
                                   const Clock* clock = nullptr, std::optional<std::uint64_t> drawSeed = {});

}  // namespace fivefold::server
