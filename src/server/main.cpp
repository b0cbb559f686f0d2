// fivefold-server: the game server on its own, for players who share one.
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pthread.h>

#include "server/gameServer.h"

namespace {

struct Address {
    std::string host;
    int port = 0;
};

/// "HOST:PORT", "[IPV6]:PORT" or ":PORT" (loopback); port 0 takes a free one.
std::optional<Address> parseAddress(const std::string& text) {
    // The last colon splits host from port, because an IPv6 address has colons of its own:
    // "[::1]:8080" gives "[::1]" and 8080.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string host = text.substr(0, colon);
    // The brackets only set the address apart from the port; the resolver wants it without them.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) host = "127.0.0.1";
    try {
        std::size_t used = 0;
        const int port = std::stoi(text.substr(colon + 1), &used);
        // stoi stops at the first character that is no digit, so "80x" would pass as 80 without
        // the check on used. An empty or oversized number makes stoi throw, which also ends as
        // nothing.
        if (used != text.size() - colon - 1 || port < 0 || port > 65535) return std::nullopt;
        return Address{host, port};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fivefold::server;
    CLI::App app{"The Fivefold game server"};
    ServerOptions options;
    std::string listen = "127.0.0.1:8080";
    // Set before parsing, so the folders keep these values unless the command line replaces them.
    options.dataFolder = defaultDataFolder();
    options.packageFolder = defaultPackageFolder();
    app.add_option("--server-data", options.stateFolder, "Folder of the server's database")->required();
    app.add_option("--listen", listen, "HOST:PORT to answer on; loopback unless told otherwise, a free port for 0")
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "The game's data folder, with server/ and gameDataSet/");
    app.add_option("--packages", options.packageFolder, "Folder of assets-1.zip to assets-3.zip");
    // Returns from main by itself after a help request or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    const auto address = parseAddress(listen);
    if (!address) {
        fmt::print(stderr, "fivefold-server: --listen wants HOST:PORT, not \"{}\"\n", listen);
        return EXIT_FAILURE;
    }
    options.host = address->host;
    options.port = address->port;
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* suffix = std::getenv("FIVEFOLD_REQUEST_SUFFIX");
    options.suffix = suffix ? suffix : "";

    // Signals are taken by the main thread alone, so the workers never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must come before
    // GameServer starts its own. sigwait also needs the signals blocked, or their default action
    // would end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        GameServer server(options);
        // The first line names the address, with the port taken when 0 was asked for.
        fmt::print("fivefold-server: answering on {}\n", server.url());
        // Output to a pipe or file is buffered, and the main thread now sleeps until a signal;
        // without the flush a waiting reader would not see the address.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    } catch (const StartError& error) {
        fmt::print(stderr, "fivefold-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
