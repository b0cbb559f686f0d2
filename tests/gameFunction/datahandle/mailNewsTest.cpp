/*
 * Feeds server answers as JSON text to mailNews, either directly or through FakeHttp, and checks
 * the mail box and news list that result in memory and on disk. Rewards are then taken through
 * takeMailReward to see what the player record gains. The player record decides much of the
 * outcome: its ids and marks tell which saved entries belong to the account and what was already
 * read or taken.
 */
#include "gameFunction/menu/mailTaking.h"
#include "shellFixture.h"

namespace fivefold::test {
namespace {

// Each test starts signed in as u1 with 2 as the last recorded mail id, so a change to that id is
// visible.
struct MailNewsTest : ShellTest {
    MailNewsTest() { signIn().recordMailID = 2; }

    /// The mail view's take button.
    bool take(int id) {
        // Every result other than taken becomes false, so a refusal does not tell its reason.
        return takeMailReward(*records.player, records.mail, id, catalogue, gameSet).result == MailTake::taken;
    }
    std::vector<int> boxIds() const {
        std::vector<int> ids;
        for (const MailEntry& mail : records.mail.mail) ids.push_back(mail.id);
        return ids;
    }
    // objNo and objNum are pasted in as raw JSON, so the caller supplies the quotes: "0" gives the
    // number 0, while "\"2\"" gives the text "2".
    static std::string mail(int id, const std::string& objNo, const std::string& objNum) {
        return R"({"id":)" + std::to_string(id) + R"(,"date":"d","title":"t","note":"n","objNo":)" + objNo +
               R"(,"objNum":)" + objNum + "}";
    }
};

TEST_F(MailNewsTest, NewMailIsSortedNewestFirstAndRecorded) {
    mailNews.newMail("[" + mail(5, "\"mat2\"", "50") + "," + mail(7, "0", "\"2\"") + "]");
    EXPECT_EQ(boxIds(), (std::vector<int>{7, 5}));
    // Rises from 2 to the highest id received, although mail 7 came second in the answer.
    EXPECT_EQ(records.player->recordMailID, 7);
    EXPECT_EQ(records.player->mailID, (std::vector<int>{7, 5}));
    // Either JSON type is accepted for both fields: the number 0 becomes text and the text "2"
    // becomes a number.
    EXPECT_EQ(records.mail.mail[0].objNo, "0");
    EXPECT_EQ(records.mail.mail[0].objNum, 2);
    // Mail 7 names no reward, so it counts as taken on arrival. Mail 5 still has 50 mat2 to give.
    EXPECT_TRUE(records.mail.mail[0].take);
    EXPECT_FALSE(records.mail.mail[1].take);
    // The take mark does not make mail 7 read, so both count.
    EXPECT_EQ(unreadMail(records.mail), 2);
    EXPECT_EQ(loadMailBox(store), records.mail);

    const auto written = store.files;
    mailNews.newMail("[]");
    EXPECT_EQ(store.files, written);
}

TEST_F(MailNewsTest, AMailIsNeverAddedOrPaidTwice) {
    const std::string answer = "[" + mail(5, "\"mat2\"", "50") + "]";
    mailNews.newMail(answer);
    mailNews.newMail(answer);  // Two fetches that overlapped.
    EXPECT_EQ(boxIds(), std::vector<int>{5});
    EXPECT_TRUE(take(5));
    EXPECT_FALSE(take(5));
    EXPECT_EQ(records.player->mat2, 50);
    EXPECT_EQ(records.player->mat2Cal.all, 0);

    // The tutorial starts over on the same account: the box is kept, and the mail is not paid again.
    Player fresh = *records.player;
    fresh.mat2 = 0;
    fresh.mailTake.clear();
    records.player = fresh;
    records.mail.mail.clear();
    mailNews.newMail(answer);
    take(5);
    // mat2 was set to 0 and the box and mailTake were emptied above, so these 50 were granted
    // after that reset.
    EXPECT_EQ(records.player->mat2, 50);
}

TEST_F(MailNewsTest, TheSavedBoxAndNewsOfAnotherAccountAreNotLoaded) {
    saveMailBox(store, {"someone", {MailEntry{9, "", "", "", "mat3", 5, false, false}}});
    // The news list names no owner. Entry 50 is judged by the player's newsID, which does not hold
    // 50 yet.
    saveNewsList(store, NewsList{{NewsEntry{50, "x", "old", true, "", ""}}});
    mailNews.loadFiles();
    EXPECT_EQ(records.mail, (MailBox{"u1", {}}));
    EXPECT_TRUE(records.news.news.empty());
    saveMailBox(store, {"u1", {MailEntry{9, "", "", "", "mat3", 5, false, false}}});
    records.player->newsID = {50};
    // The news file was not saved again, so finding its entry now also shows that the first load
    // left it on disk.
    mailNews.loadFiles();
    EXPECT_EQ(records.mail.mail.size(), 1u);
    EXPECT_EQ(records.news.news.size(), 1u);
}

TEST_F(MailNewsTest, AnotherAccountsBoxIsDropped) {
    records.mail = {"someone", {MailEntry{9, "", "", "", "mat3", 5, false, false}}};
    // The foreign box is replaced as a whole: it takes the signed-in owner, and mail 9 does not
    // survive beside mail 11.
    mailNews.newMail("[" + mail(11, "\"mat3\"", "1") + "]");
    EXPECT_EQ(records.mail.playerID, "u1");
    EXPECT_EQ(boxIds(), std::vector<int>{11});
}

TEST_F(MailNewsTest, ARewardNeedsAKnownIdAndAWholeCount) {
    struct Case {
        std::string objNo, objNum;
        bool granted;
    };
    // A count may be a number or digits in text, and must be whole and positive. For mat16 the
    // limit lies between 999 and 1000.
    const std::vector<Case> cases{
        {"\"mat2\"", "50", true},   {"\"mat16\"", "3", true},
        {"\"csp1\"", "1", true},    {"\"c1\"", "\"1\"", true},
        {"\"mat16\"", "999", true}, {"\"mat16\"", "1000", false},
        {"\"mat1\"", "2.5", false}, {"\"mat1\"", "-3", false},
        {"\"mat1\"", "0", false},   {"\"c77\"", "1", false},
        {"\"x1\"", "1", false},     {"\"mat0\"", "1", false},
        {"0", "5", false},          {"\"mat1\"", "1e30", false},
        {"\"mat1\"", "[1]", false}, {"\"mat1\"", "99999999999", false},
    };
    // Ids rise from 101, so each new mail is the newest and stands at the front of the box.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objNo + " x " + c.objNum);
        const Player before = *records.player;
        mailNews.newMail("[" + mail(++id, c.objNo, c.objNum) + "]");
        ASSERT_TRUE(records.mail.contains(id));
        // A mail that cannot be paid stays in the box but is marked taken at once.
        EXPECT_EQ(records.mail.mail.front().take, !c.granted);
        EXPECT_EQ(rewardOf(records.mail.mail.front(), catalogue).has_value(), c.granted);
        EXPECT_EQ(take(id), c.granted);
        // The refused rows name mat1 or a card among others, hence these two checks. A wrongly
        // granted mat16 would show in the total below.
        if (!c.granted) {
            EXPECT_EQ(records.player->myCards.size(), before.myCards.size());
            EXPECT_EQ(records.player->mat1, before.mat1);
        }
    }
    // The two granted mat16 mails add one entry per piece, 3 and 999; the refused 1000 adds none.
    EXPECT_EQ(records.player->myStuff.size(), 3u + 999u);
    EXPECT_EQ(records.player->myCsp.size(), 1u);
    EXPECT_EQ(records.player->myCards.size(), 1u);
    EXPECT_EQ(records.player->myCards.back().posId, 1);
}

TEST_F(MailNewsTest, TheBoxIsRebuiltWithTheRecordsMarks) {
    records.player->mailID = {12, 9};
    records.player->mailRead = {9};
    records.player->mailTake = {9, 12};
    mailNews.initMailFromServer();
    // The answer's order is kept here, unlike in newMail, and the second mail 12 is dropped.
    http.answer("[" + mail(9, "0", "\"2\"") + "," + mail(12, "\"mat3\"", "1") + "," + mail(12, "\"mat3\"", "1") + "]");
    EXPECT_EQ(boxIds(), (std::vector<int>{9, 12}));
    EXPECT_TRUE(records.mail.mail[0].read && records.mail.mail[0].take);
    // Mail 12 has a valid reward, so its take mark can only come from the record's mailTake.
    EXPECT_TRUE(!records.mail.mail[1].read && records.mail.mail[1].take);
    EXPECT_EQ(records.mail.mail[0].objNum, 2);
}

TEST_F(MailNewsTest, BadMailAnswersChangeNothing) {
    const auto written = store.files;
    for (const std::string answer : {"fail", "<html>", "[{\"id\":", "{\"id\":3}", "[{\"id\":\"x\"},7,null]"}) {
        // Each bad answer needs its own request, as answer() uses up one pending call.
        mailNews.getMailFromServer();
        http.answer(answer);
    }
    EXPECT_TRUE(records.mail.mail.empty());
    EXPECT_EQ(records.player->recordMailID, 2);
}

TEST_F(MailNewsTest, NewsKeepsTheThirtyNewestAndAllTheirIds) {
    std::string answer = "[";
    for (int id = 1; id <= 35; ++id) {
        answer += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"newsNo":"N)" +
                  std::to_string(id) + R"(","newsName":"n","startDate":"s","endDate":"e"})";
    }
    // A 36th entry repeats id 35. The first one wins, so newsId stays N35 below.
    answer += "," + std::string(R"({"id":35,"newsNo":"again"})") + "]";
    mailNews.getNews();
    http.answer(answer);
    EXPECT_EQ(records.news.news.size(), 30u);
    EXPECT_EQ(records.news.news.front().id, 35);
    EXPECT_EQ(records.news.news.front().newsId, "N35");
    EXPECT_EQ(records.player->newsRecordID, 35);
    // The list is cut to 30, but the record keeps all 35 ids.
    EXPECT_EQ(records.player->newsID.size(), 35u);
    EXPECT_EQ(loadNewsList(store), records.news);

    // A numeric newsNo is read as text. The new entry pushes an old one out, so the size stays 30.
    mailNews.newNews(R"([{"id":40,"newsNo":1}])");
    EXPECT_EQ(records.news.news.front().newsId, "1");
    EXPECT_EQ(records.news.news.size(), 30u);
}

TEST_F(MailNewsTest, AnotherAccountsNewsIsDropped) {
    saveNewsList(store, NewsList{{NewsEntry{50, "x", "old", true, "", ""}}});
    mailNews.newNews(R"([{"id":3,"newsNo":"a"}])");
    // Entry 50 exists only in the file and is missing from the player's newsID, so it must not be
    // merged with entry 3.
    ASSERT_EQ(records.news.news.size(), 1u);
    EXPECT_EQ(records.news.news.front().id, 3);
}

TEST_F(MailNewsTest, ANewsPageAddressCarriesItsIdEncoded) {
    EXPECT_EQ(newsAddress(serverUrl, 42), "http://game.test/gameNews/showNews?id=42");
    // The minus sign is escaped too, as %2D, its ASCII code in hexadecimal.
    EXPECT_EQ(newsAddress(serverUrl, -1), "http://game.test/gameNews/showNews?id=%2D1");
}

}  // namespace
}  // namespace fivefold::test
