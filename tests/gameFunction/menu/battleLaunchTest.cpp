/*
 * Checks the record changes around a battle launch and after a win: launchBattle either refuses
 * without touching the record or spends the stamina and notes the stage, levelBonus pays for
 * certain levels, and askRating with thankForRating handles the one request for a rating.
 */
#include "gameFunction/menu/battleLaunch.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

using test::aMoment;
using test::seconds;

struct BattleLaunchTest : test::MenuTest {};

TEST_F(BattleLaunchTest, ALaunchSpendsItsStaminaOnceAndRecordsTheStage) {
    ASSERT_EQ(player.stamina, 20);
    ASSERT_EQ(launchBattle(player, 1, "m01", aMoment, gameSet), LaunchCheck::ready);
    EXPECT_EQ(player.stamina, 19);
    // Each point spent moves stamintime 179 seconds further on, so after the second launch it
    // stands at 2 x 179 = 358.
    EXPECT_EQ(player.stamintime, seconds(aMoment) + 179);
    EXPECT_EQ(player.playingStage, "m01");
    ASSERT_EQ(launchBattle(player, 1, std::nullopt, aMoment, gameSet), LaunchCheck::ready);  // A raid.
    EXPECT_EQ(player.stamintime, seconds(aMoment) + 358);
    // A raid passes no stage, and the stage noted earlier stays.
    EXPECT_EQ(player.playingStage, "m01");
    ASSERT_EQ(launchBattle(player, 18, "m02", aMoment, gameSet), LaunchCheck::ready);  // Exactly enough.
    EXPECT_EQ(player.stamina, 0);
}

// The cases also fix which refusal wins when several apply: stamina comes before the boxes, then
// cards before possessions before items. With 21 to pay from 20 points, full boxes still give
// noStamina. A team counts as empty when it has only -1 or names a card nobody owns, such as 7.
TEST_F(BattleLaunchTest, EachRefusalComesBeforeAnyStaminaIsSpent) {
    const auto fill = [](auto& list, int size) { list.resize(static_cast<std::size_t>(size)); };
    struct Case {
        int cost;
        int cards, csp, stuff;
        Team team;
        LaunchCheck check;
    };
    const Team lone{1, -1, -1, -1, -1};
    for (const auto& c :
         {Case{21, 1, 3, 2, lone, LaunchCheck::noStamina}, Case{21, 50, 20, 20, lone, LaunchCheck::noStamina},
          Case{1, 50, 20, 20, lone, LaunchCheck::cardBoxFull}, Case{1, 1, 20, 20, lone, LaunchCheck::cspBoxFull},
          Case{1, 1, 3, 20, lone, LaunchCheck::stuffBoxFull},
          Case{1, 1, 3, 2, {-1, -1, -1, -1, -1}, LaunchCheck::emptyTeam},
          Case{1, 1, 3, 2, {-1, 7, -1, -1, -1}, LaunchCheck::emptyTeam}}) {
        auto record = player;
        // Copied before the list is resized, so that the value stays valid if the resize moves the
        // entries.
        const auto card = record.myCards.front();
        fill(record.myCards, c.cards);
        std::ranges::fill(record.myCards, card);  // Every entry keeps posId 1 and so stays owned.
        fill(record.myCsp, c.csp);
        fill(record.myStuff, c.stuff);
        record.team["t1"] = c.team;
        const Player before = record;
        EXPECT_EQ(launchBattle(record, c.cost, "m01", aMoment, gameSet), c.check);
        EXPECT_EQ(record, before);
    }
}

// The new level itself must be the multiple: going from 4 to 6 passes 5 and brings nothing, and
// neither does staying at 10. A bonus adds 3 to mat3 and to the earned count in mat3Cal.
TEST(LevelBonusTest, OnlyALevelRaisedToAMultipleOfFiveBringsSoul) {
    struct Case {
        int before, after;
        bool soul;
    };
    for (const Case& c :
         {Case{9, 10, true}, Case{4, 5, true}, Case{10, 11, false}, Case{4, 6, false}, Case{10, 10, false}}) {
        Player player;
        player.lv = c.after;
        player.mat3 = 1;
        EXPECT_EQ(levelBonus(player, c.before), c.soul) << c.before << " to " << c.after;
        EXPECT_EQ(player.mat3, c.soul ? 4 : 1);
        EXPECT_EQ(player.mat3Cal.mat3, c.soul ? 3 : 0);
    }
}

// The second argument says whether this win completed the map. Asking sets commentMap01, which
// turns the next request down.
TEST(LevelBonusTest, TheRatingIsAskedOnceAfterTheWinThatCompletesTheFirstMap) {
    Player player;
    player.recordMap = "map01";  // Completed in an earlier game: no win of this one cleared it.
    player.commentMap01 = false;
    EXPECT_FALSE(askRating(player, false));
    EXPECT_TRUE(askRating(player, true));
    EXPECT_FALSE(askRating(player, true));
    EXPECT_EQ(player.commentMap01, true);
    player.mat3 = 0;
    thankForRating(player);
    EXPECT_EQ(player.mat3, 5);
    EXPECT_EQ(player.mat3Cal.mat3, 5);
}

}  // namespace
}  // namespace fivefold
