/*
 * Lays out temporary folders with the server's content, a small card catalogue and tiny packages,
 * and plays the client's side of the HTTP protocol. Constructing the fixture writes files only;
 * startServer has to run before anything that posts, because postRaw asks the server for its port.
 * An account helper builds its fields, withNonce or requestCode proves their origin, post
 * form-encodes them and postRaw sends them. The server is given the same testSuffix that
 * requestCode hashes, so both sides arrive at the same codes.
 */
#include "serverFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/form.h"
#include "server/secrets.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;

// Creates the parent folders first, because an ofstream creates no folders and would fail without
// a sound. Binary mode keeps the bytes as given.
void writeFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A catalogue of five cards, nested as the game's data sets nest them.
Json cardCatalogue() {
    Json cards = Json::object();
    // Each row holds bVitality, bPower and bAgility of one card. The loop's last number must match
    // the count of rows.
    const int stats[][3] = {{2000, 280, 150}, {2200, 400, 320}, {2100, 370, 120}, {900, 100, 90}, {2500, 500, 400}};
    for (int number = 1; number <= 5; ++number) {
        const auto& s = stats[number - 1];
        // Card 4 becomes key c4 with no 4 and racetype 1; over the five cards racetype runs 1, 2,
        // 0, 1, 2.
        cards["c" + std::to_string(number)] = {{"no", number},          {"id", "c" + std::to_string(number)},
                                               {"name", "Card"},        {"bVitality", s[0]},
                                               {"bPower", s[1]},        {"bAgility", s[2]},
                                               {"racetype", number % 3}};
    }
    return {{"characters", cards}};
}

}  // namespace

ServerTest::ServerTest() {
    // A copy for each test, so a test may change the content without touching the source folder.
    std::filesystem::copy(::fivefold::test::sourceFolder() / "data" / "server", dataFolder.path() / "server");
    writeFile(dataFolder.path() / "gameDataSet" / "card.json", cardCatalogue().dump());
    for (int language = 1; language <= 3; ++language) {
        writeFile(packageFolder.path() / ("assets-" + std::to_string(language) + ".zip"),
                  "package " + std::to_string(language));
    }
    writeFile(packageFolder.path() / "secret.txt", "not for download");
}

// The new server is constructed before the assignment drops an old one, so a restart on the same
// state folder needs stopServer first. The clock goes in by address: advancing it moves the
// server's time, and it is declared before the server so that it outlives it.
void ServerTest::startServer() {
    server = std::make_unique<GameServer>(ServerOptions{.stateFolder = stateFolder.path(),
                                                        .dataFolder = dataFolder.path(),
                                                        .packageFolder = packageFolder.path(),
                                                        .suffix = std::string(testSuffix),
                                                        .clock = &clock});
}

std::string ServerTest::postRaw(const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", server->port());
    const auto answer = client.Post(path, body, "application/x-www-form-urlencoded; charset=UTF-8");
    // Only a missing HTTP answer counts as a transport error; an error status still returns its
    // body.
    if (!answer) return "<transport error>";
    return answer->body;
}

std::string ServerTest::post(const std::string& path, const Fields& fields) {
    FormBody body;
    for (const auto& [key, value] : fields) body.add(key, value);
    return postRaw(path, body.text());
}

std::string ServerTest::requestCode(std::string_view value) {
    return md5Hex(std::string(value) + std::string(testSuffix));
}

// The static counter gives each call in the process a nonce of its own, written in base 26 with
// the lowest digit first: call 1 starts with B, call 26 with AB, and the rest stays A. The counter
// has no lock, so call this from one thread at a time.
Fields ServerTest::withNonce(Fields fields) {
    static int counter = 0;
    std::string nonce(50, 'A');
    for (int n = ++counter, at = 0; n > 0; n /= 26, ++at) nonce[static_cast<std::size_t>(at)] = 'A' + n % 26;
    fields.emplace_back("time", nonce);
    // The code goes last; a test that forges it replaces the last field.
    fields.emplace_back("code", requestCode(nonce));
    return fields;
}

Account ServerTest::newAccount() {
    const auto answer = decodeReadAnswer(post("/gameData/readFromApp", withNonce({})));
    EXPECT_TRUE(answer && std::holds_alternative<NewAccount>(*answer));
    // EXPECT does not leave the function, so this second check keeps std::get from throwing; the
    // caller then gets an empty account.
    if (!answer || !std::holds_alternative<NewAccount>(*answer)) return {};
    const auto& created = std::get<NewAccount>(*answer);
    return {created.id, created.pwd};
}

std::string ServerTest::record(const Account& account, int language, int level) {
    return Json{{"id", account.id},
                {"pwd", account.pwd},
                {"lv", level},
                {"name", ""},
                {"language", {{"set", language}}},
                {"pvp", {{"win", 999}, {"lose", 0}, {"score", 99999}, {"lastLose", ""}}},
                {"deviceInfo", {{"device", "Pixel_7"}, {"platform", "Android"}}}}
        .dump();
}

// The code is hashed over the record text as it is before form encoding, and takes the place of
// the nonce that read sends.
std::string ServerTest::save(const Account& account, const std::string& recordText, const std::string& device) {
    return post("/gameData/saveFromApp", {{"id", account.id},
                                          {"pwd", account.pwd},
                                          {"data", recordText},
                                          {"code", requestCode(recordText)},
                                          {"device", device}});
}

std::string ServerTest::read(const Account& account) {
    return post("/gameData/readFromApp", withNonce({{"id", account.id}, {"pwd", account.pwd}}));
}

}  // namespace fivefold::server::test
