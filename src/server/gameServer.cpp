/*
 * Builds, runs and stops the HTTP server of the game. The constructor opens the state, registers
 * the routes, binds the port and only then starts the listener. A game call is read into a body,
 * parsed into a form and handed to its function under one lock and one transaction, so calls run
 * one after another. News pages take the lock alone, and package files are streamed without it.
 * Failures to open the state or to listen come out as StartError.
 */
#include "server/gameServer.h"

#include <cctype>
#include <fstream>

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include "platform/core/installedFolder.h"
#include "server/calls.h"
#include "server/database.h"
#include "server/httpListener.h"
#include "server/rivals.h"
#include "server/secrets.h"

namespace fivefold::server {
namespace {

// The most that a call's body may hold, 2 MiB; a longer one is answered `fail` without reaching
// the call.
constexpr std::size_t largestBody = 2 * 1024 * 1024;
/// Bodies up to this are read and answered "fail"; past it the connection is closed.
constexpr std::size_t hardBodyLimit = 4 * largestBody;
// Bounds the buffer that one step of a download needs, whatever the size of the package.
constexpr std::size_t packageChunk = 256 * 1024;

/// The Host header when it is a plain host and port, so that the package address it goes into stays well formed.
std::string baseUrl(const httplib::Request& request, const std::string& fallback) {
    const std::string host = request.get_header_value("Host");
    // The client chooses this header, so only the characters of host names, ports and bracketed
    // IPv6 hosts are let through; a slash, a space or a quote brings in the fallback. The cast is
    // needed because isalnum is undefined for negative values.
    const bool plain = !host.empty() && host.size() <= 255 && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    return "http://" + (plain ? host : fallback);
}

// The static clock lasts until the program ends, so the reference given to the state does not
// dangle.
const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

// Runs without the state's lock, so a slow download does not hold up the game's calls.
void servePackage(ServerState& state, int language, httplib::Response& response) {
    const std::filesystem::path file = state.packages.file(language);
    std::error_code error;
    // The error_code form makes a missing package an ordinary 404 instead of an exception.
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        response.status = 404;
        response.set_content(fail, "text/plain");
        return;
    }
    // The provider runs after this function has returned, so the stream must live on in the
    // lambda. It is shared because the library stores the provider in a std::function, which needs
    // something copyable, and a stream is not.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    response.set_content_provider(static_cast<std::size_t>(size), "application/zip",
                                  [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // The library asks again with a higher offset until the
                                      // announced size is sent. A file of 600 KiB goes out as 256,
                                      // 256 and 88 KiB.
                                      std::vector<char> chunk(std::min(length, packageChunk));
                                      in->seekg(static_cast<std::streamoff>(offset));
                                      in->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                                      // Reading nothing means that the file no longer reaches this
                                      // offset, so the transfer is broken off rather than asked
                                      // for again without end.
                                      if (in->gcount() <= 0) return false;
                                      return sink.write(chunk.data(), static_cast<std::size_t>(in->gcount()));
                                  });
}

}  // namespace

// What the server holds while it runs. Members are destroyed in reverse order, so the listener
// goes before the state that its handlers use; keep `state` declared above `http`.
struct GameServer::Running {
    explicit Running(ConnectionLimits limits) : http(limits) {}

    std::unique_ptr<ServerState> state;
    HttpListener http;
    // Host and real port, set after the port is bound and before the listener starts, so handlers
    // read it without a lock.
    std::string fallbackHost;

    // Turns one request body into the answer text. Parsing happens before the lock is taken, so
    // malformed forms cost the other calls nothing. The form, body, host and language must all
    // outlive `info`.
    std::string answer(Call call, const httplib::Request& request, const std::string& body) {
        const auto form = Form::parse(body);
        if (!form || !form->allUtf8()) return fail;
        const std::string host = baseUrl(request, fallbackHost);
        // Held here: the request's fields only view it, and the header comes back as a temporary.
        const std::string language = request.get_header_value("Accept-Language");
        const Request info{*form, body, host, language};
        // All calls share one database connection, and a connection has one transaction at a time,
        // so the lock must cover everything from its start to its commit. The transaction is
        // declared later and so ends first: a rollback also happens under the lock.
        std::lock_guard guard(state->lock);
        try {
            SQLite::Transaction transaction(state->db);
            std::string text = call(*state, info);
            if (text == fail) return fail;  // The transaction rolls back: a refusal changes nothing.
            transaction.commit();
            return text;
        } catch (const std::exception&) {
            return fail;
        }
    }
};

std::filesystem::path defaultDataFolder() {
    return installedOr("data", FIVEFOLD_DATA_FOLDER);
}

std::filesystem::path defaultPackageFolder() {
    return installedOr("packages", FIVEFOLD_PACKAGE_FOLDER);
}

namespace {

/// The database holds every account's record and password digest: its folder and files are its owner's alone, a
/// folder or database of an older server included. SQLite gives its journals the database file's permissions.
void keepToOwner(const std::filesystem::path& folder, const std::filesystem::path& database) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Replacing the permissions, not adding to them, drops whatever group and others had. The
    // folder is closed before the database is created in it.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) throw StartError("cannot keep the server folder " + folder.string() + " to its owner");
    if (!fs::exists(database, error)) {
        // Creating the file here gives it its narrow mode from the first moment, instead of the
        // default that SQLite would use. SQLite takes an empty file as a new database with
        // user_version 0, so openDatabase still lays it out and reports it as new.
        const int file = ::open(database.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        if (file >= 0) ::close(file);
    }
    // The empty suffix is the database itself; the others are side files that an earlier run may
    // have left.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path file = database.string() + suffix;
        if (fs::exists(file, error)) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
        }
    }
}

// Checks the suffix and loads the content before touching the disk, so a faulty setup leaves no
// new folder or database behind. The narrowing of permissions has to come before the database is
// opened.
std::unique_ptr<ServerState> openState(const ServerOptions& options) {
    if (options.suffix.empty()) throw StartError("the request-code suffix (FIVEFOLD_REQUEST_SUFFIX) is not set");
    Content content;
    try {
        content = loadContent(options.dataFolder);
    } catch (const std::runtime_error& error) {
        throw StartError(error.what());
    }
    std::error_code error;
    std::filesystem::create_directories(options.stateFolder, error);
    if (error) throw StartError("cannot make the server folder " + options.stateFolder.string());
    const std::filesystem::path database = options.stateFolder / "server.sqlite";
    keepToOwner(options.stateFolder, database);
    bool isNew = false;
    SQLite::Database db = openDatabase(database, isNew);
    const Clock& clock = options.clock ? *options.clock : systemClock();
    auto state = std::make_unique<ServerState>(std::move(db), std::move(content), options.suffix, clock,
                                               Packages(options.packageFolder), options.drawSeed);
    SQLite::Transaction transaction(state->db);
    // True only on the start that made the tables, so later starts do not seed the rivals again.
    if (isNew) seedRivals(state->db, state->content, state->random);
    // The packages are fingerprinted by the first call that asks their versions, not here: reading them all would
    // hold up the game's start by a good part of a second.
    state->packages.noteStart();
    transaction.commit();
    return state;
}

}  // namespace

// The order matters: routes need the state, the fallback host needs the port actually bound, and
// requests may arrive only once both are in place. If a step throws, the destructor does not run,
// and running_ releases what was opened.
GameServer::GameServer(ServerOptions options) : running_(std::make_unique<Running>(options.connections)) {
    running_->state = openState(options);
    configure();
    // Port 0 asks for a free port, so the returned number is kept and not the requested one.
    port_ = running_->http.open(options.host, options.port);
    if (port_ <= 0) {
        throw StartError(options.port == 0 ? "cannot listen on " + options.host + " (no free port)"
                                           : "cannot listen on " + options.host + ":" + std::to_string(options.port) +
                                                 " (the port is busy or not allowed)");
    }
    // A colon in the host marks an IPv6 address, which needs brackets to keep its own colons apart
    // from the port's.
    running_->fallbackHost = (options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host) +
                             ":" + std::to_string(port_);
    running_->http.start();
}

void GameServer::configure() {
    httplib::Server& http = running_->http;
    http.set_payload_max_length(hardBodyLimit);
    // Gives the library's own error answers, such as an unknown path, the same text as a refused
    // call; the status stays as it was.
    http.set_error_handler(
        [](const httplib::Request&, httplib::Response& response) { response.set_content(fail, "text/plain"); });
    for (const CallForm& form : gameCalls()) {
        // The body is read here: the library would refuse a form body above 8 KB, and a record is larger.
        http.Post(std::string(form.path),
                  [this, call = callOf(form.call)](const httplib::Request& request, httplib::Response& response,
                                                   const httplib::ContentReader& read) {
                      std::string body;
                      // Tested before appending, so `body` never grows past the limit. Returning
                      // false makes `read` report failure, and the call is not run on a partial
                      // body.
                      const bool whole = read([&body](const char* data, std::size_t size) {
                          if (body.size() + size > largestBody) return false;
                          body.append(data, size);
                          return true;
                      });
                      response.set_content(whole ? running_->answer(call, request, body) : std::string(fail),
                                           "text/plain; charset=utf-8");
                  });
    }
    http.Get("/gameNews/showNews", [this](const httplib::Request& request, httplib::Response& response) {
        std::optional<std::string> page;
        {
            // Held only while the page is made; filling the response needs no lock.
            std::lock_guard guard(running_->state->lock);
            page =
                newsPage(*running_->state, request.get_param_value("id"), request.get_header_value("Accept-Language"));
        }
        if (!page) {
            response.status = 404;
            response.set_content(fail, "text/plain");
            return;
        }
        response.set_content(*page, "text/html; charset=utf-8");
    });
    // Only these three names are ever read from the package folder.
    http.Get(R"(/packages/assets-([123])\.zip)", [this](const httplib::Request& request, httplib::Response& response) {
        // The pattern admits a single digit from 1 to 3, so subtracting '0' gives the language
        // code: '2' becomes 2.
        servePackage(*running_->state, request.matches[1].str()[0] - '0', response);
    });
}

// A second stop after one made by hand reaches HttpListener::close again, so close has to bear
// repeated calls.
GameServer::~GameServer() {
    stop();
}

// Built from the bound port, so it also holds when port 0 was asked for.
std::string GameServer::url() const {
    return "http://" + running_->fallbackHost;
}

void GameServer::stop() {
    if (running_) running_->http.close();
}

// Starts a server inside the caller's process with a freshly drawn ten-character suffix, returned
// beside the server so that the caller can use the same one. Host, port and connection limits keep
// their defaults. A null clock means the system's; a given one must outlive the server, which
// refers to it.
EmbeddedServer startEmbeddedServer(const std::filesystem::path& stateFolder, const std::filesystem::path& dataFolder,
                                   const std::filesystem::path& packageFolder, const Clock* clock,
                                   std::optional<std::uint64_t> drawSeed) {
    EmbeddedServer embedded;
    embedded.suffix = secureText(10, lettersAndDigits);
    embedded.server = std::make_unique<GameServer>(ServerOptions{.stateFolder = stateFolder,
                                                                 .dataFolder = dataFolder,
                                                                 .packageFolder = packageFolder,
                                                                 .suffix = embedded.suffix,
                                                                 .clock = clock,
                                                                 .drawSeed = drawSeed});
    return embedded;
}

}  // namespace fivefold::server
