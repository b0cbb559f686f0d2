/*
 * Follows a match from the uploaded record to its start: the record is decoded, its cards become
 * fighters, a search accepts or rejects the opponent, and startPvp charges stamina and fixes both
 * teams. The catalogue decides what a card is, while the upload supplies its level, base stats and
 * plus values. OpponentSearch numbers its requests, so an answer has to be handed back with the
 * number ask() returned, and an older number is ignored. A refused start leaves the player
 * unchanged.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/pvpLobby.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

using Json = nlohmann::json;

// A card that decodes as it stands. It claims property 2 whatever its id, which lets the tests see
// whether the claim or the catalogue wins.
Json uploaded(const char* id, int lv = 1) {
    return {{"id", id},       {"bVitality", 2000}, {"bPower", 300}, {"bAgility", 200}, {"lv", lv},
            {"maxLv", 50},    {"posId", 3},        {"expValue", 0}, {"maxExp", 2078},  {"nextLvExp", 2078},
            {"hpPlus", 10},   {"powPlus", 0},      {"vitPlus", 0},  {"agiPlus", 0},    {"atkPlus", 0},
            {"avoidPlus", 0}, {"critPlus", 0},     {"hitPlus", 7},  {"racetype", 2},   {"property", 2}};
}

// Gives the record as text, the form in which an answer arrives; slots holds up to five cards or
// -1.
std::string record(Json slots, const char* account = "RIVAL1") {
    return Json{{"info", {{"id", account}, {"name", "Rival"}, {"lv", 12}, {"team", std::move(slots)}, {"score", 80}}}}
        .dump();
}

struct OpponentTest : testing::Test {
    Catalogue catalogue = test::smallCatalogue();
    GameSet gameSet;
};

TEST_F(OpponentTest, UploadedCardsFightWithTheirOwnBaseStatsAndTheCataloguesFigures) {
    const auto team = decodePvpTeam(record({uploaded("c91", 11), -1, -1, -1, -1}), catalogueCards(catalogue));
    ASSERT_TRUE(team);
    const auto fighters = setHisPvpTeam(*team, catalogue, gameSet);
    // Five fighters come back even for one card, so the index of a fighter is still its position
    // in the team.
    ASSERT_EQ(fighters.size(), 5u);
    const Fighter& f = fighters[0];
    // c91 grows by 0.05 a level in the catalogue, whatever the upload claims: level 11 is 1.5 times the base.
    EXPECT_DOUBLE_EQ(f.vit, 3000);
    EXPECT_DOUBLE_EQ(f.pow, 450);
    // 6 * 3000 + 3 * 450 = 19350 from the grown stats, and the uploaded hpPlus of 10 is added
    // after rounding up: 19360.
    EXPECT_DOUBLE_EQ(f.maxHp, std::ceil(6 * 3000 + 3 * 450) + 10);
    EXPECT_EQ(f.property, 2);
    EXPECT_EQ(f.hitCorrect, 250 + 7);
    EXPECT_FALSE(f.possession) << "no possession uploaded";
    for (std::size_t slot = 1; slot < 5; ++slot) {
        EXPECT_FALSE(fighters[slot].filled());
        EXPECT_FALSE(fighters[slot].selectable);
    }
}

TEST_F(OpponentTest, HostileRecordsFieldOnlyTheirGoodCards) {
    // Copies a good card and spoils one field, so only that field can cost it its position.
    const auto with = [](const char* key, Json value) {
        Json card = uploaded("c2");
        card[key] = std::move(value);
        return card;
    };
    const struct {
        const char* what;
        Json card;
    } hostile[] = {
        {"a card this game lacks", uploaded("c777")},
        {"the empty card", uploaded("c0")},
        {"no VIT", with("bVitality", 0)},
        {"a negative stat", with("bPower", -50)},
        {"a stat far beyond reason", with("bAgility", 1e12)},
        {"an infinite plus value", with("hpPlus", "Infinity")},
        {"a level past its cap", with("lv", 99)},
        {"a possession of no form", with("csp", "../csp4")},
        {"not a card", Json("c2")},
    };
    for (const auto& h : hostile) {
        const auto team = decodePvpTeam(record({uploaded("c1"), h.card}), catalogueCards(catalogue));
        ASSERT_TRUE(team) << h.what;
        EXPECT_FALSE(team->team[1]) << h.what;
        // Empty positions must hold finite figures too, but only a filled one needs HP.
        for (const Fighter& f : setHisPvpTeam(*team, catalogue, gameSet)) {
            for (double value : {f.hp, f.maxHp, f.damage, f.avoid, f.crit}) EXPECT_TRUE(std::isfinite(value)) << h.what;
            if (f.filled()) {
                EXPECT_GT(f.hp, 0) << h.what;
            }
        }
    }
    // The catalogue, not the upload, says what a card is.
    const auto lying = decodePvpTeam(record({uploaded("c2")}), catalogueCards(catalogue));
    // The upload claims 2 for c2; the 1 can only come from the catalogue.
    EXPECT_EQ(setHisPvpTeam(*lying, catalogue, gameSet)[0].property, 1);
}

TEST_F(OpponentTest, ARankingRowWithoutAGoodCardStaysWithoutAPicture) {
    const auto rows =
        decodeRanking(Json::array({record({-1, uploaded("c3", 9)}, "FIRST"), record({uploaded("c777")}, "SECOND"),
                                   record({uploaded("c1")}, "FIRST")})
                          .dump(),
                      catalogueCards(catalogue));
    ASSERT_EQ(rows->size(), 3u);
    // The first position is empty, so the leader is the card behind it, with its level 9.
    EXPECT_EQ(rankingLeader((*rows)[0], catalogue), (RankingLeader{"c3", 9, 0, 0}));
    EXPECT_FALSE(rankingLeader((*rows)[1], catalogue));
    // Ranks count from 1, and 0 stands for an account that is not listed.
    EXPECT_EQ(ownRank(*rows, "FIRST"), 3) << "the last row of the account";
    EXPECT_EQ(ownRank(*rows, "NOBODY"), 0);
    const struct {
        std::size_t rows;
        int pages;
    } pages[] = {{0, 0}, {1, 1}, {100, 1}, {101, 2}, {250, 3}};
    // 100 rows make a page and a started page counts: 101 rows need 2, 250 need 3.
    for (const auto& p : pages) EXPECT_EQ(rankingPages(p.rows), p.pages) << p.rows;
}

TEST_F(OpponentTest, TheOwnTeamIsNeverAnOpponentAndThreeOfThemFindNone) {
    OpponentSearch search("ME1");
    const std::string mine = record({uploaded("c1")}, "ME1");
    const std::string rival = record({uploaded("c1")});
    // true asks for the revenge opponent, false for a random one.
    int request = search.ask(true);
    EXPECT_EQ(search.answered(request, mine, catalogue), OpponentSearch::Answer::askAgain);
    EXPECT_FALSE(search.revenge()) << "the next fetch is a random opponent";
    EXPECT_EQ(search.answered(search.ask(false), mine, catalogue), OpponentSearch::Answer::askAgain);
    // The third own team in a row ends the search, so the caller is no longer told to ask again.
    EXPECT_EQ(search.answered(search.ask(false), mine, catalogue), OpponentSearch::Answer::noneFound);
    EXPECT_FALSE(search.opponent());

    // A fresh tap counts anew; a stale answer and a malformed one.
    const int older = search.ask(false);
    request = search.ask(true);
    // The later ask() made this number stale, so even a good record is ignored.
    EXPECT_EQ(search.answered(older, rival, catalogue), OpponentSearch::Answer::stale);
    EXPECT_EQ(search.answered(request, rival, catalogue), OpponentSearch::Answer::opponent);
    EXPECT_TRUE(search.revenge());
    EXPECT_EQ(search.opponent()->id, "RIVAL1");
    for (const char* malformed : {"fail", "", "{}", "[1]"}) {
        // The first round also shows that a failed answer clears the rival found before.
        EXPECT_EQ(search.answered(search.ask(false), malformed, catalogue), OpponentSearch::Answer::noneFound);
        EXPECT_FALSE(search.opponent()) << malformed;
    }
}

TEST(PvpLobbyTest, TheServersRecordReplacesTheCountsAndAMalformedOneChangesNothing) {
    Player player;
    EXPECT_FALSE(revengeOpen(player));
    ASSERT_TRUE(takePvpRecord(player, R"({"win":3,"lose":1,"score":14,"lastLose":"AB12"})"));
    EXPECT_EQ(player.pvp->score, 14);
    EXPECT_EQ(player.pvp->lose, 1);
    EXPECT_TRUE(revengeOpen(player));
    const Player before = player;
    for (const char* malformed : {"fail", "", "[]", R"({"score":-4})", R"({"lastLose":7})"}) {
        EXPECT_FALSE(takePvpRecord(player, malformed)) << malformed;
        EXPECT_EQ(player, before) << malformed;
    }
    ASSERT_TRUE(takePvpRecord(player, R"({"win":3,"lose":2,"score":9,"lastLose":"a,b &c"})"));  // Ids are text.
    EXPECT_EQ(player.pvp->lastLose, "a,b &c");
    EXPECT_TRUE(revengeOpen(player));
    ASSERT_TRUE(takePvpRecord(player, R"({"win":3,"lose":2,"score":9,"lastLose":""})"));
    // Without the id of a last winner there is nobody to take revenge on.
    EXPECT_FALSE(revengeOpen(player));
}

// Adds a player with one card, c1, at posId 1 in team t1, and a full-stamina time equal to now.
struct PvpStartTest : OpponentTest {
    PvpStartTest() {
        OwnedCard card;
        static_cast<CardRecord&>(card) = *catalogue.getCharAttr("c1", Language::english);
        card.posId = 1;
        player.myCards.push_back(card);
        // The team lists posId values, not indexes into myCards, with -1 for an empty place.
        player.team["t1"] = {1, -1, -1, -1, -1};
        player.stamintime = 1000;
    }
    OpponentSearch search{"ME1"};
    Player player;
    UnixTime now{std::chrono::seconds(1000)};
};

TEST_F(PvpStartTest, EightStaminaStartsTheMatchAndFixesItsOpponent) {
    search.answered(search.ask(true), record({uploaded("c2")}), catalogue);
    player.stamina = 20;
    const auto started = startPvp(player, search, catalogue, gameSet, now);
    const auto* match = std::get_if<PvpMatch>(&started);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->opponentId, "RIVAL1");
    EXPECT_TRUE(match->revenge);
    EXPECT_EQ(match->theirs[0].id, "c2");
    EXPECT_EQ(match->mine[0].id, "c1");
    EXPECT_EQ(player.stamina, 12);
    EXPECT_EQ(player.stamintime, 1000 + 1439) << "from full, 8 points of 180 s less one";

    // A later fetch changes nothing of the match.
    search.answered(search.ask(false), record({uploaded("c3")}, "OTHER"), catalogue);
    EXPECT_EQ(match->opponentId, "RIVAL1");
    // Exactly 8 is enough. The full time is not reset, so the second charge adds another 1439 s to
    // it.
    player.stamina = 8;
    ASSERT_TRUE(std::holds_alternative<PvpMatch>(startPvp(player, search, catalogue, gameSet, now)));
    EXPECT_EQ(player.stamina, 0);
    EXPECT_EQ(player.stamintime, 1000 + 1439 * 2);
}

TEST_F(PvpStartTest, ARefusedStartSpendsNothing) {
    const struct {
        const char* what;
        int stamina;
        std::string answer;
        bool ownCard;
        PvpRefusal refusal;
    } cases[] = {
        {"seven stamina", 7, record({uploaded("c2")}), true, PvpRefusal::noStamina},
        {"no opponent", 20, "fail", true, PvpRefusal::noOpponent},
        // Refused as it came, so that no opponent stands to be fought.
        {"an opponent without a good card", 20, record({uploaded("c777"), -1}), true, PvpRefusal::noOpponent},
        {"a battle team without a card", 20, record({uploaded("c2")}), false, PvpRefusal::noOwnCard},
    };
    for (const auto& c : cases) {
        // A new search for each case, so no opponent is left over from the one before.
        OpponentSearch fresh("ME1");
        fresh.answered(fresh.ask(false), c.answer, catalogue);
        Player before = player;
        // The stored stamina decides: stamintime equals now, so a recount would give 20, yet the
        // case with 7 is refused.
        before.stamina = c.stamina;
        if (!c.ownCard) before.team["t1"] = {-1, -1, -1, -1, -1};
        Player after = before;
        const auto started = startPvp(after, fresh, catalogue, gameSet, now);
        ASSERT_TRUE(std::holds_alternative<PvpRefusal>(started)) << c.what;
        EXPECT_EQ(std::get<PvpRefusal>(started), c.refusal) << c.what;
        EXPECT_EQ(after, before) << c.what;
    }
}

}  // namespace
}  // namespace fivefold
