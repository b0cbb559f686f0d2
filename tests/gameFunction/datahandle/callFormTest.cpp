/*
 * Starts server calls on the real call objects and checks what reaches FakeHttp. The first test
 * walks a table of calls and compares the URL, decoded form fields, headers and time-out of each
 * recorded request. The second lets requests fail and checks which calls are sent again by
 * link.retry(). The last two look at the record upload, whose code covers the record itself, and
 * at a read made before any sign-in. The tables hold lambdas taking the fixture, so each row runs
 * against state that is set up just before it.
 */
#include <functional>

#include "gameFunction/datahandle/lifecycle.h"
#include "gameFunction/datahandle/staminaClock.h"
#include "gameFunction/datahandle/transferCalls.h"
#include "gameFunction/datahandle/versionCalls.h"
#include "shellFixture.h"

namespace fivefold::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Lifecycle is handed staminaClock, so staminaClock has to stay declared before it. The ports,
// account and mailNews used here belong to the Shell base, which is built before these members.
struct CallFormTest : ShellTest {
    VersionCalls versions{ports};
    TransferCalls transfer{ports, account, mailNews};
    StaminaClock staminaClock{ports};
    Lifecycle lifecycle{ports, account, staminaClock};

    // The code field expected after a nonce. FakeDigest wraps its input as md5(...) without
    // hashing, so a mismatch shows in plain text what was digested.
    std::string proof() const { return "md5(" + nonce() + std::string(suffix) + ")"; }
};

// Name and value are compared exactly, including upper and lower case. One matching entry is
// enough, even if the same name occurs again with another value.
bool hasHeader(const HttpRequest& request, const std::string& key, const std::string& value) {
    for (const auto& [k, v] : request.headers) {
        if (k == key && v == value) return true;
    }
    return false;
}

// Needed beside hasHeader to prove absence: a false result there may also mean that the header is
// present with another value.
bool hasKey(const HttpRequest& request, const std::string& key) {
    for (const auto& [k, v] : request.headers) {
        if (k == key) return true;
    }
    return false;
}

TEST_F(CallFormTest, EveryCallGoesOutWithItsPathHeadersTimeOutAndFieldsInOrder) {
    struct Case {
        std::string path;
        std::function<void(CallFormTest&)> start;
        // Evaluated after start has run, so expected values can be read from the fixture.
        std::function<Fields(CallFormTest&)> fields;
        bool charset, close;
        // Empty means the request must carry no time-out, which is checked as strictly as a
        // number.
        std::optional<int> timeoutS;
    };
    const std::vector<Case> cases{
        {"/gameData/readFromApp", [](auto& t) { t.account.readFromApp(); },
         [](auto& t) {
             return Fields{{"id", "u1"}, {"pwd", "pw1"}, {"time", nonce()}, {"code", t.proof()}};
         },
         false, true, 15},
        {"/gameData/savePlayerNameFromApp", [](auto& t) { t.account.savePlayerNameFromApp("Ann Lee"); },
         [](auto& t) {
             // Here the nonce travels under data and not under time, while the code is still the
             // digest of nonce and suffix.
             return Fields{{"id", "u1"}, {"name", "Ann Lee"}, {"data", nonce()}, {"code", t.proof()}};
         },
         false, true, std::nullopt},
        {"/gameData/getPlayerNameToApp", [](auto& t) { t.account.getPlayerNameToApp(); },
         [](auto&) {
             return Fields{{"id", "u1"}};
         },
         false, true, 15},
        {"/gameCardsChance/getData", [](auto& t) { t.account.getCardChance(); }, [](auto&) { return Fields{}; }, false,
         true, 15},
        {"/gameVersion/getAppVersion", [](auto& t) { t.versions.getAppVersion(); },
         [](auto&) {
             return Fields{{"ver", "21"}, {"device", "android"}};
         },
         false, true, 15},
        {"/gameVersion/getVersion", [](auto& t) { t.versions.getVersion(); },
         [](auto&) {
             // The 3 in lan goes with Language::english, which the loop sets before each row.
             return Fields{{"ver", "0"}, {"lan", "3"}};
         },
         false, true, 15},
        {"/gameVersion/changeLanguage", [](auto& t) { t.versions.changeLanguage(); },
         [](auto&) {
             return Fields{{"lan", "3"}};
         },
         false, true, 15},
        {"/gameData/askTransformStatusFromApp", [](auto& t) { t.transfer.askTransformStatusFromApp(); },
         [](auto&) {
             return Fields{{"id", "u1"}, {"pwd", "pw1"}};
         },
         true, true, 15},
        {"/gameData/sendTransformToApp", [](auto& t) { t.transfer.sendTransformToApp(); },
         [](auto& t) {
             return Fields{{"id", "u1"}, {"pwd", "pw1"}, {"time", nonce()}, {"code", t.proof()}};
         },
         false, true, 15},
        {"/gameData/receiveTransformFromApp",
         [](auto& t) {
             // signIn() leaves these two record fields alone, so the row sets them itself. The
             // request must name u9, not the signed-in u1, and must carry no password.
             t.records.transID = "u9";
             t.records.transNum = "4711";
             t.transfer.receiveTransformFromApp();
         },
         [](auto& t) {
             return Fields{{"transfromID", "u9"}, {"transfromNum", "4711"}, {"time", nonce()}, {"code", t.proof()}};
         },
         false, true, 15},
        {"/gameMail/initMailFromServer",
         [](auto& t) {
             // Set on the record that the loop has just signed in; the next row's signIn()
             // replaces that record. The ids go out as one JSON array in the order stored, giving
             // "[12,9,7]".
             t.records.player->mailID = {12, 9, 7};
             t.mailNews.initMailFromServer();
         },
         [](auto& t) {
             return Fields{{"id", "u1"}, {"mailid", "[12,9,7]"}, {"time", nonce()}, {"code", t.proof()}};
         },
         false, true, std::nullopt},
        {"/gameMail/getMailFromServer", [](auto& t) { t.mailNews.getMailFromServer(); },
         [](auto& t) {
             // The 2 is the recordMailID that the loop puts on the record before starting the
             // call.
             return Fields{{"id", "u1"}, {"playermailid", "2"}, {"time", nonce()}, {"code", t.proof()}};
         },
         false, false, std::nullopt},
        {"/gameNews/getNews", [](auto& t) { t.mailNews.getNews(); },
         [](auto&) {
             return Fields{{"id", "u1"}, {"newsid", "0"}};
         },
         false, true, std::nullopt},
        {"/device/subscribe", [](auto& t) { t.pushService.registered.emit("tok en"); },
         [](auto&) {
             return Fields{{"token", "tok en"}, {"deviceType", "2"}};
         },
         false, false, std::nullopt},
    };
    for (const Case& call : cases) {
        SCOPED_TRACE(call.path);
        // Makes front() below the request of this row and not one left over from an earlier row.
        http.sent.clear();
        signIn().recordMailID = 2;
        records.version.language = Language::english;
        call.start(*this);
        // Must be an ASSERT, since front() on an empty vector is undefined behaviour. A failure
        // here also ends the test, so later rows do not run.
        ASSERT_FALSE(http.sent.empty());
        const HttpRequest& request = http.sent.front();
        EXPECT_EQ(request.url, std::string(serverUrl) + call.path);
        // The first fields is the fixture's decoder, the second the row's lambda. Both give
        // ordered pairs, so a swapped, repeated or extra field fails.
        EXPECT_EQ(fields(request.body), call.fields(*this));
        EXPECT_TRUE(hasHeader(
            request, "Content-Type",
            call.charset ? "application/x-www-form-urlencoded; charset=UTF-8" : "application/x-www-form-urlencoded"));
        EXPECT_TRUE(hasHeader(request, "Accept-Language", "utf-8"));
        // Comparing the two booleans covers both directions: rows with close false fail if the
        // header appears at all.
        EXPECT_EQ(hasKey(request, "Connection"), call.close);
        if (call.close) {
            EXPECT_TRUE(hasHeader(request, "Connection", "close"));
        }
        EXPECT_EQ(request.timeout,
                  call.timeoutS ? std::optional<Millis>(std::chrono::seconds(*call.timeoutS)) : std::nullopt);
    }
}

TEST_F(CallFormTest, OkOnTheConnectionErrorRepeatsExactlyTheRetriedCalls) {
    struct Case {
        // Compared with case: asktrans belongs to sendTransformToApp and is repeated, while
        // askTrans belongs to askTransformStatusFromApp and is not.
        std::string tag;
        std::function<void(CallFormTest&)> start;
        bool repeated;
    };
    const std::vector<Case> cases{
        {"read", [](auto& t) { t.account.readFromApp(); }, true},
        {"save",
         [](auto& t) {
             // The upload leaves only after a delay, so the clock must move 1.5 s before a request
             // exists.
             t.account.saveFromApp();
             t.advance(1500ms);
         },
         true},
        {"sendtrans", [](auto& t) { t.transfer.receiveTransformFromApp(); }, true},
        {"asktrans", [](auto& t) { t.transfer.sendTransformToApp(); }, true},
        {"ver", [](auto& t) { t.versions.getVersion(); }, true},
        {"appver", [](auto& t) { t.versions.getAppVersion(); }, true},
        {"askTrans", [](auto& t) { t.transfer.askTransformStatusFromApp(); }, false},
        {"getname", [](auto& t) { t.account.getPlayerNameToApp(); }, false},
        {"name", [](auto& t) { t.account.savePlayerNameFromApp("Ann"); }, false},
        {"cardchance", [](auto& t) { t.account.getCardChance(); }, false},
        {"readmail", [](auto& t) { t.mailNews.getMailFromServer(); }, false},
        {"news", [](auto& t) { t.mailNews.getNews(); }, false},
    };
    for (const Case& call : cases) {
        SCOPED_TRACE(call.tag);
        signIn().mat1 += 1;  // A record unlike the last upload.
        records.transID = "u9";
        records.transNum = "1";
        http.sent.clear();
        // The loop below answers until nothing is pending, so requests left by earlier rows must
        // go first.
        http.pending.clear();
        call.start(*this);
        EXPECT_EQ(link.retryTag(), call.tag);
        ASSERT_FALSE(http.sent.empty());
        // Holds the whole URL, as does the value it is compared with after the retry.
        const std::string path = http.sent.back().url;
        while (!http.pending.empty()) http.answer(std::nullopt);
        EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
        // Taken after the failures, so that only requests caused by retry() count as growth.
        const std::size_t before = http.sent.size();
        link.retry();
        // The repeated upload waits for the same delay; without this step the count below would
        // not have grown yet.
        if (call.tag == "save") advance(1500ms);
        EXPECT_FALSE(link.shown(NetworkOverlay::connectionError));
        // For the other calls, OK still closes the overlay but sends nothing.
        EXPECT_EQ(http.sent.size() > before, call.repeated);
        if (call.repeated) {
            EXPECT_EQ(http.sent.back().url, path);
        }
    }
}

TEST_F(CallFormTest, TheRecordUploadCarriesTheRecordItsCodeTheDeviceAndTheStage) {
    Player& player = signIn();
    player.playingStage = "m05";
    player.mat1 = 1234;
    // The name goes only into its own file. The checks at the end expect an empty name in the
    // uploaded data, but Ann on the record in memory.
    saved.savePlayerName("Ann");
    account.saveFromApp();
    advance(1500ms);
    ASSERT_EQ(http.sent.size(), 1u);
    const HttpRequest& request = http.sent.front();
    EXPECT_EQ(request.url, std::string(serverUrl) + "/gameData/saveFromApp");
    EXPECT_TRUE(hasHeader(request, "Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"));
    EXPECT_EQ(request.timeout, std::optional<Millis>(15s));
    const Fields sent = fields(request.body);
    // Guards the indexes used below.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"id", "u1"}));
    EXPECT_EQ(sent[1], (std::pair<std::string, std::string>{"pwd", "pw1"}));
    EXPECT_EQ(sent[2].first, "data");
    // This code digests the decoded data text plus the suffix. No nonce takes part, unlike in
    // proof().
    EXPECT_EQ(sent[3],
              (std::pair<std::string, std::string>{"code", "md5(" + sent[2].second + std::string(suffix) + ")"}));
    EXPECT_EQ(sent[4], (std::pair<std::string, std::string>{"device", "android"}));
    EXPECT_EQ(sent[5], (std::pair<std::string, std::string>{"stage", "m05"}));
    EXPECT_NE(sent[2].second.find("\"left\":1234"), std::string::npos);
    EXPECT_NE(sent[2].second.find("\"name\":\"\""), std::string::npos);
    EXPECT_EQ(records.player->name, "Ann");
}

TEST_F(CallFormTest, TheReadWithoutAnyAccountBeginsWithAnEmptyPair) {
    // No signIn() before this, so there is neither id nor password. The raw body is checked
    // because fields() skips empty pairs and would hide the leading &.
    account.readFromApp();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(http.sent.front().body.starts_with("&time=" + nonce() + "&code=")) << http.sent.front().body;
}

}  // namespace
}  // namespace fivefold::test
