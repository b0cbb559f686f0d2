/*
 * Checks the calls that hand content to the game: app and asset versions, packages, mail, news,
 * the boss, card chances and device registration. The fixture adds a news item to the data folder
 * before it starts the server, and the tests then post forms or fetch pages with a plain GET. Time
 * matters to the boss test, which moves the fixture's clock by hand, and the version test restarts
 * the server to see what is kept.
 */
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/answers.h"
#include "serverFixture.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;

struct ContentCallsTest : ServerTest {
    ContentCallsTest() {
        // The reading stream is a temporary that closes with this statement, before the same file
        // is opened for writing and so emptied.
        Json news = Json::parse(std::ifstream(dataFolder.path() / "server" / "news.json"));
        // Title and paragraphs hold one entry per language, and the markup to be escaped sits in
        // the third, the one an English reader gets. The end date keeps the item out of the news
        // list, though its page can still be fetched by id.
        news["news"].push_back({{"id", 40},
                                {"newsNo", 40},
                                {"title", {"<b>t</b>", "<b>s</b>", "<script>alert(1)</script>"}},
                                {"startDate", "2020-01-01"},
                                {"endDate", "2020-12-31"},
                                {"paragraphs", {{"a"}, {"b"}, {"Tom & \"Jerry\" <img src=x>"}}}});
        std::ofstream(dataFolder.path() / "server" / "news.json") << news.dump();
        startServer();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(server->port()); }
    // Status and body come back as one text, such as "200 package 2", so a test can compare the
    // whole or just the first three characters. A failed connection gives a text that matches no
    // status.
    std::string get(const std::string& path, const std::string& language = "") {
        httplib::Client client("127.0.0.1", server->port());
        httplib::Headers headers;
        if (!language.empty()) headers.emplace("Accept-Language", language);
        const auto answer = client.Get(path, headers);
        return answer ? std::to_string(answer->status) + " " + answer->body : "<transport error>";
    }
};

TEST_F(ContentCallsTest, VersionsOfferThePackageOfALanguageUntilTheDeviceHasIt) {
    EXPECT_EQ(post("/gameVersion/getAppVersion", {{"ver", "20"}, {"device", "android"}}), "21");
    EXPECT_EQ(post("/gameVersion/getAppVersion", {{"ver", "21"}, {"device", "android"}}), "fail") << "current";
    EXPECT_EQ(post("/gameVersion/getAppVersion", {{"ver", "16"}, {"device", "windows"}}), "fail");

    // The offer joins version, base address and file name with commas. decodeAssetOffer takes it
    // apart again below, and the file name it yields is then fetched, which shows that the offer
    // leads to a real download.
    const std::string offer = post("/gameVersion/getVersion", {{"ver", "0"}, {"lan", "2"}});
    EXPECT_EQ(offer, "1," + base() + "/packages/,assets-2.zip");
    EXPECT_EQ(post("/gameVersion/getVersion", {{"ver", "1"}, {"lan", "2"}}), "fail") << "current";
    EXPECT_EQ(post("/gameVersion/changeLanguage", {{"lan", "3"}}), "1," + base() + "/packages/,assets-3.zip");
    const auto decoded = decodeAssetOffer(offer);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(get("/packages/" + decoded->file), "200 package 2");

    // New contents under the same name raise the version from 1 to 2 while the server runs, so a
    // device that was current at 1 is offered the package again.
    std::ofstream(packageFolder.path() / "assets-2.zip", std::ios::binary) << "package 2, redrawn";
    EXPECT_EQ(post("/gameVersion/getVersion", {{"ver", "1"}, {"lan", "2"}}), "2," + base() + "/packages/,assets-2.zip");
    // The restart follows the change on purpose: it is the raised version 2 that has to survive
    // it.
    stopServer();
    startServer();
    EXPECT_EQ(post("/gameVersion/getVersion", {{"ver", "2"}, {"lan", "2"}}), "fail") << "versions outlive a restart";

    // The list holds a foreign file name, a language past the third, and dot segments both plain
    // and percent-encoded, where %2e stands for a dot.
    for (const char* bad : {"/packages/secret.txt", "/packages/assets-4.zip", "/packages/../packages/secret.txt",
                            "/packages/%2e%2e/secret.txt", "/packages/assets-1.zip/../secret.txt"}) {
        EXPECT_EQ(get(bad).substr(0, 3), "404") << bad;
    }
    EXPECT_EQ(post("/gameVersion/changeLanguage", {{"lan", "0"}}), "fail");
    EXPECT_EQ(post("/gameVersion/getAppVersion", {{"ver", "1"}, {"device", "toaster"}}), "fail");
    // In turn: a language past the third, a version that is no number, a missing language, and a
    // language given twice.
    for (const Fields& bad : {Fields{{"ver", "0"}, {"lan", "4"}}, Fields{{"ver", "x"}, {"lan", "1"}},
                              Fields{{"ver", "0"}}, Fields{{"ver", "0"}, {"lan", "1"}, {"lan", "2"}}}) {
        EXPECT_EQ(post("/gameVersion/getVersion", bad), "fail");
    }
}

TEST_F(ContentCallsTest, MailComesAfterTheLastKnownIdInTheAccountsLanguage) {
    const Account account = newAccount();
    // The id sent is the last one the device knows, so 2 brings mails 3, 4 and 5. When nothing is
    // newer the answer is empty text and not an empty JSON array, so it must not be parsed.
    const Json mail =
        Json::parse(post("/gameMail/getMailFromServer", withNonce({{"id", account.id}, {"playermailid", "2"}})));
    ASSERT_EQ(mail.size(), 3u);
    EXPECT_EQ(mail[0]["id"], 3) << "welcome mails start at 3";
    EXPECT_EQ(mail.back()["id"], 5) << "the newest last";
    EXPECT_EQ(mail[0]["title"], "Welcome to Fivefold");
    EXPECT_EQ(post("/gameMail/getMailFromServer", withNonce({{"id", account.id}, {"playermailid", "5"}})), "");

    // Before this save the titles came in English. Saving a record with language 1 is what
    // switches the account's mail to traditional Chinese.
    ASSERT_EQ(save(account, record(account, 1)), "21,1");
    // This call names the wanted ids itself. The unknown 99 is left out without failing the call,
    // and the answer runs in ascending order, 3 before 5, although 5 was asked for first.
    const Json again =
        Json::parse(post("/gameMail/initMailFromServer", withNonce({{"id", account.id}, {"mailid", "[5,3,99]"}})));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]["id"], 3);
    EXPECT_EQ(again[0]["title"], "歡迎來到五重之境");

    EXPECT_EQ(post("/gameMail/getMailFromServer", withNonce({{"playermailid", "2"}})), "fail") << "no account";
    // The code is the last field that withNonce adds, so back() replaces the code and leaves the
    // nonce as it was.
    auto forged = withNonce({{"id", account.id}, {"playermailid", "2"}});
    forged.back().second = requestCode("X");
    EXPECT_EQ(post("/gameMail/getMailFromServer", forged), "fail");
    EXPECT_EQ(post("/gameMail/initMailFromServer", withNonce({{"id", account.id}, {"mailid", "[\"x\"]"}})), "fail");
}

TEST_F(ContentCallsTest, NewsListsWhatRunsTodayAndItsPageIsEscaped) {
    const Account account = newAccount();
    // As with mail, the number is the last item known: 0 brings all three running items and 3
    // brings empty text.
    const Json news = Json::parse(post("/gameNews/getNews", {{"id", account.id}, {"newsid", "0"}}));
    ASSERT_EQ(news.size(), 3u) << "item 40 ended in 2020";
    EXPECT_EQ(news[0]["newsName"], "Fivefold opens its gates");
    EXPECT_EQ(post("/gameNews/getNews", {{"id", account.id}, {"newsid", "3"}}), "");
    EXPECT_EQ(post("/gameNews/getNews", {{"id", "NOBODY"}, {"newsid", "0"}}), "fail");

    const std::string page = get("/gameNews/showNews?id=40", "en-GB,en;q=0.8");
    EXPECT_EQ(page.substr(0, 4), "200 ");
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("Tom &amp; &quot;Jerry&quot; &lt;img src=x&gt;"), std::string::npos);
    // The raw tag must appear nowhere on the page, so the title has to be escaped in every place
    // it is printed.
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(get("/gameNews/showNews?id=1", "zh-TW").find("五重之境開服"), std::string::npos);
    EXPECT_NE(get("/gameNews/showNews?id=1", "zh-CN,zh").find("五重之境开服"), std::string::npos);
    EXPECT_EQ(get("/gameNews/showNews?id=9").substr(0, 3), "404");
    EXPECT_EQ(get("/gameNews/showNews?id=../1").substr(0, 3), "404");
}

TEST_F(ContentCallsTest, ABossIsAlwaysUpFromTheRosterAndStaysForItsHour) {
    const Json roster = Json::parse(std::ifstream(dataFolder.path() / "server" / "boss.json"));
    std::set<int> tiers;
    // Levels below 20 fall in tier 1, 20 to 29 in tier 2, 30 to 39 in tier 3 and the rest in tier
    // 4. The set reaches size 4 only if the roster has a level in each range.
    for (const int level : roster["levels"]) tiers.insert(level < 20 ? 1 : level < 30 ? 2 : level < 40 ? 3 : 4);
    EXPECT_EQ(tiers.size(), 4u) << "the shipped roster covers every cost tier";

    std::set<std::string> seen;
    // Each round moves the clock by exactly one hour, 59 minutes and then 1, so each round begins
    // with a new hour's boss and the 24 rounds cover a day.
    for (int hour = 0; hour < 24; ++hour) {
        const std::string boss = post("/gameBoss/challengeBoss", {});
        const auto offer = decodeBossOffer(boss);
        ASSERT_TRUE(offer) << boss;
        EXPECT_GE(offer->level, 2);
        EXPECT_NE(std::find(roster["cards"].begin(), roster["cards"].end(), offer->card), roster["cards"].end());
        clock.advance(std::chrono::minutes(59));
        // The whole answer is compared, so neither card nor level may change within the hour.
        EXPECT_EQ(post("/gameBoss/challengeBoss", {}), boss) << "within the hour";
        clock.advance(std::chrono::minutes(1));
        seen.insert(boss);
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(ContentCallsTest, ChancesAndDeviceRegistration) {
    const Json chances = Json::parse(post("/gameCardsChance/getData", {}));
    ASSERT_EQ(chances.size(), 92u);
    for (const Json& chance : chances) EXPECT_TRUE(chance >= 1 && chance <= 100);
    EXPECT_EQ(post("/device/subscribe", {{"token", "f00dcafe"}, {"deviceType", "2"}}), "ok");
    // A space in the token is enough for a refusal.
    EXPECT_EQ(post("/device/subscribe", {{"token", "f00d cafe"}, {"deviceType", "2"}}), "fail");
    EXPECT_EQ(post("/device/subscribe", {{"token", "f00dcafe"}, {"deviceType", "3"}}), "fail");
}

}  // namespace
}  // namespace fivefold::server::test
