/*
 * Checks the player record's way to JSON text and back. writePlayer and readPlayer must be each
 * other's reverse, including for fields the program does not know, so that a read and a write lose
 * nothing. Reading has two modes: by default one field of the wrong type rejects the whole text,
 * while fieldByField gives that field its start value and keeps the rest. Absent optional fields
 * stay empty, so that playerDataCheck can later tell them from stored ones.
 */
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/playerJson.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

using nlohmann::json;

// Starts from a real new account and fills some fields that it leaves empty, so that the
// comparisons also cover an optional list, a nested record and a fraction such as 12.5.
Player startingPlayer() {
    const auto catalogue = test::smallCatalogue();
    auto player = initializePlayer("u1", "pw", UnixTime{std::chrono::seconds(1'800'000'000)}, {"Pixel", "Android"},
                                   Language::english, catalogue, initGameSet());
    player.myCards[0].csp = "csp4";
    player.myCards[0].expValue = 12.5;
    player.clearStageTime = std::vector<ClearTime>{{"m01", "00:41"}};
    player.pvp = PvpRecord{.score = 3, .lastLose = "u9"};
    return player;
}

TEST(PlayerJson, AWriteReadsBackAsTheSameRecord) {
    const auto player = startingPlayer();
    const auto text = writePlayer(player);
    EXPECT_EQ(readPlayer(text), player);

    const auto value = json::parse(text);
    // The language is stored as a number inside its own small object, not as a plain value.
    EXPECT_EQ(value["language"], json({{"set", 3}}));
    EXPECT_EQ(value["myCards"][0]["csp"], "csp4");
    EXPECT_TRUE(value["stamintime"].is_number_integer());
    EXPECT_TRUE(value["exp"].is_number_integer());  // Whole numbers are written whole.
    // Fields the reader did not know are kept aside in memory; they must not appear in the text
    // under a key of their own.
    EXPECT_FALSE(value["myCards"][0].contains("unknown"));
    // An optional number is either written with a value or left out, never written as null.
    EXPECT_FALSE(value.contains("recordMailID") && value["recordMailID"].is_null());
}

TEST(PlayerJson, FieldsItDoesNotKnowSurviveAReadAndAWrite) {
    auto value = json::parse(writePlayer(startingPlayer()));
    // Unknown fields are planted at three depths, in the player, in a card and in the pvp record,
    // because each level has to carry its own. The comparison ignores the order of keys.
    value["vipLevel"] = {{"grade", 2}, {"until", "2027"}};
    value["myCards"][0]["aura"] = json::array({1, 2});
    value["pvp"]["rank"] = 17;
    value["mycuttentteam"] = {{"t1", 5}};
    const auto again = json::parse(writePlayer(*readPlayer(value.dump())));
    EXPECT_EQ(again, value);
}

TEST(PlayerJson, EmptyListsAndEmptyRecordsReadAlike) {
    auto value = json::parse(writePlayer(startingPlayer()));
    // An empty list may arrive as {} and an empty record as [], so each has to accept the other's
    // empty form.
    value["myCsp"] = json::object();
    value["clearStage"] = json::object();
    value["team"] = json::array();
    value["pvp"] = json::array();
    value["comment"] = json::array();
    const auto player = readPlayer(value.dump());
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->myCsp.empty());
    EXPECT_TRUE(player->clearStage.empty());
    EXPECT_TRUE(player->team.empty());
    // An empty pvp array still counts as a record that is present, holding start values.
    EXPECT_EQ(player->pvp, PvpRecord{});
    EXPECT_EQ(player->commentMap01, std::nullopt);  // The repair sets it.
}

TEST(PlayerJson, MissingFieldsTakeTheirStartValuesAndTheRepairSeesWhatIsAbsent) {
    const auto player = readPlayer(R"({"id": "u1", "lv": 7, "team": {"t1": [3]}})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->lv, 7);
    EXPECT_EQ(player->mat1, 2000);
    // A team with fewer than five slots is filled up with -1.
    EXPECT_EQ(player->team.at("t1"), (Team{3, -1, -1, -1, -1}));
    // An absent field must not turn into an empty list here, because the repair resets the
    // counters only when clearStageTime is absent.
    EXPECT_EQ(player->clearStageTime, std::nullopt);
    EXPECT_EQ(player->language, std::nullopt);
    EXPECT_EQ(player->recordMailID, std::nullopt);
}

TEST(PlayerJson, TextThatIsNotARecordIsNothing) {
    // Each text but the first four is a sound object with one bad value: a number as text, a
    // fraction or 1e30 for a whole number, or a team of six slots. Without repair that is enough
    // to reject it.
    for (const char* text : {"", "{", "[1,2]", "\"player\"", R"({"lv": "7"})", R"({"lv": 7.5})",
                             R"({"myCards": [{"posId": true}]})", R"({"team": {"t1": [1,2,3,4,5,6]}})",
                             R"({"language": {"set": "eng"}})", R"({"myStuff": 4})", R"({"lv": 1e30})"}) {
        EXPECT_EQ(readPlayer(text), std::nullopt) << text;
    }
    // Nor with repair, for what is no record at all or nests deeper than any record.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1,2]"), std::string("\"player\""),
                                    R"({"id": "u1", "vip": )" + deep + "}"}) {
        EXPECT_EQ(readPlayer(text, FieldRepair::fieldByField), std::nullopt) << text.substr(0, 40);
    }
}

TEST(PlayerJson, AFieldOfTheWrongTypeTakesItsStartValueAndTheOthersStay) {
    // A default Player supplies the expected start values, so the cases hold if those defaults
    // change.
    const Player start;
    const auto startTeam = [](const Player& player) { return player.team.contains("t1"); };
    struct Case {
        const char* field;
        json value;
        std::function<bool(const Player&)> repaired;
    };
    const std::vector<Case> cases{
        {"currentteam", "t9", [&](const Player& p) { return p.currentteam == start.currentteam; }},
        {"lv", "7", [&](const Player& p) { return p.lv == start.lv; }},
        {"lv", 7.5, [&](const Player& p) { return p.lv == start.lv; }},
        {"lv", 1e30, [&](const Player& p) { return p.lv == start.lv; }},
        {"myStuff", 4, [](const Player& p) { return p.myStuff.empty(); }},
        {"language", {{"set", "eng"}}, [](const Player& p) { return p.language == std::nullopt; }},
        {"comment", 5, [](const Player& p) { return p.commentMap01 == std::nullopt; }},
        // One bad entry is left out, one bad field of an entry takes its start value.
        {"myCards", json::array({"c1", {{"id", "c91"}, {"posId", 1}, {"lv", true}}}),
         [](const Player& p) { return p.myCards.size() == 1 && p.myCards[0].posId == 1 && p.myCards[0].lv == 1; }},
        {"team",
         {{"t1", {1, 2, 3, 4, 5, 6}}, {"t2", {2, "x"}}},
         [&](const Player& p) {
             // Six slots make t1 unusable and it is dropped whole, while in t2 only the bad slot
             // becomes empty.
             return !startTeam(p) && p.team.at("t2") == Team{2, -1, -1, -1, -1};
         }},
        {"mailID",
         {3, "4", 5},
         [](const Player& p) {
             // The text "4" is left out, not converted to a number, and the entries around it keep
             // their order.
             return p.mailID == std::vector<int>{3, 5};
         }},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that exactly one field is bad at a time.
        auto value = json::parse(writePlayer(startingPlayer()));
        // A value other than the start value, so that a reader falling back to a blank record
        // would be noticed.
        value["mat2"] = 77;
        value[c.field] = c.value;
        const auto player = readPlayer(value.dump(), FieldRepair::fieldByField);
        ASSERT_TRUE(player) << c.field << " " << c.value;
        EXPECT_TRUE(c.repaired(*player)) << c.field << " " << c.value;
        EXPECT_EQ(player->id, "u1") << c.field;
        EXPECT_EQ(player->mat2, 77) << c.field;
        // If this optional list were lost along with the bad field, the next playerDataCheck would
        // start the counters over.
        EXPECT_EQ(player->clearStageTime, startingPlayer().clearStageTime) << c.field;
    }
}

TEST(PlayerJson, ANegativeBalanceReadsAsNothingLeft) {
    auto value = json::parse(writePlayer(startingPlayer()));
    // This read asks for no repair: a negative balance has the right type, so it is raised to 0
    // instead of rejecting the record.
    value["mat1"] = -50;
    value["mat2"] = 9;
    value["mat3"] = -1;
    const auto player = readPlayer(value.dump());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->mat1, 0);
    EXPECT_EQ(player->mat2, 9);
    EXPECT_EQ(player->mat3, 0);
}

TEST(PlayerJson, TextsAreEscapedAndKeptUtf8) {
    auto player = startingPlayer();
    // Covers a quote, a backslash, a line break, a control character, Chinese text and the byte
    // \xff, which can never occur in UTF-8.
    player.name = "a\"b\\c\n\x01 名字 \xff";
    const auto read = readPlayer(writePlayer(player));
    ASSERT_TRUE(read);
    // All but the last byte come back unchanged. It becomes the three bytes of U+FFFD, so a name
    // with broken UTF-8 does not read back equal to the one written.
    EXPECT_EQ(read->name, "a\"b\\c\n\x01 名字 \xef\xbf\xbd");
}

}  // namespace
}  // namespace fivefold
