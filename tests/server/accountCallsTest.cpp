/*
 * Runs the account calls against a live server: saving and reading a record, naming a player, and
 * refusing bad requests. The fixture starts the server in its constructor, so a test can begin
 * with newAccount and post forms at once. Refusals come back as the text "fail" in an ordinary
 * answer, so the tests compare answer texts and then read the record or name again to see what was
 * really stored.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/form.h"
#include "serverFixture.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;

struct AccountCallsTest : ServerTest {
    AccountCallsTest() { startServer(); }

    // The server is down while its files are read, so nothing writes to them midway. Because it is
    // started again before returning, a call to this also serves the test as a restart.
    std::string databaseBytes() {
        stopServer();
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(stateFolder.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            bytes += text.str();
        }
        startServer();
        return bytes;
    }
};

TEST_F(AccountCallsTest, ANewAccountSavesAndReadsBackItsRecordWithThePasswordAndTheServersPvpRecord) {
    const Account account = newAccount();
    for (const std::string& secret : {account.id, account.pwd}) {
        // These bounds hold for the id and the password alike. find_first_of looks for either
        // character, not for the two together.
        EXPECT_GE(secret.size(), 12u);
        EXPECT_EQ(secret.find_first_of("_,"), std::string::npos) << secret;
    }
    EXPECT_EQ(read(account), "") << "nothing stored yet";
    // The request code is taken over the nonce itself, so both places must carry the same text.
    const std::string bare = "&time=QQQ&code=" + requestCode("QQQ");
    EXPECT_NE(postRaw("/gameData/readFromApp", bare).find("GameData"), std::string::npos)
        << "the read without an account begins with an empty pair";

    // The answer is a pair. The first number follows the device, 21 here and 17 for ios; the
    // second is the asset version, which is 1 until a package changes.
    EXPECT_EQ(save(account, record(account)), "21,1");
    EXPECT_EQ(save(account, record(account), "ios"), "17,1");
    const Json stored = Json::parse(read(account));
    EXPECT_EQ(stored["id"], account.id);
    EXPECT_EQ(stored["pwd"], account.pwd);
    EXPECT_EQ(stored["deviceInfo"]["device"], "Pixel_7");
    EXPECT_EQ(stored["pvp"], Json::parse(R"({"win":0,"lose":0,"score":0,"lastLose":""})")) << "never the upload's";

    // The search runs over the joined bytes of the whole state folder, so a password left in any
    // file there would be found. The restart inside it is what gives the next check its meaning.
    EXPECT_EQ(databaseBytes().find(account.pwd), std::string::npos) << "the password is kept as a digest only";
    EXPECT_EQ(Json::parse(read(account))["lv"], 1) << "the record outlives a restart";
}

TEST_F(AccountCallsTest, ARecordOfManyCardsIsSavedWhole) {
    const Account account = newAccount();
    Json large = Json::parse(record(account));
    large["myCards"] = Json::array();
    for (int posId = 1; posId <= 200; ++posId)
        large["myCards"].push_back({{"id", "c1"}, {"posId", posId}, {"lv", 30}, {"note", std::string(200, 'n')}});
    // The 200 notes of 200 characters make 40,000 characters by themselves, so the text passes
    // 32,768 whatever else the record holds.
    const std::string text = large.dump();
    ASSERT_GT(text.size(), 32u * 1024) << "well beyond a small form";
    EXPECT_EQ(save(account, text), "21,1");
    EXPECT_EQ(Json::parse(read(account))["myCards"].size(), 200u);
}

TEST_F(AccountCallsTest, TheNameIsKeptApartFromTheRecord) {
    const Account account = newAccount();
    // An account without a name answers with empty text, while an unknown id answers "fail"; the
    // two must stay distinct.
    EXPECT_EQ(post("/gameData/getPlayerNameToApp", {{"id", account.id}}), "");
    const std::string name = "Hóng Lóng 紅龍";
    // withNonce appends the nonce and then its code to the given fields, so with two fields the
    // nonce is at index 2 and the code at index 3.
    auto named = withNonce({{"id", account.id}, {"name", name}});
    named[2].first = "data";  // The name save sends its nonce as `data`.
    EXPECT_EQ(post("/gameData/savePlayerNameFromApp", named), "ok");
    EXPECT_EQ(post("/gameData/getPlayerNameToApp", {{"id", account.id}}), name);
    EXPECT_EQ(post("/gameData/getPlayerNameToApp", {{"id", "NOSUCHACCOUNT"}}), "fail");
}

TEST_F(AccountCallsTest, EveryBadRequestGetsFailAndChangesNothing) {
    const Account account = newAccount();
    const Account other = newAccount();
    const std::string good = record(account, 3, 7);
    ASSERT_EQ(save(account, good), "21,1");
    const std::string before = read(account);
    // It differs from the stored record in its level, 8 against 7, so a refused save that got in
    // after all would show when the record is read.
    const std::string changed = record(account, 3, 8);
    /// A save whose fields are as given; `code` is taken over `signedText`, the device left out when empty.
    const auto saveWith = [&](const std::string& pwd, const std::string& data, const std::string& signedText,
                              const std::string& device) {
        FormBody body;
        body.add("id", account.id).add("pwd", pwd).add("data", data).add("code", requestCode(signedText));
        if (!device.empty()) body.add("device", device);
        return body.text();
    };
    // A complete, valid save. Several cases append one field to it, so that field is the only
    // reason left for a refusal.
    const std::string saveBody = saveWith(account.pwd, changed, changed, "android");
    struct Case {
        const char* what;
        std::string body;
    };
    // Only the "wrong request code" case signs a text other than the one it sends. The others
    // carry a matching code, so they must be refused for their own fault and not for the code.
    const Case cases[] = {
        {"wrong password", saveWith(other.pwd, changed, changed, "android")},
        {"wrong request code", saveWith(account.pwd, changed, good, "android")},
        {"missing device", saveWith(account.pwd, changed, changed, "")},
        {"unknown device", saveWith(account.pwd, changed, changed, "toaster")},
        {"repeated field", saveBody + "&device=ios"},
        {"malformed escape", saveBody + "&stage=%G1"},
        {"bad stage", saveBody + "&stage=..%2Fetc"},
        {"invalid UTF-8", saveBody + "&stage=%FF%FE"},
        {"record of another account", saveWith(account.pwd, record(other), record(other), "android")},
        {"record not an object", saveWith(account.pwd, "[1,2]", "[1,2]", "android")},
        {"record not JSON", saveWith(account.pwd, "{\"id\":", "{\"id\":", "android")},
        {"body above 2 MB", saveBody + "&pad=" + std::string(2 * 1024 * 1024, 'x')},
    };
    for (const Case& bad : cases) {
        EXPECT_EQ(postRaw("/gameData/saveFromApp", bad.body), "fail") << bad.what;
    }
    // This has to come before the valid save below, which does replace the record.
    EXPECT_EQ(read(account), before);
    EXPECT_EQ(postRaw("/gameData/saveFromApp", saveBody), "21,1") << "the good form of the same call";

    const std::string longName(33, 'n');
    auto named = withNonce({{"id", account.id}, {"name", longName}});
    named[2].first = "data";
    EXPECT_EQ(post("/gameData/savePlayerNameFromApp", named), "fail");
    named = withNonce({{"id", account.id}, {"name", "ok"}});
    named[3].second = requestCode("SOMETHINGELSE");
    EXPECT_EQ(post("/gameData/savePlayerNameFromApp", named), "fail") << "wrong request code";
    // Empty text, not a name, shows that the refused name saves stored nothing.
    EXPECT_EQ(post("/gameData/getPlayerNameToApp", {{"id", account.id}}), "");

    // The code belongs to a nonce that differs in its last letter.
    EXPECT_EQ(post("/gameData/readFromApp", {{"time", "ABC"}, {"code", requestCode("ABD")}}), "fail");
    EXPECT_EQ(post("/gameData/readFromApp", withNonce({{"id", account.id}, {"pwd", other.pwd}})), "fail");
    EXPECT_EQ(post("/gameData/readFromApp", withNonce({{"id", account.id}})), "fail") << "id without password";
    EXPECT_EQ(post("/gameNoSuch/call", {}), "fail");
}

TEST_F(AccountCallsTest, TheAssetVersionOfASaveFollowsTheRecordsLanguage) {
    const Account account = newAccount();
    // The temporary stream closes at the end of the statement, so the whole package is on disk
    // before the save asks for its version. The server is already running, so it has to notice the
    // change by itself. Only language 2 moves to version 2; language 1 stays at 1.
    std::ofstream(packageFolder.path() / "assets-2.zip", std::ios::binary) << "new simplified package";
    EXPECT_EQ(save(account, record(account, 2)), "21,2");
    EXPECT_EQ(save(account, record(account, 1)), "21,1");
}

}  // namespace
}  // namespace fivefold::server::test
