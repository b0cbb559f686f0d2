/*
 * Checks the stored match record, the prizes and reward texts that follow from its score, and the
 * report sent after a match. Random outcomes are scripted as queues of draws, so each expected
 * number can be worked out by hand, and the order of the draws is part of what is tested. The
 * report tests share a fixture whose team has empty positions and a missing card; they encode the
 * team, settle a match and read the resulting form back.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameFunction/fight/battleFixture.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/protocol/form.h"
#include "gameFunction/pvp/pvpPrizes.h"
#include "gameFunction/pvp/pvpReport.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

using test::ScriptedRandom;

// Leaves the other fields at their defaults, so whole records can be compared with ==.
PvpRecord pvpOf(std::optional<int> win, std::optional<int> lose, std::optional<int> score) {
    PvpRecord record;
    record.win = win;
    record.lose = lose;
    record.score = score;
    return record;
}

TEST(PvpRecordTest, MissingFieldsAreFilledPresentOnesKeptAndTheScoreIsNeverNegative) {
    // A missing score is wins times the first draw less losses times the second. For 3 wins and 1
    // loss, draws of 2 and 5 give 3 * 2 - 1 * 5 = 1; for 1 win and 9 losses, 5 and 3 give 5 - 27 =
    // -22, which is held at 0. Rows that already have a score script no draws.
    const struct {
        const char* what;
        PvpRecord before;
        std::deque<int> draws;  // Per win, per loss.
        PvpRecord after;
    } cases[] = {
        {"nothing", {}, {}, pvpOf(0, 0, 0)},
        {"no score", pvpOf(3, 1, std::nullopt), {2, 5}, pvpOf(3, 1, 1)},
        {"no score, many losses", pvpOf(1, 9, std::nullopt), {5, 3}, pvpOf(1, 9, 0)},
        {"no wins yet", pvpOf(0, 4, 30), {}, pvpOf(0, 4, 30)},
        {"no loss count", pvpOf(5, std::nullopt, 12), {}, pvpOf(5, 0, 12)},
    };
    for (const auto& c : cases) {
        Player player;
        // The "nothing" row leaves the player without any record, which is a different start from
        // a record with empty fields.
        if (std::string_view(c.what) != "nothing") player.pvp = c.before;
        ScriptedRandom random(c.draws);
        completePvpRecord(player, GameSet{}, random);
        EXPECT_EQ(player.pvp, c.after) << c.what;
    }
}

TEST(PvpRecordTest, ThePrizeComesFromTheScoreBandAndBeforeTheFirstWinIsMat15) {
    // The upper bound belongs to its band: 50 is still in band 1 and 51 opens band 2. Negative
    // scores fall into the first band, and everything above 1500 into the ninth.
    const struct {
        int score, band;
    } bands[] = {{-5, 1},  {0, 1},   {50, 1},  {51, 2},   {150, 2},  {151, 3},
                 {500, 4}, {501, 5}, {900, 6}, {1200, 7}, {1500, 8}, {1501, 9}};
    for (const auto& b : bands) EXPECT_EQ(scoreBand(b.score), b.band) << b.score;

    // Five prizes but three draws: the prize before the first win and the one at score 40 must not
    // draw, or the queue would shift for scores 100, 2000 and 800.
    ScriptedRandom random({1, 20, 14});
    const auto prize = [&](int win, int score) { return drawPvpPrize(pvpOf(win, 0, score), random); };
    EXPECT_EQ(prize(0, 1600).item, "mat15") << "no win yet";
    const PvpPrize first = prize(2, 40);
    EXPECT_EQ(std::make_pair(first.item, first.odds), std::make_pair(std::string("mat15"), 90));
    EXPECT_EQ(prize(2, 100).item, "mat16");  // The draw of 1 picks the first.
    const PvpPrize top = prize(2, 2000);     // 20 picks the last of twenty.
    EXPECT_EQ(std::make_pair(top.item, top.odds), std::make_pair(std::string("c51"), 2));
    EXPECT_EQ(prize(2, 800).item, "csp25");  // 14 picks the last of fourteen.
}

TEST(PvpRecordTest, TheScoreRewardListFollowsTheLanguage) {
    EXPECT_EQ(pvpScoreRewardSet(1, Language::english).title, "0~50");
    EXPECT_EQ(pvpScoreRewardSet(9, Language::english).title, ">1500");
    EXPECT_EQ(pvpScoreRewardSet(1, Language::english).text, "[Scraps of Soul]");
    EXPECT_EQ(pvpScoreRewardSet(1, Language::traditional).text, "[靈魂殘渣]");
    EXPECT_EQ(pvpScoreRewardSet(1, Language::simplified).text, "[灵魂残渣]");
    EXPECT_EQ(pvpScoreRewardSet(2, Language::unchosen).text, pvpScoreRewardSet(2, Language::english).text);
    EXPECT_EQ(pvpScoreRewardSet(2, std::nullopt).text, pvpScoreRewardSet(2, Language::english).text);
}

struct PvpReportTest : testing::Test {
    PvpReportTest() {
        for (int posId : {4, 9}) {
            OwnedCard card;
            // Assigning through the base reference replaces only the CardRecord part. posId and lv
            // are set afterwards, so the copy cannot overwrite them.
            static_cast<CardRecord&>(card) = *catalogue.getCharAttr(posId == 4 ? "c3" : "c1", Language::english);
            card.posId = posId;
            card.lv = 5;
            player.myCards.push_back(card);
        }
        player.id = "ME1";
        player.lv = 7;
        // Positions 1 and 2 empty, 3 a card, 4 a card that is gone, 5 a card.
        player.team["t2"] = {-1, -1, 4, 33, 9};
        player.currentteam = 2;
        player.pvp = pvpOf(0, 0, 10);
    }

    Catalogue catalogue = test::smallCatalogue();
    GameSet gameSet;
    Player player;
    PvpMatch match{"RIVAL1", true, test::team({test::cardOf("c3")}), {}};
};

TEST_F(PvpReportTest, TheUploadedTeamLeadsWithItsLowestCard) {
    const PvpTeam team = uploadTeam(player, 2, "Hóng");
    // The first two slots are empty, so the head is slot 2, which holds posId 4 and therefore c3.
    EXPECT_EQ(team.head(), "c3");
    EXPECT_FALSE(team.team[0]);
    EXPECT_FALSE(team.team[3]);
    EXPECT_EQ(team.team[4]->id, "c1");
    EXPECT_EQ(team.team[2]->lv, 5);
    EXPECT_EQ(team.score, 10);
    // It travels as the whole owned entries; the card that is gone is null, neither a card nor -1.
    const auto sent = nlohmann::json::parse(encodePvpTeam(team))["info"]["team"];
    EXPECT_EQ(sent[0], -1);
    EXPECT_TRUE(sent[3].is_null());
    EXPECT_EQ(sent[2]["hp"], player.myCards[*findCards(player, 4)].hp);
    EXPECT_EQ(sent[2]["lv"], 5);
    // After the round trip the null reads back as an empty slot, and c1 keeps slot 4 instead of
    // moving up.
    const auto read = decodePvpTeam(encodePvpTeam(team));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->head(), "c3");
    EXPECT_EQ(read->team[4]->id, "c1");
    EXPECT_FALSE(read->team[3]);
}

TEST_F(PvpReportTest, TheReportCarriesTheSettledMatchAndTheOpponentFixedAtTheStart) {
    // In the report "0" stands for a win in result and for a revenge match in rev. A draw outside
    // the opponent's range lands on the nearer end: after a win 1 becomes 3 and 9 becomes 5, after
    // a loss 1 becomes 2, while 4 stays 4.
    const struct {
        bool won, revenge;
        int draw;  // The opponent's change of score, held to its range.
        const char *result, *rev, *enemyScore;
    } cases[] = {{true, false, 1, "0", "1", "3"},
                 {true, true, 9, "0", "0", "5"},
                 {false, true, 1, "1", "0", "2"},
                 {false, false, 4, "1", "1", "4"}};
    for (const auto& c : cases) {
        // Settling changes the player's record, so each case has to start again from 10 points and
        // no matches.
        player.pvp = pvpOf(0, 0, 10);
        match.revenge = c.revenge;
        // The settlement's draws (for a win mat1 won, mat2 not, no prize without a clean win; the score), then the
        // report's.
        ScriptedRandom random(c.won ? std::deque<int>{100, 1000, 100, 4, c.draw} : std::deque<int>{3, c.draw});
        const auto settled = settleAndReport(player, match.mine, BattleResult{c.won, false, false, 10, 0}, {}, match,
                                             "ME1", "Hóng", catalogue, gameSet, random);
        const auto form = Form::parse(settled.report);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->get("id"), "ME1");
        EXPECT_EQ(form->get("win"), c.won ? "1" : "0");
        EXPECT_EQ(form->get("lose"), c.won ? "0" : "1");
        EXPECT_EQ(form->get("score"), c.won ? "14" : "7");
        EXPECT_EQ(form->get("enemyId"), "RIVAL1");
        EXPECT_EQ(form->get("result"), c.result);
        EXPECT_EQ(form->get("rev"), c.rev);
        EXPECT_EQ(form->get("enemyScore"), c.enemyScore);
        const auto team = decodePvpTeam(*form->get("team"));
        ASSERT_TRUE(team);
        EXPECT_EQ(team->score, c.won ? 14 : 7) << "the team carries the new score";
        EXPECT_EQ(team->head(), "c3");
        // Lookups by name say nothing about order, so the raw text is checked for id and win
        // standing first.
        EXPECT_TRUE(settled.report.starts_with("id=ME1&win="));
        EXPECT_TRUE(settled.report.find("&team=") != std::string::npos);
    }
}

}  // namespace
}  // namespace fivefold
