/*
 * Plays fights through the PvP calls and checks what they do to both players' records, the ranking
 * and the opponents handed out. A test builds a form with report, which carries the counts and
 * score as they stand after the fight, posts it with send, and reads the server's view back
 * through pvp or ranking. Computer rivals have scores and counts of their own, so tests that fight
 * one read its record first and compare against that.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "gameFunction/protocol/form.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "serverFixture.h"

namespace fivefold::server::test {
namespace {

using Json = nlohmann::json;

struct PvpCallsTest : ServerTest {
    PvpCallsTest() { startServer(); }

    // A refused call marks the test as failed but does not stop it: the caller gets a record of
    // zeros in place of an empty optional.
    ServerPvpRecord pvp(const std::string& id) {
        const auto record = decodePvpRecord(post("/gamePvp/refreshPlayerPvpInfoFromServer", {{"id", id}}));
        EXPECT_TRUE(record);
        return record.value_or(ServerPvpRecord{});
    }
    std::vector<PvpTeam> ranking() {
        // An unreadable answer becomes an empty list, so callers must check the size or the search
        // result before they use a row.
        return decodeRanking(post("/gamePvp/getPvpScoreFromServer", {})).value_or(std::vector<PvpTeam>{});
    }
    // The only card sits in the second slot and the first stays empty, so these reports also cover
    // a team with a gap.
    static PvpTeam myTeam(const Account& account, int score) {
        PvpTeam team;
        team.id = account.id;
        team.name = "Hóng";
        team.lv = 4;
        team.score = score;
        PvpCard card;
        card.id = "c2";
        card.lv = 3;
        card.maxLv = 20;
        team.team[1] = card;
        return team;
    }
    /// A result report as the game sends it, after the game changed its own counts and score.
    static Fields report(const Account& account, const std::string& enemy, bool won, ServerPvpRecord after,
                         int enemyScore, bool revenge = false) {
        // In both flags "0" means yes: result "0" is a win and rev "0" is a revenge. The lastLose
        // of the given record is not sent, since the server works it out. The team must stay the
        // last field, because a test below drops the last one to get an incomplete report.
        return {{"id", account.id},
                {"win", std::to_string(after.win)},
                {"lose", std::to_string(after.lose)},
                {"score", std::to_string(after.score)},
                {"enemyId", enemy},
                {"result", won ? "0" : "1"},
                {"enemyScore", std::to_string(enemyScore)},
                {"rev", revenge ? "0" : "1"},
                {"team", encodePvpTeam(myTeam(account, after.score))}};
    }
    std::string send(const Fields& fields) { return post("/gamePvp/sendPvpResultToServer", fields); }
};

TEST_F(PvpCallsTest, ANewServerHasComputerRivalsInEveryBandWithTheWeakestFreshFromTheTutorial) {
    const std::vector<PvpTeam> rows = ranking();
    ASSERT_EQ(rows.size(), 120u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.score > b.score; }));
    std::set<int> bands;
    for (const PvpTeam& row : rows) {
        // Each bound belongs to the band below it, which is why 1 is taken off the score: 50 is
        // looked up as 49 and lands in band 0, 51 as 50 and lands in band 1. Eight bounds make
        // nine bands, numbered 0 to 8.
        const int bounds[] = {50, 150, 250, 500, 700, 900, 1200, 1500};
        bands.insert(static_cast<int>(std::upper_bound(std::begin(bounds), std::end(bounds), row.score - 1) -
                                      std::begin(bounds)));
        EXPECT_FALSE(row.head().empty()) << row.name;
    }
    EXPECT_EQ(bands.size(), 9u);
    const PvpTeam& weakest = rows.back();
    EXPECT_EQ(weakest.score, 0);
    EXPECT_EQ(std::count_if(weakest.team.begin(), weakest.team.end(), [](auto& slot) { return slot.has_value(); }), 1);
    EXPECT_EQ(weakest.head(), "c1") << "the weakest card with a sprite sheet of its own";
    EXPECT_EQ(weakest.team[0]->lv, 1);
}

TEST_F(PvpCallsTest, OpponentsAreNearInScoreAndNeverTheCaller) {
    const Account account = newAccount();
    // Opponents may differ from call to call, so one draw would prove little.
    for (int draw = 0; draw < 20; ++draw) {
        const auto opponent = decodePvpTeam(post("/gamePvp/getPvpTeamFromServer", {{"id", account.id}}));
        ASSERT_TRUE(opponent);
        EXPECT_NE(opponent->id, account.id);
        EXPECT_LE(opponent->score, 50) << "a new player meets the lowest band";
    }
    EXPECT_EQ(post("/gamePvp/getPvpTeamFromServer", {{"id", "NOBODY"}}), "fail");
    EXPECT_EQ(post("/gamePvp/refreshPlayerPvpInfoFromServer", {{"id", "NOBODY"}}), "fail");
}

TEST_F(PvpCallsTest, AReportMovesBothRecordsOnceAndRevengeClearsTheLastWinner) {
    const Account me = newAccount();
    const Account rival = newAccount();
    const PvpTeam enemy = *decodePvpTeam(post("/gamePvp/getPvpTeamFromServer", {{"id", me.id}}));
    const ServerPvpRecord enemyBefore = pvp(enemy.id);

    const Fields won = report(me, enemy.id, true, {1, 0, 4, ""}, 3);
    EXPECT_EQ(send(won), "ok");
    EXPECT_EQ(send(won), "ok") << "a repeat is answered";
    EXPECT_EQ(pvp(me.id), (ServerPvpRecord{1, 0, 4, ""})) << "and counts once";
    EXPECT_EQ(pvp(enemy.id),
              (ServerPvpRecord{enemyBefore.win, enemyBefore.lose + 1, std::max(0, enemyBefore.score - 3), me.id}));

    // The rival beats me once I have a team; then I take revenge.
    EXPECT_EQ(send(report(rival, me.id, true, {1, 0, 5, ""}, 4)), "ok");
    // The rival's win took 4 from my 4 points, so my score is 0, my losses are 1 and the rival is
    // named as the last winner.
    EXPECT_EQ(pvp(me.id), (ServerPvpRecord{1, 1, 0, rival.id}));
    // The call returns the team of the id it is given, so the id is that of the player to take
    // revenge on.
    EXPECT_EQ(decodePvpTeam(post("/gamePvp/getPvpRevengeFromServer", {{"id", rival.id}}))->id, rival.id);
    // The revenge lifts me from 0 to 2 and takes the rival's 5 points down to 0.
    EXPECT_EQ(send(report(me, rival.id, true, {2, 1, 2, rival.id}, 5, true)), "ok");
    EXPECT_EQ(pvp(me.id).lastLose, "") << "a won revenge clears it";
    EXPECT_EQ(pvp(rival.id), (ServerPvpRecord{1, 1, 0, me.id}));

    // The loss takes my 2 points. The report names no last winner, yet the record must name the
    // rival afterwards.
    EXPECT_EQ(send(report(me, rival.id, false, {2, 2, 0, ""}, 2)), "ok");
    EXPECT_EQ(pvp(me.id), (ServerPvpRecord{2, 2, 0, rival.id})) << "a loss names the winner; the score stops at 0";

    const auto top = ranking();
    const auto mine = std::find_if(top.begin(), top.end(), [&](auto& row) { return row.id == me.id; });
    ASSERT_NE(mine, top.end()) << "a reported team joins the ranking";
    EXPECT_EQ(mine->score, 0);
    EXPECT_EQ(decodePvpTeam(post("/gamePvp/getPvpRevengeFromServer", {{"id", me.id}}))->score, 0);
}

TEST_F(PvpCallsTest, RefusesReportsOutOfRangeAndChangesNothing) {
    const Account me = newAccount();
    const Account other = newAccount();
    const PvpTeam enemy = *decodePvpTeam(post("/gamePvp/getPvpTeamFromServer", {{"id", me.id}}));
    const ServerPvpRecord enemyBefore = pvp(enemy.id);
    // The fields come in by value, so each case alters a copy and the good report stays whole for
    // the next one.
    const auto changed = [&](Fields fields, const char* key, std::string value) {
        for (auto& [name, text] : fields) {
            if (name == key) text = value;
        }
        return fields;
    };
    // From a score of 0 this gains 5 and takes 4 from the opponent. The cases step outside the
    // allowed ranges on both sides: gains of 6 and 1, losses of 6 and 2. The test above has a gain
    // of 4 and a loss of 3 accepted.
    const Fields good = report(me, enemy.id, true, {1, 0, 5, ""}, 4);
    const std::pair<const char*, Fields> cases[] = {
        {"score rises too far", changed(good, "score", "6")},
        {"score rises too little", changed(good, "score", "1")},
        {"opponent loses too little", changed(good, "enemyScore", "2")},
        {"opponent loses too much", changed(good, "enemyScore", "6")},
        {"result of no kind", changed(good, "result", "2")},
        {"negative count", changed(good, "win", "-1")},
        {"beating oneself", changed(good, "enemyId", me.id)},
        {"unknown opponent", changed(good, "enemyId", "NOBODY")},
        {"another player's team", changed(good, "team", encodePvpTeam(myTeam(other, 5)))},
        {"team out of range", changed(good, "team", R"({"info":{"id":")" + me.id + R"(","lv":0}})")},
        {"team not JSON", changed(good, "team", "[")},
        {"missing field", Fields(good.begin(), good.end() - 1)},
    };
    for (const auto& [what, fields] : cases) EXPECT_EQ(send(fields), "fail") << what;
    // Still all zeros, so no refused report was applied in part, and the opponent's record is
    // checked for the same reason.
    EXPECT_EQ(pvp(me.id), ServerPvpRecord{});
    EXPECT_EQ(pvp(enemy.id), enemyBefore);
    EXPECT_EQ(post("/gamePvp/getPvpRevengeFromServer", {{"id", me.id}}), "fail") << "no team reported yet";
    // Sent last because it does change the records. That it is accepted shows that each refusal
    // came from the one altered field.
    EXPECT_EQ(send(good), "ok");
}

}  // namespace
}  // namespace fivefold::server::test
