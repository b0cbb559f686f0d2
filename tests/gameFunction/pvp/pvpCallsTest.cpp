/*
 * Runs the player-versus-player server calls against an HTTP double that holds each request until
 * the test answers it. The fixture's link is handed to a PvpReportSender or a PvpCalls; the test
 * makes a call, lets the answer arrive, then checks the bodies sent, what the callbacks heard and
 * what became of the player. The sender must keep a failed report for a later resend, while the
 * other calls pass a failure to their callback and leave the player as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gameFunction/pvp/pvpCalls.h"
#include "support/heldHttp.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

using test::HeldHttp;
using test::PlainDigest;

struct LobbyCallsTest : testing::Test {
    LobbyCallsTest() {
        player.id = "me";
        player.pwd = "pw";
        // The space and the ampersand would split or corrupt a form body if sent raw, so this id
        // shows whether the body is encoded.
        player.pvp = PvpRecord{.score = 30, .win = 1, .lose = 2, .lastLose = std::string("u 7&x")};
    }

    HeldHttp http;
    PlainDigest digest;
    SeededRandom random{1};
    // Built from http, digest and random, so it has to stay declared after them: members are
    // initialised in declaration order.
    ServerLink link{http, digest, random, {"http://server", "x"}};
    Player player;
};

TEST_F(LobbyCallsTest, AFailedReportIsSentAgainOnlyByOkAndOnceEachTime) {
    PvpReportSender sender(link);
    int failures = 0;
    sender.send("id=me&result=0", [&failures] { ++failures; });
    EXPECT_EQ(link.retryTag(), "pvpresult");
    http.arrive(false);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(sender.pending());
    // Nothing but OK sends it: neither the overlay coming and going nor time.
    link.show(NetworkOverlay::connectionError);
    link.hide(NetworkOverlay::connectionError);
    EXPECT_EQ(http.bodies.size(), 1U);
    sender.resend();  // OK on the overlay.
    sender.resend();  // A second OK while it is on its way.
    EXPECT_EQ(http.bodies.size(), 2U);
    http.answer("fail");  // A refusal is no arrival.
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(sender.pending());
    sender.resend();
    // An empty answer counts as an arrival; only the text "fail" or a lost transport leaves the
    // report pending here.
    http.answer("");
    EXPECT_FALSE(sender.pending());
    // Three sends in all, with the body unchanged: the first, the OK after the transport failure
    // and the OK after the refusal.
    EXPECT_EQ(http.bodies, std::vector<std::string>(3, "id=me&result=0"));
    sender.resend();  // Arrived: nothing more goes out.
    EXPECT_EQ(http.bodies.size(), 3U);
    EXPECT_EQ(failures, 2);
}

TEST_F(LobbyCallsTest, IdsAreTextEncodedInTheBody) {
    PvpCalls calls(link);
    calls.opponent(player, true, [](const std::optional<std::string>&) {});
    calls.opponent(player, false, [](const std::optional<std::string>&) {});
    ASSERT_EQ(http.bodies.size(), 2U);
    EXPECT_EQ(http.urls[0], "http://server/gamePvp/getPvpRevengeFromServer");
    EXPECT_EQ(http.bodies[0], "id=u+7%26x");
    EXPECT_EQ(http.urls[1], "http://server/gamePvp/getPvpTeamFromServer");
    EXPECT_EQ(http.bodies[1], "id=me");
}

TEST_F(LobbyCallsTest, ATransportErrorOrARefusalIsAFailureAndChangesNothing) {
    PvpCalls calls(link);
    const Player before = player;
    std::vector<bool> refreshed;
    std::vector<bool> opponents, rankings;
    // The empty optional plays the transport error and "fail" the refusal. Each call is answered
    // before the next is made, so every answer meets its own request.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(), std::optional<std::string>("fail")}) {
        ASSERT_TRUE(calls.refresh(player, [&](bool taken) { refreshed.push_back(taken); }));
        http.answer(answer);
        calls.opponent(player, false, [&](const std::optional<std::string>& text) { opponents.push_back(!!text); });
        http.answer(answer);
        calls.ranking(test::shippedCatalogue(),
                      [&](const std::optional<std::vector<PvpTeam>>& rows) { rankings.push_back(!!rows); });
        http.answer(answer);
    }
    EXPECT_EQ(refreshed, (std::vector<bool>{false, false}));
    EXPECT_EQ(opponents, (std::vector<bool>{false, false}));
    EXPECT_EQ(rankings, (std::vector<bool>{false, false}));
    EXPECT_EQ(player, before);

    ASSERT_TRUE(calls.refresh(player, [&](bool taken) { refreshed.push_back(taken); }));
    http.answer(R"({"win":4,"lose":5,"lastLose":"a b"})");
    EXPECT_EQ(refreshed.back(), true);
    EXPECT_EQ(player.pvp->win, 4);
    EXPECT_EQ(player.pvp->lastLose, "a b");
    // The answer replaces the record instead of merging into it: the fixture's score of 30 is gone
    // because the answer names none.
    EXPECT_FALSE(player.pvp->score) << "filled when the next match begins";

    player.pwd.clear();
    EXPECT_FALSE(calls.refresh(player, [](bool) {}));  // Without an account nothing is asked.
}

TEST_F(LobbyCallsTest, AnswersDueWhenTheCallsAreCancelledAreDropped) {
    PvpCalls calls(link);
    int heard = 0;
    calls.opponent(player, false, [&heard](const std::optional<std::string>&) { ++heard; });
    calls.cancel();
    // A refusal would reach the callback too, so a count of 0 can only come from the cancellation.
    http.answer("{}");
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace fivefold
