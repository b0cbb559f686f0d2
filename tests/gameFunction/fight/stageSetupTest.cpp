/*
 * Follows a player's record through a stage battle: team and enemies are built from the catalogue,
 * the launch spends stamina, and a win pays rewards and moves the progress fields on. Every test
 * starts from one fixture, a player whose team t1 holds a single c1. A refused launch and a lost
 * battle are checked by comparing the whole record with a copy taken before the call, so a change
 * to a field the test never names fails too.
 */
#include <gtest/gtest.h>

#include "battleCatalogue.h"
#include "gameFunction/fight/stageResults.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/menu/battleLaunch.h"
#include "gameFunction/player/newEntries.h"
#include "support/scriptedRandom.h"

namespace fivefold {
namespace {

// The constructor body runs after the members below are initialized, so newCards can already read
// catalogue and gameSet. Team t1 names position 1 before any card exists, which works because the
// first card added receives posId 1; -1 marks an empty slot.
struct StageSetupTest : testing::Test {
    StageSetupTest() {
        player.language = Language::english;
        player.team["t1"] = {1, -1, -1, -1, -1};
        newCards(player, "c1", catalogue, gameSet);
    }

    Catalogue catalogue = test::battleCatalogue();
    GameSet gameSet;
    Player player;
};

TEST_F(StageSetupTest, ATeamOfOneCardAndFourEmptySlots) {
    const auto team = setMyFightingTeam(player, 1, catalogue, gameSet);
    ASSERT_EQ(team.size(), 5u);
    EXPECT_EQ(team[0].id, "c1");
    // A level-1 figure: the 30816 that the shipped c1 reaches at level 36 is 2.4 times this.
    EXPECT_EQ(team[0].hp, 12840);
    EXPECT_EQ(team[0].speed, 1.25);
    ASSERT_TRUE(team[0].skill);
    EXPECT_EQ(team[0].skill->cost, 2200);
    EXPECT_EQ(team[0].cooldownSeconds, 25);
    ASSERT_TRUE(team[0].passive);
    EXPECT_EQ(team[0].passive->trigger, Trigger::entrance);
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(team[static_cast<std::size_t>(i)].filled());
        EXPECT_FALSE(team[static_cast<std::size_t>(i)].selectable);
    }
}

// An unknown position leaves its slot empty and does not shift the others: c1 stays at index 1, so
// slot numbers still match the team the player arranged.
TEST_F(StageSetupTest, APositionNamingNoOwnedCardIsAnEmptySlot) {
    player.team["t1"] = {7, 1, -1, -1, -1};
    const auto team = setMyFightingTeam(player, 1, catalogue, gameSet);
    EXPECT_FALSE(team[0].filled());
    EXPECT_EQ(team[1].id, "c1");
}

// The factors do not simply rise with the stage number: m39 uses the same pair as m05. For m08,
// 10000 HP becomes 11600 and 500 damage becomes 550. The products are compared with a tolerance
// because factors such as 1.16 have no exact binary form.
TEST_F(StageSetupTest, EnemiesGrowByTheStagesBand) {
    const struct {
        const char* stage;
        double hp, damage;
    } cases[] = {{"m08", 1.16, 1.1}, {"m39", 1.12, 1.06}, {"m05", 1.12, 1.06}};
    for (const auto& c : cases) {
        const auto enemies = enemyTeamStageSet(c.stage, catalogue, Language::english);
        ASSERT_EQ(enemies.size(), 2u) << c.stage;
        EXPECT_NEAR(enemies[0].maxHp, 10000 * c.hp, 1e-6) << c.stage;
        EXPECT_NEAR(enemies[0].damage, 500 * c.damage, 1e-6) << c.stage;
        EXPECT_EQ(enemies[0].crit, 500);  // Whole percent, kept in hundredths.
        EXPECT_EQ(enemies[0].id, "c68");
    }
    // A stage the catalogue does not know gives an empty list, not an error.
    EXPECT_TRUE(enemyTeamStageSet("m77", catalogue, Language::english).empty());
}

TEST_F(StageSetupTest, AStageThatPlacesNoEnemyIsRefusedBeforeAnythingIsSpent) {
    // Full stamina and roomy boxes rule out the other refusals, so the missing enemy is the only
    // reason left to turn the launch down.
    player.stamina = player.maxstamina = 20;
    player.cardBox = player.cspBox = player.stuffBox = 100;
    const Player before = player;
    EXPECT_EQ(launchStage(player, catalogue, "s01", 1, UnixTime{}, gameSet), LaunchCheck::noEnemy);  // Settings only.
    EXPECT_EQ(player, before);
    EXPECT_EQ(launchStage(player, catalogue, "m05", 1, UnixTime{}, gameSet), LaunchCheck::ready);
    EXPECT_EQ(player.stamina, 19);
    EXPECT_EQ(player.playingStage, "m05");
}

struct ProgressTest : StageSetupTest {};

// After the win recordMap holds the map just completed and lastPlayMap the one it opens; the
// return value is true here and false for a win that completes no map.
TEST_F(ProgressTest, TheFirstMapsLastStageOpensTheNextMap) {
    player.recordStage = "m06";
    EXPECT_TRUE(battleEnd(player, "m06", "01:00", catalogue));
    EXPECT_EQ(player.recordMap, "map01");
    EXPECT_EQ(player.lastPlayMap, "map02");
    EXPECT_EQ(player.recordStage, "m07");
    EXPECT_EQ(player.clearStage, std::vector<std::string>{"m06"});
}

TEST_F(ProgressTest, ASectionsLastStagePassesOverTheNextHeader) {
    player.recordStage = "m12";
    player.recordMap = "map01";
    EXPECT_FALSE(battleEnd(player, "m12", "01:00", catalogue));
    EXPECT_EQ(player.recordStage, "m13");
    EXPECT_EQ(player.recordMap, "map01");
}

// Winning m20 completes map02 and opens map04, so the successor comes from the catalogue's links
// between maps and cannot be found by adding one to the map number.
TEST_F(ProgressTest, TheNextMapIsTheOneThatNamesThisOneFirst) {
    player.recordStage = "m20";
    player.recordMap = "map01";
    battleEnd(player, "m20", "01:00", catalogue);
    EXPECT_EQ(player.recordMap, "map02");
    EXPECT_EQ(player.lastPlayMap, "map04");
}

TEST_F(ProgressTest, ReplaysAndBranches) {
    player.recordStage = "m09";
    battleEnd(player, "m05", "01:00", catalogue);  // An older stage: nothing recorded.
    EXPECT_TRUE(player.clearStage.empty());
    EXPECT_EQ(player.recordStage, "m09");
    // Branches won in any order are each recorded once, in rising stage number.
    for (const char* branch : {"s02", "s01", "s04", "s01", "s03", "s04"}) battleEnd(player, branch, "01:00", catalogue);
    EXPECT_EQ(player.clearBranchStage, (std::vector<std::string>{"s01", "s02", "s03", "s04"}));
}

// With s02 already cleared, s01 must still count as a first clear. That holds only if the list is
// searched for the stage itself, not compared with the highest branch won. The second settlement
// finds s01 in the list and pays no further mat3.
TEST_F(ProgressTest, ABranchWonOutOfOrderPaysItsFirstClearOnce) {
    player.teaching = false;
    player.clearBranchStage = {"s02"};
    const auto team = setMyFightingTeam(player, 1, catalogue, gameSet);
    const BattleResult result{true, false, false, 30, 50000};
    test::ScriptedRandom random({}, 0);
    const int mat3 = player.mat3;
    const auto first = settleStage(player, team, result, "s01", catalogue, gameSet, random, UnixTime{});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->firstClear);
    EXPECT_EQ(player.mat3, mat3 + 1);
    EXPECT_EQ(player.clearBranchStage, (std::vector<std::string>{"s01", "s02"}));
    const auto again = settleStage(player, team, result, "s01", catalogue, gameSet, random, UnixTime{});
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->firstClear);
    EXPECT_EQ(player.mat3, mat3 + 1);
}

TEST_F(ProgressTest, AWinIsSettledOnceAndALossNotAtAll) {
    player.teaching = false;
    // The stage fought must be the recorded one; an older stage would be a replay and enter
    // nothing in clearStage.
    player.recordStage = "m05";
    auto team = setMyFightingTeam(player, 1, catalogue, gameSet);
    team[0].totalDamage = 100;
    team[0].showTicks = 10;
    BattleResult result{true, false, true, 75, 80000};
    // Experience 500 (250 to 750), the stage drop (chance, amount), the map drop (chance, amount).
    test::ScriptedRandom random({500, 0, 75, 0, 10});
    const int mat1 = player.mat1, mat2 = player.mat2, mat3 = player.mat3;
    const auto rewards = settleStage(player, team, result, "m05", catalogue, gameSet, random, UnixTime{});
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->grade, 1.7);
    EXPECT_EQ(rewards->stageExp, 500);
    EXPECT_EQ(rewards->mvp, 0);
    ASSERT_EQ(rewards->cards.size(), 1u);
    EXPECT_EQ(rewards->cards[0].gain, 500 * 4 * 2);
    EXPECT_EQ(player.myCards[0].lv, 2);
    // The scripted drop of 75 times the grade of 1.7 is 127.5, paid as 128. The map drop of 10
    // below is paid as drawn, without the grade.
    EXPECT_EQ(player.mat1, mat1 + 128);
    EXPECT_EQ(player.mat2, mat2 + 10 + 1);  // The map drop and the bonus for no losses.
    EXPECT_EQ(player.mat3, mat3 + 1);       // The first clear.
    EXPECT_EQ(rewards->playTime, "01:15");
    EXPECT_EQ(player.clearStage, std::vector<std::string>{"m05"});
    EXPECT_TRUE(player.teachBattleWin);

    // A default BattleResult is not a win, so settling returns nothing and leaves the record
    // exactly as the win left it.
    const Player before = player;
    EXPECT_FALSE(settleStage(player, team, BattleResult{}, "m05", catalogue, gameSet, random, UnixTime{}));
    EXPECT_EQ(player, before);
}

}  // namespace
}  // namespace fivefold
