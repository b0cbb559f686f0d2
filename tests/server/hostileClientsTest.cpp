// Clients that do not play by the rules: deep records, slow senders. None may stop the server or keep it from
// answering honest calls.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "gameFunction/protocol/form.h"
#include "serverFixture.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// A loopback connection to the port, or -1.
int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // This also covers a socket that could not be created: connect then fails on -1, closing -1
    // does no harm, and the caller sees the same -1.
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

struct HostileClientsTest : ServerTest {
    HostileClientsTest() { startServer(); }
};

TEST_F(HostileClientsTest, ARecordNestedDeeperThanAnyRecordIsRefusedAndChangesNothing) {
    const Account account = newAccount();
    // Level 4 is stored first so that the later read can tell it from the level 9 of the refused
    // record.
    ASSERT_EQ(save(account, record(account, 3, 4)), "21,1");
    Json deep = Json::parse(record(account, 3, 9));
    const std::string nested = std::string(65'546, '[') + std::string(65'546, ']');
    // Position 1 is just behind the opening brace, so the nested arrays become the first member.
    // The brackets balance, so the depth is at fault and not a broken text. Splicing text also
    // spares the test from building a value that deep itself.
    const std::string text = deep.dump().insert(1, "\"vip\":" + nested + ",");
    EXPECT_EQ(save(account, text), "fail");
    EXPECT_EQ(Json::parse(read(account))["lv"], 4);
    // Mail ids are a second field in which the server receives JSON from a client, so depth has to
    // be refused there too.
    const std::string mailIds = std::string(10'000, '[') + std::string(10'000, ']');
    EXPECT_EQ(post("/gameMail/initMailFromServer", withNonce({{"id", account.id}, {"mailid", mailIds}})), "fail");
    EXPECT_EQ(save(account, record(account, 3, 5)), "21,1") << "the server goes on";
}

// Unlike the other fixtures this one starts no server in its constructor, so each test must call
// startLimited before it sends anything.
struct SlowSendersTest : ServerTest {
    // A byte every 200 ms stays within the 500 ms idle limit, so idleness never ends such a
    // sender. The 1500 ms for the whole request has to, after about seven or eight bytes.
    static constexpr ConnectionLimits limits{.request = std::chrono::milliseconds(1500),
                                             .idleRead = std::chrono::milliseconds(500),
                                             .idleWrite = std::chrono::milliseconds(500),
                                             .open = 512,
                                             .workers = 4};
    void startLimited(ConnectionLimits given = limits) {
        server = std::make_unique<GameServer>(ServerOptions{.stateFolder = stateFolder.path(),
                                                            .dataFolder = dataFolder.path(),
                                                            .packageFolder = packageFolder.path(),
                                                            .suffix = std::string(testSuffix),
                                                            .clock = &clock,
                                                            .connections = given});
    }
};

TEST_F(SlowSendersTest, SendersOfAByteNowAndThenAreCutAndHonestCallsAnswered) {
    startLimited();
    const Account account = newAccount();
    // Twice as many slow senders as workers, each sending one byte of a request every 200 ms, and connecting again
    // when it is cut.
    std::atomic<bool> stop = false;
    // All sender threads count here while the test thread reads it, hence the atomic.
    std::atomic<int> cut = 0;
    std::vector<std::thread> senders;
    for (int n = 0; n < 2 * limits.workers; ++n) {
        senders.emplace_back([&] {
            // There is no blank line to end the headers, and the sending loop wraps round to the
            // start of the text, so the request never becomes complete.
            const std::string request = "POST /gameData/saveFromApp HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n";
            while (!stop) {
                const int socket = connectTo(server->port());
                // If the connection failed, the loop is skipped and the outer loop tries again.
                for (std::size_t at = 0; socket >= 0 && !stop; at = (at + 1) % request.size()) {
                    // Without MSG_NOSIGNAL, writing to a connection the server has closed would
                    // raise SIGPIPE and end the whole test process. With it, send returns -1 and
                    // the cut is counted. The first byte after the close may still be accepted, so
                    // a cut can show one byte late.
                    if (::send(socket, &request[at], 1, MSG_NOSIGNAL) != 1) {
                        ++cut;
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                }
                if (socket >= 0) ::close(socket);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // The slow ones hold every worker.
    for (int level = 1; level <= 6; ++level) {
        // A new client for each save means a new connection, which has to win a worker from the
        // slow senders every time.
        httplib::Client client("127.0.0.1", server->port());
        client.set_read_timeout(std::chrono::seconds(15));  // The game's time-out.
        const std::string text = record(account, 3, level);
        FormBody body;
        body.add("id", account.id).add("pwd", account.pwd).add("data", text).add("code", requestCode(text));
        body.add("device", "android");
        const auto answer = client.Post("/gameData/saveFromApp", body.text(), "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer) << "save " << level << " was not answered";
        EXPECT_EQ(answer->body, "21,1");
    }
    // Waits for the first cut, at most 100 times 50 ms or five seconds, in case the saves were
    // done before any sender ran out of time.
    for (int waited = 0; cut == 0 && waited < 100; ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The senders loop until this is set, so it must come before the joins or they would never
    // return.
    stop = true;
    for (auto& sender : senders) sender.join();
    EXPECT_GT(cut.load(), 0) << "a slow sender is cut once its time is up";
    EXPECT_EQ(Json::parse(read(account))["lv"], 6);
}

TEST_F(SlowSendersTest, ConnectionsPastTheLimitAreClosedAtOnce) {
    ConnectionLimits few = limits;
    few.open = 3;
    startLimited(few);
    std::vector<int> held;
    for (int n = 0; n < 3; ++n) held.push_back(connectTo(server->port()));
    // Gives the server time to take in the three connections before the fourth arrives. The pause
    // must stay below the 500 ms idle limit, or the held connections could be dropped and leave
    // room.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int extra = connectTo(server->port());
    // Connecting succeeds even past the limit. The refusal shows only in the recv below, where 0
    // means that the other side closed in order; an error would give -1.
    ASSERT_GE(extra, 0);
    char byte = 0;
    EXPECT_EQ(::recv(extra, &byte, 1, 0), 0) << "closed without an answer";
    ::close(extra);
    for (const int socket : held) ::close(socket);
    // The server needs a moment to notice that the held connections are gone.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(post("/gameBoss/challengeBoss", {}), "<transport error>") << "room again once they are gone";
}

// Built on ServerTest itself, so no server runs when the body begins. The first round starts one
// on a fresh folder; the second stops it, loosens the folder to 0777 and the database to 0644, and
// expects the next start to tighten both.
TEST_F(ServerTest, TheDatabaseAndItsFolderAreTheOwnersAloneAnOlderServersToo) {
    const auto permissions = [](const fs::path& path) { return fs::status(path).permissions(); };
    const fs::path database = stateFolder.path() / "server.sqlite";
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older);
        if (older) {
            stopServer();
            fs::permissions(stateFolder.path(), fs::perms::all);
            fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
        }
        startServer();
        const Account account = newAccount();
        ASSERT_EQ(save(account, record(account)), "21,1");
        EXPECT_EQ(permissions(stateFolder.path()), fs::perms::owner_all);
        // SQLite keeps the -wal and -shm files beside the database while it is open in write-ahead
        // mode, so they are checked after a save and with the server still running.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(permissions(database.string() + suffix), fs::perms::owner_read | fs::perms::owner_write)
                << suffix;
        }
    }
}

}  // namespace
}  // namespace fivefold::server::test
