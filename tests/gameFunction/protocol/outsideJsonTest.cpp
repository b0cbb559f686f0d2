/*
 * Checks the limits on depth and size that JSON from outside must meet to be decoded, and that a
 * record the game writes stays far from the depth limit.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/playerJson.h"
#include "gameFunction/protocol/outsideJson.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(OutsideJson, RefusesTextDeeperOrLargerThanTheLimitsAndNothingElse) {
    struct Case {
        std::string text;
        bool decoded;
    };
    // An enclosing object or array uses up one level, so only deepestOutsideJson - 1 fit inside
    // it. In the case whose text is one escaped backslash, that text ends before the comma, so the
    // brackets after it do count. The size includes the two quotes, hence the - 2 that just fits.
    const std::vector<Case> cases{
        {nested(deepestOutsideJson), true},
        {nested(deepestOutsideJson + 1), false},
        {nested(65'546), false},
        {"{\"a\":" + nested(deepestOutsideJson - 1) + "}", true},
        {"{\"a\":" + nested(deepestOutsideJson) + "}", false},
        // Brackets inside texts, escaped quotes among them, are no nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true},
        {"[\"\\\\\"," + nested(deepestOutsideJson) + "]", false},
        {"\"" + std::string(largestOutsideJson - 2, 'x') + "\"", true},
        {"\"" + std::string(largestOutsideJson - 1, 'x') + "\"", false},
        {"{\"a\":", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeOutsideJson(c.text).has_value(), c.decoded) << c.text.size() << " " << c.text.substr(0, 48);
    }
    // The text has 7 characters, one more than the limit given.
    EXPECT_FALSE(decodeOutsideJson("[1,2,3]", 6)) << "a smaller limit of its own";
}

TEST(OutsideJson, TheRecordsTheGameWritesLieWellWithinTheLimits) {
    auto player = initializePlayer("u1", "pw", UnixTime{}, {"Pixel", "Android"}, Language::english,
                                   test::smallCatalogue(), initGameSet());
    // Filled so that their nesting is part of the measured text too.
    player.pvp = PvpRecord{.score = 3};
    player.clearStageTime = std::vector<ClearTime>{{"m01", "00:41"}};
    const std::string text = writePlayer(player);
    std::size_t depth = 0, deepest = 0;
    for (const char c : text) {
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        if (c == ']' || c == '}') --depth;
    }
    // Doubling the measured depth means that the record may use at most half of the limit.
    EXPECT_LE(2 * deepest, deepestOutsideJson);
    EXPECT_TRUE(decodeOutsideJson(text));
}

}  // namespace
}  // namespace fivefold
