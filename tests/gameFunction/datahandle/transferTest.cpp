/*
 * Drives the transfer of an account between devices from the game's side: asking for a code,
 * taking an account over, and learning that the account has moved away. The first tests feed
 * scripted answers through the shared shell fixture, then compare what was signalled, what is in
 * memory and what is in the file store. One test replays a take-over from the file state after
 * each recorded step. The last runs two complete games against a real server on loopback, so that
 * the code one game receives is the code the other sends.
 */
#include <httplib.h>

#include "gameFunction/datahandle/transferCalls.h"
#include "gameFunction/player/playerJson.h"
#include "server/gameServer.h"
#include "server/secrets.h"
#include "shellFixture.h"
#include "support/folders.h"

namespace fivefold::test {
namespace {

// Builds the transfer calls on the fixture's own ports, account and mail objects, so a test can
// set records and see the effect in the same memory and store. Listeners are tied to the scope
// declared after them, which is therefore destroyed first.
struct TransferTest : ShellTest {
    TransferCalls transfer{ports, account, mailNews};
    Scope listening;
};

TEST_F(TransferTest, ATakeOverReplacesAccountAndRecordAndFetchesTheMail) {
    std::vector<bool> results;
    transfer.takeOverDone.connect(listening, [&](bool ok) { results.push_back(ok); });
    signIn();
    Player moved;
    moved.id = "u9";
    moved.pwd = "pw9";
    moved.lv = 12;
    moved.mailID = {4};
    moved.deviceInfo.device = "Model_X_2";  // The record may hold "_" of its own.
    records.transID = "u9";
    records.transNum = "4711";
    transfer.receiveTransformFromApp();
    // The answer is id, password and record joined by "_". Only the first two separators may cut
    // it: "u9", "pw9", and then everything that follows as one JSON text. A cut at each "_" would
    // break the record inside "Model_X_2".
    http.answer("u9_pw9_" + writePlayer(moved));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(records.player->lv, 12);
    EXPECT_EQ(records.player->deviceInfo.device, "Model_X_2");
    EXPECT_EQ(saved.loadAccount(), (Account{"u9", "pw9"}));
    EXPECT_EQ(saved.loadPlayer()->id, "u9");
    EXPECT_EQ(records.page, "mainToMenu");
    EXPECT_EQ(http.lastPath(), "/gameMail/initMailFromServer");
}

TEST_F(TransferTest, AnythingButAWholeTakeOverLeavesTheDeviceAsItWas) {
    std::vector<bool> results;
    transfer.takeOverDone.connect(listening, [&](bool ok) { results.push_back(ok); });
    signIn();
    // Taken after the sign-in, so the comparison below covers the signed-in files and not an empty
    // store.
    const auto files = store.files;
    records.transID = "u9";
    records.transNum = "4711";
    // Six ways to fall short: a plain refusal, nothing, no record part, a record broken off in
    // mid-JSON, a whole record whose id "u8" contradicts the "u9" before it, and a page that is no
    // answer at all. Each must signal false exactly once.
    for (const std::string answer : {"fail", "", "u9_pw9", "u9_pw9_{\"id\":", "u9_pw9_{\"id\":\"u8\"}", "<html>"}) {
        transfer.receiveTransformFromApp();
        http.answer(answer);
    }
    EXPECT_EQ(results, std::vector<bool>(6, false));
    EXPECT_EQ(store.files, files);
    EXPECT_EQ(records.account.id, "u1");

    transfer.receiveTransformFromApp();
    // No answer at all differs from a bad one: the request is kept, and the retry must carry the
    // same number, "4711", in its second field.
    http.answer(std::nullopt);
    link.retry();  // The same two texts again.
    EXPECT_EQ(fields(http.sent.back().body).at(1), (std::pair<std::string, std::string>{"transfromNum", "4711"}));
}

TEST_F(TransferTest, DelDeletesTheSixAccountFilesAndTheCopiesInMemory) {
    int moved = 0;
    transfer.accountMoved.connect(listening, [&] { ++moved; });
    signIn();
    // Four of these seven belong to the account and must go; with "account.json" and "player.json"
    // they make the six. The other three belong to the device and must survive.
    for (const auto* name : {"pname.json", "playerMail.json", "playerNews.json", "status.json", "version.json",
                             "audioSet.json", "cardsChance.json"}) {
        store.files[name] = "1";
    }
    transfer.askTransformStatusFromApp();
    http.answer("del");
    EXPECT_EQ(moved, 1);
    std::vector<std::string> left;
    for (const auto& [name, text] : store.files) left.push_back(name);
    // The vectors are compared in order, so the expected names have to stand in the order in which
    // the store yields them, here alphabetical.
    EXPECT_EQ(left, (std::vector<std::string>{"audioSet.json", "cardsChance.json", "version.json"}));
    EXPECT_FALSE(records.player);
    EXPECT_TRUE(records.account.id.empty());
}

TEST_F(TransferTest, WithoutAnAccountTheStatusCheckPassesAtOnce) {
    int passed = 0;
    // The signal comes from inside the call, with no answer to wait for, so a listener connected
    // afterwards would miss it.
    transfer.statusPassed.connect(listening, [&] { ++passed; });
    transfer.askTransformStatusFromApp();
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(TransferTest, ARefusedCodeRequestIsShownAsAnErrorAndAskedAgain) {
    signIn();
    std::vector<std::string> codes;
    transfer.codeReceived.connect(listening, [&](const std::string& code) { codes.push_back(code); });
    // None of these may pass as a code: the refusal word, an empty text, a text of 1 << 20 =
    // 1048576 characters, one with a line break and one with a space.
    for (const std::string& answer :
         {std::string("fail"), std::string(), std::string(1 << 20, 'C'), std::string("AB\nCD"), std::string("A B")}) {
        SCOPED_TRACE(answer.substr(0, 10));
        transfer.sendTransformToApp();
        http.answer(answer);
        EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
        link.retry();
        EXPECT_EQ(http.lastPath(), "/gameData/sendTransformToApp");
        advance(1500ms);  // The account save that each request starts.
        // Clears what the retry and the save left waiting; otherwise the next round's answer could
        // go to one of those requests.
        http.pending.clear();
    }
    EXPECT_TRUE(codes.empty());
    transfer.sendTransformToApp();
    http.answer("Q7ZK2M9XP4");
    EXPECT_EQ(codes, std::vector<std::string>{"Q7ZK2M9XP4"});
}

TEST_F(TransferTest, AKillAtAnyMomentOfATakeOverLeavesAGameThatAsksWithAnAccountItHolds) {
    // A second set of calls is stacked on a recording store, each layer on the one before it. It
    // shares the link, scheduler and records with the fixture, so signIn() and http.answer() serve
    // it as well.
    RecordingStore recorder{store};
    SavedFiles recorded{recorder};
    DataPorts cut{link, recorded, scheduler, clock, device, nullptr, catalogue, gameSet, records};
    MailNewsCalls cutMail{cut};
    AccountCalls cutAccount{cut, cutMail};
    TransferCalls cutTransfer{cut, cutAccount, cutMail};
    signIn();
    Player moved;
    moved.id = "u9";
    moved.pwd = "pw9";
    records.transID = "u9";
    records.transNum = "1";
    cutTransfer.receiveTransformFromApp();
    http.answer("u9_pw9_" + writePlayer(moved));
    ASSERT_FALSE(recorder.moments.empty());
    // Each moment is a full set of files, opened through a fresh store as a restart would. An
    // account file must be there at every one of them, and a moved record may never stand beside
    // the old account.
    for (const auto& moment : recorder.moments) {
        MemoryFileStore after;
        after.files = moment;
        SavedFiles afterSaved{after};
        const auto accountFile = afterSaved.loadAccount();
        ASSERT_TRUE(accountFile);
        // Once the account names the moved one, the start reads the moved record whatever "player.json" holds.
        if (afterSaved.loadPlayer()->id == "u9") {
            EXPECT_EQ(accountFile->id, "u9");
        }
    }
}

/// Requests to the real server on loopback; answers are handed over when the game pumps, between frames.
class LoopbackHttp final : public Http {
public:
    explicit LoopbackHttp(int port) : port_(port) {}
    // Blocks until the server has answered, but only queues the result, so the callback never runs
    // inside the call that posted it. A failed connection is queued as an empty response. The
    // callback is bound to its scope here because the scope is not kept for later.
    void post(Scope& scope, HttpRequest request, Answer onAnswer) override {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        std::string type;
        for (const auto& [key, value] : request.headers) {
            // The client takes the content type as an argument of its own; left among the headers
            // it would be sent twice.
            if (key == "Content-Type") {
                type = value;
            } else {
                headers.emplace(key, value);
            }
        }
        const std::string path = request.url.substr(request.url.find('/', std::string("http://").size()));
        const auto result = client.Post(path, headers, request.body, type);
        std::optional<HttpResponse> response;
        if (result) response = HttpResponse{result->status, result->body};
        due_.emplace_back(scope.guard(std::move(onAnswer)), response);
    }
    // Neither this nor the download ever calls back, so nothing run in a Game may wait for one.
    void get(Scope&, HttpRequest, Answer) override {}
    void download(Scope&, std::string, std::string, std::function<void(DownloadProgress)>,
                  std::function<void(bool)>) override {}
    void finish(Millis) override { pump(); }

    bool pump() {
        // The queue is emptied before the callbacks run, since a callback may post again. Such a
        // request lands in the fresh queue and waits for the next pump. The result tells whether
        // anything was delivered.
        auto due = std::move(due_);
        due_.clear();
        for (auto& [answer, response] : due) answer(response);
        return !due.empty();
    }

private:
    int port_;
    std::vector<std::pair<Answer, std::optional<HttpResponse>>> due_;
};

class Md5 final : public Digest {
public:
    // Uses the server's own digest function, so both ends get the same text for the same input.
    std::string md5(std::string_view text) const override { return server::md5Hex(text); }
};

/// One game with its own documents, against the shared server.
struct Game {
    Game(int port, const std::string& url, const std::string& suffix)
        : http(port), link(http, md5, random, {url, suffix}) {}

    void settle() {
        // A hundred frames of 100 ms make ten seconds of game time. Answers go out first in each
        // frame, so work they schedule can already run in the same frame, and a chain of requests
        // moves on by one link per frame.
        for (int frame = 0; frame < 100; ++frame) {
            http.pump();
            clock.advance(100ms);
            scheduler.advance(100ms);
        }
    }

    // Members are built from top to bottom, and the later ones hold on to the earlier: the link
    // needs http, md5 and random, and the calls need the ports. Keep the order when adding one.
    MemoryFileStore store;
    SavedFiles saved{store};
    LoopbackHttp http;
    Md5 md5;
    // Both games draw the same sequence from this seed; the test checks that their accounts differ
    // all the same.
    SeededRandom random{7};
    ServerLink link;
    Scheduler scheduler;
    VirtualClock clock{aMoment};
    FakeDevice device;
    Catalogue catalogue = smallCatalogue();
    GameSet gameSet;
    ShellRecords records;
    DataPorts ports{link, saved, scheduler, clock, device, nullptr, catalogue, gameSet, records};
    MailNewsCalls mailNews{ports};
    AccountCalls account{ports, mailNews};
    TransferCalls transfer{ports, account, mailNews};
};

TEST(TransferBetweenGames, AnAccountMovesToAnotherDeviceAndLeavesTheOld) {
    TempFolder state, packages;
    const std::string suffix = "Zq81LmX0pa";
    // Stays at the moment at which both games start, while each settle() moves a game's own clock
    // ahead. The server gets its address, so it has to be declared before the server.
    const VirtualClock serverClock{aMoment};
    server::GameServer server(server::ServerOptions{.stateFolder = state.path(),
                                                    .dataFolder = server::defaultDataFolder(),
                                                    .packageFolder = packages.path(),
                                                    .suffix = suffix,
                                                    .clock = &serverClock});
    Game old(server.port(), server.url(), suffix);
    Game next(server.port(), server.url(), suffix);
    Scope listening;

    old.account.readFromApp();
    old.settle();
    ASSERT_TRUE(old.records.player);
    const Account moving = old.records.account;
    // Changed in memory only, so finding 5555 in the other game proves that the record travelled
    // with the transfer.
    old.records.player->mat1 = 5555;
    std::string code;
    old.transfer.codeReceived.connect(listening, [&](const std::string& c) { code = c; });
    old.transfer.sendTransformToApp();  // Uploads the latest record first.
    old.settle();
    ASSERT_FALSE(code.empty());

    next.account.readFromApp();
    next.settle();
    ASSERT_TRUE(next.records.player);
    ASSERT_NE(next.records.account.id, moving.id);
    bool took = false;
    next.transfer.takeOverDone.connect(listening, [&](bool ok) { took = ok; });
    next.records.transID = moving.id;
    next.records.transNum = "wrong";
    next.transfer.receiveTransformFromApp();
    next.settle();
    EXPECT_FALSE(took);
    // The same code must still work after the failed try with "wrong".
    next.records.transNum = code;
    next.transfer.receiveTransformFromApp();
    next.settle();
    ASSERT_TRUE(took);
    EXPECT_EQ(next.saved.loadAccount()->id, moving.id);  // The server may issue a new password with it.
    EXPECT_EQ(next.records.player->id, moving.id);
    EXPECT_EQ(next.records.player->mat1, 5555);

    bool gone = false;
    old.transfer.accountMoved.connect(listening, [&] { gone = true; });
    old.transfer.askTransformStatusFromApp();
    old.settle();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(old.store.exists("account.json"));
    EXPECT_FALSE(old.store.exists("player.json"));

    // The new device goes on with the account: its read finds the record.
    next.records.player.reset();
    // With the record in memory dropped, 5555 can only come back through the read.
    next.account.readFromApp();
    next.settle();
    ASSERT_TRUE(next.records.player);
    EXPECT_EQ(next.records.player->mat1, 5555);
}

}  // namespace
}  // namespace fivefold::test
