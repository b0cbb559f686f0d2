/*
 * Drives the account calls against a fake server, store and clock, and checks what is sent, what
 * is written and where the game goes next. A save marks the record as unsent and waits before
 * uploading it; the answer then clears the mark, sends the player to another page or shows the
 * error whose OK repeats the call. A read puts an unsent record first, so an older one from the
 * server cannot replace it. Restarts are played by giving a fresh Shell the files of the old one.
 */
#include <optional>

#include "gameFunction/player/playerJson.h"
#include "gameFunction/protocol/answers.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "shellFixture.h"

namespace fivefold::test {
namespace {

struct AccountCallsTest : ShellTest {
    std::vector<SaveLead> leads;
    std::vector<ReadResult> reads;
    // Declared after the two lists, so it is destroyed before the lists that the callbacks write
    // to.
    Scope listening;

    AccountCallsTest() {
        account.saveLead.connect(listening, [this](SaveLead lead) { leads.push_back(lead); });
        account.readAnswered.connect(listening, [this](ReadResult result) { reads.push_back(result); });
    }
    // The record is the third field of the upload's form. A missing request or field throws, which
    // fails the test.
    std::string uploadedRecord(std::size_t at = 0) const { return fields(http.sent.at(at).body).at(2).second; }
};

TEST_F(AccountCallsTest, SavesInQuickSuccessionMakeOneUploadOfTheRecordInMemory) {
    Player& player = signIn();
    account.saveFromApp();
    advance(400ms);
    account.saveFromApp();
    advance(400ms);
    player.mat1 = 777;
    account.saveFromApp();
    // A stale "player.json" must not undo what was done since it was written.
    Player stale = player;
    stale.mat1 = 1;
    store.files["player.json"] = writePlayer(stale);
    // The saves came at 0, 400 and 800 ms, and each one restarts the wait of 1500 ms. The upload
    // is therefore due at 2300 ms and not at 1500.
    advance(1499ms);
    EXPECT_TRUE(http.sent.empty());
    advance(1ms);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(records.player->mat1, 777);
    // Checks the body that was sent as well as the memory, since a record reloaded from the stale
    // file would carry 1.
    EXPECT_EQ(readPlayer(uploadedRecord())->mat1, 777);
}

TEST_F(AccountCallsTest, AnUnchangedRecordIsNotSentAgainButAFailedOneIsOnOk) {
    signIn();
    account.saveFromApp();
    advance(1500ms);
    ASSERT_EQ(http.sent.size(), 1u);
    // An empty optional stands for a request that got no answer at all, unlike an empty text.
    http.answer(std::nullopt);
    EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
    link.retry();
    advance(1500ms);
    ASSERT_EQ(http.sent.size(), 2u);
    // The same record may go out again because a failed upload does not count as the last one
    // sent.
    EXPECT_EQ(uploadedRecord(1), uploadedRecord(0));
    http.answer("21,1");
    // Now the upload has been answered, so an equal record sends nothing and the connecting
    // overlay stays away.
    account.saveFromApp();
    advance(1500ms);
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_FALSE(link.shown(NetworkOverlay::connecting));
}

TEST_F(AccountCallsTest, TheRecordThatTheFrontPageFindsCountsAsUploaded) {
    signIn().lastPlayMap = "map>02";
    records.initPlayerName = true;
    account.readFromApp();
    account.frontPageCreated();
    EXPECT_TRUE(link.retryTag().empty());
    EXPECT_FALSE(records.initPlayerName);
    // Clears the requests made so far, so that the check below sees only what the save sends.
    http.pending.clear();
    http.sent.clear();
    account.saveFromApp();
    advance(1500ms);
    EXPECT_TRUE(http.sent.empty());
}

TEST_F(AccountCallsTest, TheUploadDropsEveryAngleBracketAndItsCodeIsTakenWithout) {
    Player& player = signIn();
    player.lastPlayMap = "<map>01>";
    account.saveFromApp();
    advance(1500ms);
    const auto sent = fields(http.sent.at(0).body);
    // Only the closing bracket is dropped: "<map>01>" goes up as "<map01".
    EXPECT_EQ(sent[2].second.find('>'), std::string::npos);
    EXPECT_NE(sent[2].second.find("<map01"), std::string::npos);
    // The code is taken over the text as sent. Taken before the brackets were dropped, it would
    // not match the body.
    EXPECT_EQ(sent[3].second, "md5(" + sent[2].second + std::string(suffix) + ")");
}

TEST_F(AccountCallsTest, AfterABattleEveryAnswerLeadsToTheMenu) {
    // A refusal, an accepted upload, a page that is no answer and a version far ahead: after a
    // battle none of them may hold the player back.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>("fail"), std::optional<std::string>("21,1"),
          std::optional<std::string>("<html>502</html>"), std::optional<std::string>("99,99")}) {
        SCOPED_TRACE(answer.value_or("error"));
        leads.clear();
        signIn().mat2 += 1;  // A record unlike the last upload.
        records.page = std::string(page::fightToMenu);
        account.saveFromApp();
        advance(1500ms);
        http.answer(answer);
        // Comparing the whole list also shows that the lead is given once and not repeated.
        EXPECT_EQ(leads, std::vector<SaveLead>{SaveLead::menu});
    }
    leads.clear();
    account.saveFromApp();  // Nothing changed since: nothing is sent, and the way to the menu stays open.
    advance(1500ms);
    EXPECT_TRUE(http.pending.empty());
    EXPECT_EQ(leads, std::vector<SaveLead>{SaveLead::menu});
}

TEST_F(AccountCallsTest, InTheMenuADeviceBehindGoesBackToTheFrontPage) {
    struct Case {
        std::string answer;
        std::vector<SaveLead> leads;
    };
    records.version.zip = "4";
    // The answer "21,4" matches the device and leads nowhere. Raising either number sends the
    // player to the front page, while a refusal or an empty answer does not.
    for (const Case& c : {Case{"21,4", {}}, Case{"22,4", {SaveLead::frontPage}}, Case{"21,5", {SaveLead::frontPage}},
                          Case{"fail", {}}, Case{"", {}}}) {
        SCOPED_TRACE(c.answer);
        leads.clear();
        Player& player = signIn();
        player.capsuleCard = "c3";
        // The count of requests grows with every round, so each record differs from the one
        // uploaded before. An equal record would not be sent, and there would be no request to
        // answer.
        player.mat2 += static_cast<int>(http.sent.size()) + 1;
        records.page = std::string(page::inMenu);
        account.saveFromApp();
        advance(1500ms);
        http.answer(c.answer);
        EXPECT_EQ(leads, c.leads);
        // The capsule card is cleared only by an answer of two numbers; after a refusal it stays
        // for the next upload.
        EXPECT_EQ(records.player->capsuleCard.empty(), c.answer.find(',') != std::string::npos);
    }
}

TEST_F(AccountCallsTest, AnAccountMovedAwayLeavesNoFilesAndNoCopiesInMemory) {
    signIn();
    account.saveFromApp();
    advance(1500ms);
    http.answer("trans");
    EXPECT_EQ(leads, std::vector<SaveLead>{SaveLead::begin});
    EXPECT_FALSE(store.exists("player.json"));
    EXPECT_FALSE(store.exists("account.json"));
    EXPECT_FALSE(records.player);
    EXPECT_TRUE(records.account.id.empty());
    // With no player in memory, a save must neither recreate the file nor send a request; the
    // count of 1 below is the earlier upload.
    account.saveFromApp();  // Nothing is left to write over the moved account.
    advance(1500ms);
    EXPECT_FALSE(store.exists("player.json"));
    EXPECT_EQ(http.sent.size(), 1u);
}

TEST_F(AccountCallsTest, TheReadTakesAStoredRecordAndRecountsItsStamina) {
    Player& player = signIn();
    Player stored = player;
    stored.lv = 9;
    stored.stamina = 0;
    stored.stamintime = seconds(clock.now()) + 360;
    account.readFromApp();
    http.answer(writePlayer(stored));
    EXPECT_EQ(reads, std::vector<ReadResult>{ReadResult::record});
    EXPECT_EQ(records.player->lv, 9);
    // The stored 0 is not taken as it stands: the stamina is worked out anew from stamintime, here
    // 360 s ahead of the clock, and gives 18.
    EXPECT_EQ(records.player->stamina, 18);
    EXPECT_EQ(saved.loadPlayer()->lv, 9);
    EXPECT_FALSE(link.shown(NetworkOverlay::connecting));
}

TEST_F(AccountCallsTest, AReadAnswerWithNothingUsableKeepsTheRecordOfTheDevice) {
    // From top to bottom: nothing, a refusal, JSON cut short, a page, a list instead of an object,
    // another account's record, a text where a number belongs, and two numbers too large for their
    // fields.
    const std::vector<std::string> answers{"",
                                           "fail",
                                           "{\"id\":",
                                           "<html>500</html>",
                                           "[1,2]",
                                           R"({"id":"someone-else","pwd":"x"})",
                                           R"({"id":"u1","lv":"nine"})",
                                           R"({"id":"u1","stamina":123456789012345678901234567890})",
                                           R"({"id":"u1","mat1":1e300})"};
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        reads.clear();
        Player& player = signIn();
        player.lv = 4;
        saved.savePlayer(player);
        // Marks the record as acknowledged; otherwise the read would start with an upload, and the
        // answer would go to that.
        saved.playerSent(saved.playerChanges());
        // Empties the memory, so the record checked below can only have come from the file.
        records.player.reset();
        account.readFromApp();
        http.answer(answer);
        EXPECT_EQ(reads, std::vector<ReadResult>{ReadResult::kept});
        ASSERT_TRUE(records.player);
        EXPECT_EQ(records.player->lv, 4);
        EXPECT_FALSE(link.shown(NetworkOverlay::connectionError));
    }
    // With no files and no record in memory there is nothing to keep, so the same answer now fails
    // and OK has to repeat the read.
    store.files.clear();
    records = {};
    reads.clear();
    account.readFromApp();
    http.answer("fail");
    EXPECT_EQ(reads, std::vector<ReadResult>{ReadResult::failed});
    EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
    link.retry();
    EXPECT_EQ(http.lastPath(), "/gameData/readFromApp");
}

TEST_F(AccountCallsTest, AKillAtAnyMomentOfANewAccountLeavesAGameThatStarts) {
    // Keeps a copy of the files for the moments between writes. The calls are built a second time
    // on top of it, because the fixture's own calls write straight to the plain store.
    RecordingStore recorder{store};
    SavedFiles recorded{recorder};
    DataPorts cut{link, recorded, scheduler, clock, device, nullptr, catalogue, gameSet, records};
    MailNewsCalls cutMail{cut};
    AccountCalls cutAccount{cut, cutMail};
    cutAccount.readFromApp();
    http.answer(encodeNewAccount("n1", "secret1"));
    // Without this check, an empty list would skip the loop and the test would pass having shown
    // nothing.
    ASSERT_FALSE(recorder.moments.empty());
    for (const auto& moment : recorder.moments) {
        Shell next;
        next.store.files = moment;
        std::vector<ReadResult> results;
        next.account.readAnswered.connect(listening, [&](ReadResult r) { results.push_back(r); });
        next.account.readFromApp();
        // Depends on how far the writing got: with a usable account the game goes on as n1,
        // without one it asks for a new account and becomes n2.
        const bool known = next.saved.loadAccount().has_value();
        // A server that holds no record yet answers with nothing; a record that was never acknowledged goes up
        // first, and the read follows its answer.
        const bool uploadFirst = next.http.sent.at(0).url == std::string(serverUrl) + "/gameData/saveFromApp";
        next.http.answer(known ? "" : encodeNewAccount("n2", "secret2"));
        if (uploadFirst) {
            EXPECT_EQ(next.http.pending.front().request.url, std::string(serverUrl) + "/gameData/readFromApp");
            next.http.answer("");
        }
        ASSERT_TRUE(next.records.player);
        EXPECT_EQ(next.records.player->id, known ? "n1" : "n2");
        // Each start must report its result once, even when an upload came before the read.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results.front(), ReadResult::failed);
    }
}

TEST_F(AccountCallsTest, ARecordTheServerNeverAcknowledgedGoesUpFirstAndNoOlderOneReplacesIt) {
    // A copy of the record, while the next line takes a reference to the live one.
    const Player older = signIn();
    Player& player = *records.player;
    player.mat3 = 40;  // A battle's rewards, saved; the game is killed before the upload is answered.
    account.saveFromApp();
    advance(1500ms);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_TRUE(saved.playerUnsent());

    struct Case {
        std::optional<std::string> uploadAnswer;
        bool acknowledged;
    };
    for (const Case& c : {Case{"16,1", true}, Case{"fail", false}, Case{"<html>502</html>", false}}) {
        SCOPED_TRACE(c.uploadAnswer.value_or("transport error"));
        Shell next;
        // Only the files pass over, as after a kill; the new shell's memory starts empty.
        next.store.files = store.files;
        std::vector<ReadResult> results;
        next.account.readAnswered.connect(listening, [&](ReadResult r) { results.push_back(r); });
        next.account.readFromApp();
        ASSERT_EQ(next.http.sent.size(), 1u);
        EXPECT_EQ(next.http.sent[0].url, std::string(serverUrl) + "/gameData/saveFromApp");
        EXPECT_EQ(readPlayer(fields(next.http.sent[0].body).at(2).second)->mat3, 40);
        next.http.answer(c.uploadAnswer);
        ASSERT_EQ(next.http.sent.size(), 2u);
        EXPECT_EQ(next.http.sent[1].url, std::string(serverUrl) + "/gameData/readFromApp");
        // After an acknowledged upload the server returns the new record. Otherwise it still holds
        // the older one, which must not undo the 40 earned.
        next.http.answer(c.acknowledged ? writePlayer(player) : writePlayer(older));
        ASSERT_TRUE(next.records.player);
        EXPECT_EQ(next.records.player->mat3, 40);
        EXPECT_EQ(next.saved.loadPlayer()->mat3, 40);
        // A refused upload leaves the mark in place, so the next start tries again.
        EXPECT_EQ(next.saved.playerUnsent(), !c.acknowledged);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(AccountCallsTest, AFailedUploadAtStartIsAskedAgainByOkBeforeTheRead) {
    Player& player = signIn();
    player.lv = 6;
    saved.savePlayer(player);
    Shell next;
    next.store.files = store.files;
    next.account.readFromApp();
    next.http.answer(std::nullopt);
    EXPECT_TRUE(next.link.shown(NetworkOverlay::connectionError));
    // The read must not slip past the failed upload, or it could bring back an older record.
    EXPECT_TRUE(next.http.pending.empty());
    next.link.retry();
    // This repeat goes out at once, with no wait of 1500 ms, since the clock is not moved here.
    ASSERT_EQ(next.http.sent.size(), 2u);
    EXPECT_EQ(next.http.sent[1].url, std::string(serverUrl) + "/gameData/saveFromApp");
    next.http.answer("16,1");
    EXPECT_FALSE(next.saved.playerUnsent());
    EXPECT_EQ(next.http.sent.back().url, std::string(serverUrl) + "/gameData/readFromApp");
}

TEST_F(AccountCallsTest, AnAcknowledgedRecordIsReadFirstAndOnlyChangesMarkItUnsent) {
    Player& player = signIn();
    EXPECT_FALSE(saved.playerUnsent());
    saved.savePlayer(player);  // The stamina clock writes the same record every second.
    EXPECT_FALSE(saved.playerUnsent());
    player.mat1 = 5;
    account.saveFromApp();
    // The mark is set by the save itself, before the upload leaves, so a kill during the wait does
    // not lose the change.
    EXPECT_TRUE(saved.playerUnsent());
    advance(1500ms);
    player.mat1 = 6;  // Changed while the upload is on its way: still unsent once it is answered.
    saved.savePlayer(player);
    // The answer covers only the record as it was sent with mat1 at 5; the 6 written since keeps
    // the mark.
    http.answer("16,1");
    EXPECT_TRUE(saved.playerUnsent());
    account.saveFromApp();
    advance(1500ms);
    http.answer("16,1");
    EXPECT_FALSE(saved.playerUnsent());
    Shell next;
    next.store.files = store.files;
    next.account.readFromApp();
    EXPECT_EQ(next.http.sent.at(0).url, std::string(serverUrl) + "/gameData/readFromApp");
}

TEST_F(AccountCallsTest, ALostAccountFileIsRebuiltFromTheRecord) {
    signIn();
    store.deleteFile("account.json");
    // With the file and the copy in memory both gone, the id and password can only come from the
    // player's record.
    records.account = {};
    account.readFromApp();
    EXPECT_EQ(fields(http.sent.at(0).body).at(0), (std::pair<std::string, std::string>{"id", "u1"}));
    EXPECT_EQ(saved.loadAccount(), (Account{"u1", "pw1"}));
}

TEST_F(AccountCallsTest, ANewAccountGetsItsRecordFilesMailAndNews) {
    records.version.language = Language::simplified;
    account.readFromApp();
    http.answer(encodeNewAccount("n1", "secret1"));
    EXPECT_EQ(reads, std::vector<ReadResult>{ReadResult::newAccount});
    EXPECT_EQ(saved.loadAccount(), (Account{"n1", "secret1"}));
    ASSERT_TRUE(saved.loadPlayer());
    EXPECT_EQ(saved.loadPlayer()->language, Language::simplified);
    // Tells the later name fetch that the player has still to be named.
    EXPECT_TRUE(records.initPlayerName);
    std::vector<std::string> paths;
    for (const auto& request : http.sent) paths.push_back(request.url.substr(serverUrl.size()));
    // The order matters: mail and news are asked for only after the read has brought the new
    // account.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/gameData/readFromApp", "/gameMail/getMailFromServer", "/gameNews/getNews"}));
}

TEST_F(AccountCallsTest, TheNameFetchStoresANameButNeverFailOrNothing) {
    // The signal fires for every answer, even a refused one, and its flag follows initPlayerName
    // and not the name received.
    std::vector<bool> firstName;
    account.nameFetched.connect(listening, [&](bool show) { firstName.push_back(show); });
    signIn();
    saved.savePlayerName("Old");
    account.getPlayerNameToApp();
    http.answer("fail");
    account.getPlayerNameToApp();
    http.answer("");
    EXPECT_EQ(saved.loadPlayerName(), "Old");
    account.getPlayerNameToApp();
    http.answer("Bea");
    EXPECT_EQ(saved.loadPlayerName(), "Bea");
    EXPECT_EQ(firstName, (std::vector<bool>{false, false, false}));
    records.initPlayerName = true;
    account.getPlayerNameToApp();
    http.answer("Bea");
    EXPECT_EQ(firstName.back(), true);
}

TEST_F(AccountCallsTest, ANameLongerThanAnyTheGameKeepsIsCutStoredOrReceived) {
    signIn();
    const std::string longName = "名" + std::string(1 << 20, 'n');
    // The limit counts characters and not bytes: the first character takes three bytes in UTF-8
    // but uses up one place.
    const std::string kept = "名" + std::string(PvpTeam::longestName - 1, 'n');
    account.getPlayerNameToApp();
    http.answer(longName);
    EXPECT_EQ(saved.loadPlayerName(), kept);
    store.files["pname.json"] = "\"" + longName + "\"";  // Stored by an older version.
    EXPECT_EQ(saved.loadPlayerName(), kept);
    // The cut name must reach both the record and the server, or the two would disagree.
    account.savePlayerNameFromApp(longName);
    EXPECT_EQ(records.player->name, kept);
    EXPECT_EQ(fields(http.sent.back().body).at(1).second, kept);
    // The byte ff cannot occur in UTF-8 and is replaced by U+FFFD, whose three bytes are ef bf bd.
    EXPECT_EQ(playerNameOf("ab\xff"), "ab\xef\xbf\xbd") << "always valid UTF-8";
}

// The name's answer may come once the player has left the menu for a battle: the record is written all the same,
// whatever the answer (refused or lost on the way).
TEST_F(AccountCallsTest, TheNamesAnswerWritesTheRecordInOrOutOfTheMenu) {
    Player& player = signIn();
    for (const std::optional<std::string>& answer : {std::optional<std::string>("ok"), std::optional<std::string>()}) {
        for (const std::string_view now : {page::inMenu, page::inFight, page::inBoss}) {
            records.page = std::string(page::inMenu);
            account.savePlayerNameFromApp("Briar");
            // The page changes between the request and its answer, as when a battle starts
            // meanwhile.
            records.page = std::string(now);
            player.mat1 += 1;  // Changed since the name was sent, not yet written.
            // With the file removed, its return can only be the work of the answer.
            store.files.erase("player.json");
            http.answer(answer);
            ASSERT_TRUE(store.files.contains("player.json")) << now;
            EXPECT_EQ(readPlayer(store.files.at("player.json"))->mat1, player.mat1) << now;
            EXPECT_EQ(readPlayer(store.files.at("player.json"))->name, "Briar");
        }
    }
}

TEST_F(AccountCallsTest, OnlyAWholeListOfChancesReplacesTheChancesHeld) {
    records.cardChance = {5, 5};
    // One bad entry refuses the whole list: a text among the numbers, or 200 where 100 is still
    // accepted below. An object and a list cut short are refused too.
    for (const std::string_view answer : {"", "fail", "[1,\"2\"]", "[1,200]", "{}", "[1,2"}) {
        account.getCardChance();
        http.answer(std::string(answer));
    }
    EXPECT_EQ(records.cardChance, (std::vector<int>{5, 5}));
    account.getCardChance();
    http.answer("[0,40,100]");
    EXPECT_EQ(records.cardChance, (std::vector<int>{0, 40, 100}));
    // An accepted list is also written to its file.
    EXPECT_EQ(store.files.at("cardsChance.json"), "[0,40,100]");
}

TEST_F(AccountCallsTest, OkRepeatsOnlyTheRetriedTagsAndTheTagNamesTheLaterCall) {
    signIn();
    account.getCardChance();
    http.answer(std::nullopt);
    link.retry();
    // The chances are not among the calls that OK repeats, so it only closes the error.
    EXPECT_EQ(http.sent.size(), 1u);
    EXPECT_FALSE(link.shown(NetworkOverlay::connectionError));

    account.readFromApp();
    account.getCardChance();  // Started later: its tag is the one OK reads.
    http.answer(std::nullopt);
    link.retry();
    // One request from before and the two just made: OK added none, not even the read.
    EXPECT_EQ(http.sent.size(), 3u);
}

}  // namespace
}  // namespace fivefold::test
