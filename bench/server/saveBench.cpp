// Many devices uploading their whole record at once, over loopback, as the account save does.
#include <memory>
#include <mutex>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/form.h"
#include "server/gameServer.h"
#include "server/secrets.h"
#include "support/folders.h"

namespace fivefold::server {
namespace {

using Json = nlohmann::json;

// This is 51,200 bytes and a lower bound: recordTemplate stops at the first card that reaches it.
constexpr std::size_t recordBytes = 50 * 1024;

// The folder is declared first, so the server that keeps its data there is destroyed before the
// folder is.
struct Bench {
    test::TempFolder state;
    EmbeddedServer embedded = startEmbeddedServer(state.path());
};

// A local static is built once even when all the benchmark threads arrive together. They share
// this one server until the program ends.
Bench& bench() {
    static Bench running;
    return running;
}

// Each call opens its own client and asks for the connection to be closed, so a save pays for a
// fresh connection. A failed transfer is returned as text in place of the body, which lets the
// caller show it in its message.
std::string post(int port, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(15));
    client.set_read_timeout(std::chrono::seconds(15));
    const httplib::Headers close{{"Connection", "close"}, {"Accept-Language", "utf-8"}};
    const auto answer = client.Post(path, close, body, "application/x-www-form-urlencoded; charset=UTF-8");
    return answer ? answer->body : "<transport error " + httplib::to_string(answer.error()) + ">";
}

/// A record of about 50 KB, a box of owned cards, with `LEVEL` where the level goes.
std::string recordTemplate(const NewAccount& account) {
    Json result = {{"id", account.id}, {"lv", 0}, {"name", ""}, {"language", {{"set", 3}}}};
    // The whole record is written out again for each card to learn its size, which is acceptable
    // because it happens before the timed loop. Card ids run round 92 values: posId 91 gives c92
    // and posId 92 gives c1.
    for (int posId = 1; result.dump().size() < recordBytes; ++posId) {
        result["myCards"].push_back({{"id", "c" + std::to_string(posId % 92 + 1)},
                                     {"posId", posId},
                                     {"lv", 12},
                                     {"maxLv", 20},
                                     {"bVitality", 2100},
                                     {"bPower", 370},
                                     {"bAgility", 120},
                                     {"expValue", 1234},
                                     {"maxExp", 5000},
                                     {"nextLvExp", 3766},
                                     {"hpPlus", 0},
                                     {"powPlus", 0},
                                     {"passiveSkill", "PS10"},
                                     {"activeSkill", "AS1"}});
    }
    std::string text = result.dump();
    // The six characters replaced match at the top level alone, as the cards have level 12. The
    // result is not valid JSON until a number takes the place of the word.
    text.replace(text.find("\"lv\":0"), 6, "\"lv\":LEVEL");
    return text;
}

// Each thread runs all of this, so each creates its own account before timing starts and then
// saves to that account.
void saves(benchmark::State& state) {
    const Bench& running = bench();
    const int port = running.embedded.server->port();
    const std::string& suffix = running.embedded.suffix;
    const std::string nonce(50, 'Q');
    const std::string answer =
        post(port, "/gameData/readFromApp", FormBody().add("time", nonce).add("code", md5Hex(nonce + suffix)).text());
    const auto created = decodeReadAnswer(answer);
    if (!created || !std::holds_alternative<NewAccount>(*created)) {
        state.SkipWithError(("no account: " + answer).c_str());
        return;
    }
    const auto& account = std::get<NewAccount>(*created);
    const std::string shape = recordTemplate(account);
    const std::size_t levelAt = shape.find("LEVEL");
    int level = 0;
    std::int64_t errors = 0;
    for (auto _ : state) {
        std::string text = shape;
        // Starting from the untouched template keeps levelAt right however many digits the level
        // has. The rising level makes each upload of a thread differ from the one before.
        text.replace(levelAt, 5, std::to_string(++level));
        const std::string body = FormBody()
                                     .add("id", account.id)
                                     .add("pwd", account.pwd)
                                     .add("data", text)
                                     .add("code", md5Hex(text + suffix))
                                     .add("device", "android")
                                     .text();
        const auto answer = decodeSaveAnswer(post(port, "/gameData/saveFromApp", body));
        if (!answer || !std::holds_alternative<VersionsNow>(*answer)) ++errors;
    }
    // Iterations are summed over the threads and divided by the time, giving saves per second for
    // all devices together. Errors are averaged instead: 64 errors in 64 threads show as 1.
    state.counters["saves"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["errors"] = benchmark::Counter(static_cast<double>(errors), benchmark::Counter::kAvgThreads);
}
// Wall time is used because the threads spend much of a save waiting for the server, which
// processor time would not show.
BENCHMARK(saves)->Threads(64)->UseRealTime()->MinTime(3.0);

}  // namespace
}  // namespace fivefold::server
