/*
 * Checks how teams, match records and ranking lists from the server are decoded, and how much of a
 * damaged one survives. The helpers build a valid card and a valid team record, and the tests then
 * spoil parts of them. A bad field of the record refuses the team, a bad card empties just its own
 * position, and a bad row in a ranking keeps its place with whatever could be read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {
namespace {

using Json = nlohmann::json;

// A card that passes the checks as it stands: lv 12 lies under maxLv 20, and the three base stats
// are positive.
Json ownedCard(const char* id, int posId) {
    return {{"id", id},        {"no", 3},           {"name", ""},     {"bVitality", 2100}, {"bPower", 370},
            {"bAgility", 120}, {"lv", 12},          {"maxLv", 20},    {"posId", posId},    {"expValue", 10.0},
            {"maxExp", 3000},  {"nextLvExp", 2990}, {"hpPlus", 5},    {"powPlus", 0},      {"vitPlus", 0},
            {"agiPlus", 0},    {"atkPlus", 0},      {"avoidPlus", 0}, {"critPlus", 0},     {"hitPlus", 0},
            {"csp", "csp5"},   {"racetype", 0}};
}

Json teamRecord(Json slots) {
    return {{"info",
             {{"id", "AB12CD34EF56"}, {"name", "紅龍"}, {"lv", 9}, {"head", "c3"}, {"team", slots}, {"score", 120}}}};
}

TEST(PvpTeamTest, DecodesTheTeamInBothShapesAndEncodesWhatItRead) {
    // -1 marks an empty position. The index in the array and posId are separate: c7 stands at
    // index 4 with posId 1, and head() still names c3.
    const auto fromArray = decodePvpTeam(teamRecord({-1, -1, ownedCard("c3", 4), -1, ownedCard("c7", 1)}).dump());
    ASSERT_TRUE(fromArray);
    EXPECT_EQ(fromArray->head(), "c3");
    EXPECT_FALSE(fromArray->team[0]);
    EXPECT_EQ(fromArray->team[2]->lv, 12);
    EXPECT_EQ(fromArray->team[2]->csp, "csp5");
    EXPECT_EQ(fromArray->team[4]->posId, 1);

    // Positions whose card is gone are left out, which turns the list into an object.
    const auto fromObject = decodePvpTeam(teamRecord({{"3", ownedCard("c3", 4)}, {"5", ownedCard("c7", 1)}}).dump());
    ASSERT_TRUE(fromObject);
    // The object's keys count from 1, so key 3 is index 2 and both shapes give equal teams.
    EXPECT_EQ(*fromObject, *fromArray);
    EXPECT_EQ(decodePvpTeam(encodePvpTeam(*fromArray)), fromArray);
    EXPECT_EQ(Json::parse(encodePvpTeam(*fromArray))["info"]["head"], "c3");
}

TEST(PvpTeamTest, RefusesTeamsOfNoKnownShape) {
    struct Case {
        const char* what;
        Json record;
    };
    // Replaces one field of an otherwise valid info, so that the refusal comes from that field.
    const auto withInfo = [](const char* key, Json value) {
        Json record = teamRecord({ownedCard("c3", 1)});
        record["info"][key] = std::move(value);
        return record;
    };
    const Case cases[] = {
        {"no info", Json{{"team", Json::array()}}},
        {"six positions", teamRecord(Json::array({-1, -1, -1, -1, -1, -1}))},
        {"position 6", teamRecord({{"6", ownedCard("c3", 1)}})},
        {"account id with a comma", withInfo("id", "AB,CD")},
        {"name of no text", withInfo("name", 5)},
        {"negative score", withInfo("score", -3)},
        {"player level 0", withInfo("lv", 0)},
    };
    for (const Case& bad : cases) EXPECT_FALSE(decodePvpTeam(bad.record.dump())) << bad.what;
    EXPECT_FALSE(decodePvpTeam("{\"info\":")) << "not JSON";
    EXPECT_FALSE(decodePvpTeam("{\"info\":{\"name\":\"\xff\"}}")) << "not UTF-8";
}

TEST(PvpTeamTest, EmptiesThePositionOfABadCardAndCutsALongName) {
    struct Case {
        const char* what;
        const char* key;
        Json value;
    };
    // Each value replaces one field of a valid card; 21, for example, is one above the maxLv of
    // 20.
    const Case cases[] = {
        {"level above its cap", "lv", 21},
        {"level 0", "lv", 0},
        {"fractional level", "lv", 2.5},
        {"negative plus value", "hpPlus", -1},
        {"no VIT at all", "bVitality", 0},
        {"stat beyond reason", "bPower", 1e300},
        {"stat as text", "bPower", "370"},
        {"card id of no card", "id", "c0"},
        {"card id with a path", "id", "../c1"},
        {"possession of no form", "csp", 5},
        {"missing experience", "expValue", nullptr},
    };
    for (const Case& bad : cases) {
        Json card = ownedCard("c3", 1);
        card[bad.key] = bad.value;
        // The good c7 in front shows that the loss stays with the bad card's own position.
        const auto team = decodePvpTeam(teamRecord({ownedCard("c7", 2), card}).dump());
        ASSERT_TRUE(team) << bad.what;
        EXPECT_TRUE(team->team[0]) << bad.what;
        EXPECT_FALSE(team->team[1]) << bad.what;
    }
    // The optional second argument decides which ids exist; c7 is well formed, yet its position is
    // emptied.
    const auto known = [](std::string_view id) { return id == "c3"; };
    const auto onlyKnown = decodePvpTeam(teamRecord({ownedCard("c7", 2), ownedCard("c3", 1)}).dump(), known);
    EXPECT_FALSE(onlyKnown->team[0]) << "a card the catalogue lacks";
    EXPECT_EQ(onlyKnown->head(), "c3");

    Json longName = teamRecord({ownedCard("c3", 1)});
    longName["info"]["name"] = std::string(33, 'x');
    EXPECT_EQ(decodePvpTeam(longName.dump())->name, std::string(32, 'x'));
}

TEST(PvpTeamTest, DecodesTheRecordAndTheRanking) {
    EXPECT_EQ(decodePvpRecord(R"({"win":3,"lose":1,"score":14,"lastLose":"AB12"})"),
              (ServerPvpRecord{3, 1, 14, "AB12"}));
    EXPECT_EQ(decodePvpRecord("{}"), ServerPvpRecord{}) << "missing counts are filled later";
    EXPECT_FALSE(decodePvpRecord("fail"));
    EXPECT_FALSE(decodePvpRecord(R"({"score":-1})"));

    const std::string row = teamRecord({ownedCard("c3", 1)}).dump();
    // Each row travels as JSON text inside the list, so it is encoded twice and can fail on its
    // own.
    const auto ranking = decodeRanking(encodeRanking({row, row}));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->size(), 2u);
    EXPECT_EQ(decodeRanking("[]")->size(), 0u);
    EXPECT_FALSE(decodeRanking("{}"));
}

// lastLose is not held to the form of an account id, so spaces, & and an empty text pass
// unchanged.
TEST(PvpTeamTest, TheLastWinnerIsAnyText) {
    for (const std::string id : {"u 7&x", "AB12", "", "名字"}) {
        const auto record = decodePvpRecord(Json{{"score", 3}, {"lastLose", id}}.dump());
        ASSERT_TRUE(record) << id;
        EXPECT_EQ(record->lastLose, id);
        EXPECT_EQ(record->score, 3);
    }
}

TEST(PvpTeamTest, EveryRankingRowKeepsItsPlaceAndShowsWhatCanBeRead) {
    Json whole = teamRecord({ownedCard("c3", 1)});
    whole["info"]["name"] = "Whole";
    Json badCard = teamRecord({ownedCard("c3", 1)});
    badCard["info"]["id"] = "not an id!";  // The record as a whole is refused.
    badCard["info"]["name"] = "Salvaged";
    badCard["info"]["score"] = 77;
    Json badUtf8 = teamRecord({ownedCard("c3", 1)});
    badUtf8["info"]["name"] = "NAME";
    // The broken byte goes in only after encoding, because dump() throws on a string that is not
    // UTF-8.
    std::string text = encodeRanking({whole.dump(), "{}", "not json", badCard.dump(), badUtf8.dump()});
    // The literal is split because \xffE would be read as one longer hex escape.
    text.replace(text.find("NAME"), 4,
                 "N\xff"
                 "E");  // A byte that belongs to no character.
    const auto rows = decodeRanking(text);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5u);
    EXPECT_EQ((*rows)[0].name, "Whole");
    EXPECT_EQ((*rows)[0].head(), "c3");
    EXPECT_EQ((*rows)[1], PvpTeam{});
    EXPECT_EQ((*rows)[2], PvpTeam{});
    EXPECT_EQ((*rows)[3].name, "Salvaged");
    EXPECT_EQ((*rows)[3].score, 77);
    // The refused id is left blank while the name, score and card beside it are kept.
    EXPECT_EQ((*rows)[3].id, "");
    EXPECT_EQ((*rows)[3].head(), "c3");
    EXPECT_EQ((*rows)[4].name, "N\uFFFDE");
    EXPECT_EQ((*rows)[4].head(), "c3");
}

}  // namespace
}  // namespace fivefold
