/*
 * Tests how a server starts, ends and comes back: killed while it saves, refused at the start, and
 * embedded in the calling program. The kill test runs the server as a separate process, since
 * SIGKILL would otherwise end the test itself; the other tests construct servers in this process.
 * What one server leaves to the next passes only through the state folder, which is how the kill
 * test tells stored saves from lost ones.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>

#include "gameFunction/protocol/form.h"
#include "serverFixture.h"
#include "support/serverProcess.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;

// Leaves the fixture's own server member empty, so the helpers that need its port (post,
// newAccount, save, read) do not work in these tests; requests go through postTo with an explicit
// port.
struct ServerLifeTest : ServerTest {
    /// fivefold-server as a program of its own, on the test's folders.
    std::unique_ptr<::fivefold::test::ServerProcess> start() {
        auto program = std::make_unique<::fivefold::test::ServerProcess>(stateFolder.path(), dataFolder.path(),
                                                                         packageFolder.path(), std::string(testSuffix));
        // A function that returns a value cannot use ASSERT, so the caller gets the program even
        // when its port is 0.
        EXPECT_NE(program->port(), 0) << "fivefold-server did not start";
        return program;
    }
    std::string postTo(int port, const std::string& path, const Fields& fields) {
        FormBody body;
        for (const auto& [key, value] : fields) body.add(key, value);
        // A client for each call, so the saver threads share no connection.
        httplib::Client client("127.0.0.1", port);
        const auto answer = client.Post(path, body.text(), "application/x-www-form-urlencoded");
        return answer ? answer->body : "<transport error>";
    }
};

TEST_F(ServerLifeTest, EveryAcknowledgedSaveOutlivesSigkill) {
    auto program = start();
    const int port = program->port();
    std::vector<Account> accounts;
    for (int n = 0; n < 4; ++n) {
        // withNonce is called here, before the savers start, because its counter has no lock; the
        // savers themselves need only requestCode, which keeps no state.
        const Json created = Json::parse(postTo(port, "/gameData/readFromApp", withNonce({})));
        accounts.push_back({created["id"], created["pwd"]});
    }
    // Sized once, because atomics can be neither copied nor moved. Each starts at 0 and is written
    // by one saver only.
    std::vector<std::atomic<int>> acknowledged(accounts.size());
    std::atomic<bool> stop = false;
    std::vector<std::thread> savers;
    for (std::size_t n = 0; n < accounts.size(); ++n) {
        // The index is captured by value because the loop changes it; the rest by reference, which
        // holds because the threads are joined before these variables go.
        savers.emplace_back([&, n] {
            for (int level = 1; !stop; ++level) {
                const std::string text = record(accounts[n], 3, level);
                const std::string answer = postTo(port, "/gameData/saveFromApp",
                                                  {{"id", accounts[n].id},
                                                   {"pwd", accounts[n].pwd},
                                                   {"data", text},
                                                   {"code", requestCode(text)},
                                                   {"device", "windows"}});
                // Any other answer ends the saver, the transport error after the kill included.
                if (answer != "16,1") return;
                // Stored only once the answer has arrived, so it is a lower bound for what the
                // server must keep. With 20 here, the record may hold 20, or 21 if the kill came
                // between the storing of level 21 and its answer; 19 would be a lost save and 22
                // was never sent.
                acknowledged[n] = level;
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits for the last account's twentieth save, but no longer than the deadline, so a server
    // that stops answering fails the test instead of hanging it.
    while (acknowledged.back() < 20 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(acknowledged.back(), 20) << "saves kept being acknowledged";
    // The kill comes before stop is set, so that it strikes while the savers are still sending.
    const int status = program->kill(SIGKILL);
    stop = true;
    // After the joins nobody writes to acknowledged any more, so the values compared below are
    // final.
    for (auto& saver : savers) saver.join();
    EXPECT_TRUE(WIFSIGNALED(status));

    program = start();  // On a port of its own choosing again.
    for (std::size_t n = 0; n < accounts.size(); ++n) {
        const std::string stored = postTo(program->port(), "/gameData/readFromApp",
                                          withNonce({{"id", accounts[n].id}, {"pwd", accounts[n].pwd}}));
        // Must stop the test here, because "fail" is not JSON and the parse below would throw.
        ASSERT_NE(stored, "fail");
        const int level = Json::parse(stored)["lv"];
        EXPECT_GE(level, acknowledged[n].load()) << "account " << n;
        EXPECT_LE(level, acknowledged[n].load() + 1) << "at most the save under way besides";
    }
    EXPECT_EQ(WEXITSTATUS(program->kill(SIGTERM)), 0) << "a stop signal ends it cleanly";
}

TEST_F(ServerLifeTest, AStartThatCannotWorkEndsWithOneClearLine) {
    // Returns the message of a refused start. A server that does start is destroyed at once and
    // yields "started", which contains none of the expected words, so its case fails too.
    const auto startError = [&](ServerOptions options) -> std::string {
        try {
            GameServer server(std::move(options));
        } catch (const StartError& error) {
            return error.what();
        }
        return "started";
    };
    const ServerOptions good{.stateFolder = stateFolder.path(),
                             .dataFolder = dataFolder.path(),
                             .packageFolder = packageFolder.path(),
                             .suffix = std::string(testSuffix)};
    // Stays up through all the cases, because it holds the port that the busy case asks for.
    GameServer running(good);

    ServerOptions busy = good;
    // A state folder of its own, so that the taken port is the only thing the two servers compete
    // for.
    busy.stateFolder = stateFolder.path() / "second";
    busy.port = running.port();
    ServerOptions noSuffix = good;
    noSuffix.suffix.clear();
    ServerOptions noContent = good;
    noContent.dataFolder = stateFolder.path() / "nothing";

    ::fivefold::test::TempFolder lowBossData, damagedFolder, garbageFolder;
    std::filesystem::copy(dataFolder.path(), lowBossData.path(), std::filesystem::copy_options::recursive);
    std::ofstream(lowBossData.path() / "server" / "boss.json")
        << R"({"alwaysUp": true, "minutesEach": 60, "cards": [1], "levels": [1, 30]})";
    ServerOptions lowBoss = good;
    lowBoss.dataFolder = lowBossData.path();
    {
        // Lives just long enough to create a real server.sqlite; the block ends it before the
        // file's bytes are changed.
        GameServer filled(ServerOptions{.stateFolder = damagedFolder.path(),
                                        .dataFolder = dataFolder.path(),
                                        .packageFolder = packageFolder.path(),
                                        .suffix = std::string(testSuffix)});
    }
    const auto file = damagedFolder.path() / "server.sqlite";
    std::string bytes((std::istreambuf_iterator<char>(std::ifstream(file, std::ios::binary).rdbuf())), {});
    // Overwrites bytes 4196 up to 12288, or to the end of a shorter file. The start of the file
    // stays as it was, the SQLite header included, so it still looks like a database, unlike the
    // garbage file below, which has no such header.
    for (std::size_t at = 4096 + 100; at < std::min<std::size_t>(bytes.size(), 3 * 4096); ++at) bytes[at] = '\xab';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::ofstream(garbageFolder.path() / "server.sqlite", std::ios::binary) << std::string(5000, 'z');
    ServerOptions damaged = good;
    damaged.stateFolder = damagedFolder.path();
    ServerOptions garbage = good;
    garbage.stateFolder = garbageFolder.path();

    // The expected texts are parts of the messages, enough to tell which check refused the start.
    const std::pair<ServerOptions, const char*> cases[] = {
        {busy, "cannot listen"},    {noSuffix, "FIVEFOLD_REQUEST_SUFFIX"},
        {noContent, "cannot read"}, {damaged, "damaged"},
        {garbage, "damaged"},
    };
    for (const auto& [options, expected] : cases) {
        const std::string line = startError(options);
        EXPECT_NE(line.find(expected), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST_F(ServerLifeTest, TheEmbeddedServerTakesAFreeLoopbackPortAndAFreshSuffix) {
    EmbeddedServer first = startEmbeddedServer(stateFolder.path(), dataFolder.path(), packageFolder.path());
    ::fivefold::test::TempFolder otherState;
    // Runs while the first is still up, which the port comparison needs: a port already given back
    // could be handed out again. It has its own state folder but shares the data and the packages.
    EmbeddedServer second = startEmbeddedServer(otherState.path(), dataFolder.path(), packageFolder.path());
    EXPECT_NE(first.server->port(), second.server->port());
    EXPECT_EQ(first.suffix.size(), 10u);
    EXPECT_NE(first.suffix, second.suffix);
    EXPECT_EQ(first.server->url(), "http://127.0.0.1:" + std::to_string(first.server->port()));
    // The answer's content does not matter here, only that one arrives.
    EXPECT_NE(postTo(first.server->port(), "/gameBoss/challengeBoss", {}), "<transport error>");
    first.server->stop();
    // stop leaves the server object in place, so its old port can still be asked for and tried.
    EXPECT_EQ(postTo(first.server->port(), "/gameBoss/challengeBoss", {}), "<transport error>");
}

}  // namespace
}  // namespace fivefold::server::test
