#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameFunction/protocol/pvpTeam.h"

namespace fivefold {
namespace {

using Json = nlohmann::json;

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
    EXPECT_EQ(*fromObject, *fromArray);
    EXPECT_EQ(decodePvpTeam(encodePvpTeam(*fromArray)), fromArray);
    EXPECT_EQ(Json::parse(encodePvpTeam(*fromArray))["info"]["head"], "c3");
}

TEST(PvpTeamTest, RefusesTeamsOutOfRange) {
    struct Case {
        const char* what;
        Json record;
    };
    const auto withCard = [](const char* key, Json value) {
        Json card = ownedCard("c3", 1);
        card[key] = std::move(value);
        return teamRecord({card});
    };
    const auto withInfo = [](const char* key, Json value) {
        Json record = teamRecord({ownedCard("c3", 1)});
        record["info"][key] = std::move(value);
        return record;
    };
    const Case cases[] = {
        {"no info", Json{{"team", Json::array()}}},
        {"six positions", teamRecord(Json::array({-1, -1, -1, -1, -1, -1}))},
        {"position 6", teamRecord({{"6", ownedCard("c3", 1)}})},
        {"level above its cap", withCard("lv", 21)},
        {"fractional level", withCard("lv", 2.5)},
        {"negative plus value", withCard("hpPlus", -1)},
        {"card id of no card", withCard("id", "c0")},
        {"card id with a path", withCard("id", "../c1")},
        {"possession of no form", withCard("csp", 5)},
        {"stat as text", withCard("bPower", "370")},
        {"name of 33 characters", withInfo("name", std::string(33, 'x'))},
        {"account id with a comma", withInfo("id", "AB,CD")},
        {"negative score", withInfo("score", -3)},
        {"player level 0", withInfo("lv", 0)},
    };
    for (const Case& bad : cases) EXPECT_FALSE(decodePvpTeam(bad.record.dump())) << bad.what;
    EXPECT_FALSE(decodePvpTeam("{\"info\":")) << "not JSON";
    EXPECT_FALSE(decodePvpTeam("{\"info\":{\"name\":\"\xff\"}}")) << "not UTF-8";
}

TEST(PvpTeamTest, DecodesTheRecordAndTheRanking) {
    EXPECT_EQ(decodePvpRecord(R"({"win":3,"lose":1,"score":14,"lastLose":"AB12"})"),
              (ServerPvpRecord{3, 1, 14, "AB12"}));
    EXPECT_EQ(decodePvpRecord("{}"), ServerPvpRecord{}) << "missing counts are filled later";
    EXPECT_FALSE(decodePvpRecord("fail"));
    EXPECT_FALSE(decodePvpRecord(R"({"score":-1})"));

    const std::string row = teamRecord({ownedCard("c3", 1)}).dump();
    const auto ranking = decodeRanking(encodeRanking({row, row}));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->size(), 2u);
    EXPECT_EQ(decodeRanking("[]")->size(), 0u);
    EXPECT_FALSE(decodeRanking(encodeRanking({row, "{}"})));
}

}  // namespace
}  // namespace fivefold
