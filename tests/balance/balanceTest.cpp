/*
 * Plays the shipped game data through simulated campaigns and checks that the outcome stays within
 * the balance targets. Small hand-made runs first test the function that lists faults, and the
 * team picker is tested on a real player. After that, whole campaigns run with and without
 * strengthening, and their faults must come out empty. The content is loaded once and shared by
 * the tests, so changes to the data folder can make these tests fail without any change in code.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "balance/report.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "support/folders.h"
#include "support/shippedCatalogue.h"

namespace fivefold::balance {
namespace {

// The local static loads the data at the first call and keeps it until the program ends, so the
// returned reference stays valid across tests.
const server::Content& shippedContent() {
    static const server::Content content = server::loadContent(test::sourceFolder() / "data");
    return content;
}

// Strengthening is the one habit the tests vary. The capsule chances come from the shipped
// content, so a simulated player draws at the odds in the data.
CampaignPlan shippedPlan(bool strengthen) {
    CampaignPlan plan;
    plan.habits.strengthen = strengthen;
    plan.habits.chances = shippedContent().capsuleChances;
    return plan;
}

// Comparing this text with an empty string, instead of testing for an empty list, makes a failed
// check print the faults themselves.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(BalanceTest, TheMainStagesRunFromTheFirstToTheLastWithoutHeaders) {
    const std::vector<std::string> stages = mainStageIds(test::shippedCatalogue());
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front(), "m01");
    EXPECT_EQ(stages.back(), "m166");
    for (const std::string& stage : stages) {
        EXPECT_FALSE(test::shippedCatalogue().getMainStage(stage, Language::english)->header()) << stage;
    }
    // Stages are compared by number because text order would put "m100" before "m90".
    EXPECT_TRUE(std::is_sorted(stages.begin(), stages.end(),
                               [](const auto& a, const auto& b) { return stageNumber(a) < stageNumber(b); }));
}

// Each case gives a finished or stopped run and the number of faults expected from it. The lazy
// flag turns the judgement round: a team that never strengthens may stop without fault, as seed 4
// does, but is at fault when it gets as far as seed 5.
TEST(BalanceTest, TheTargetsNameEveryWayARunMissesThem) {
    const BalanceTargets targets;
    struct Case {
        SeedRun run;
        bool lazy;
        std::size_t faults;
    };
    // In the first case 10 tries at m90 still pass, while in the third 2 tries at m03 are already
    // one fault, so the limit depends on the stage.
    const Case cases[] = {
        {{.seed = 1, .finished = true, .reached = "m166", .stages = {{"m01", 1}, {"m90", 10}}}, false, 0},
        {{.seed = 2, .reached = "m40", .stoppedAt = "m41", .stages = {{"m41", 30}}}, false, 2},  // Stopped, 30 tries.
        {{.seed = 3, .finished = true, .reached = "m166", .stages = {{"m03", 2}}}, false, 1},    // map01 replayed.
        {{.seed = 4, .reached = "m70", .stoppedAt = "m72"}, true, 0},
        {{.seed = 5, .reached = "m72", .stoppedAt = "m73"}, true, 1},  // The lazy team won map05's first stage.
    };
    for (const Case& c : cases) EXPECT_EQ(faults(c.run, targets, c.lazy).size(), c.faults) << c.run.seed;
}

TEST(BalanceTest, TheTeamIsSetOnTheTeamPageWithEachCardOnceAndTheStrongestLeading) {
    const Catalogue& catalogue = test::shippedCatalogue();
    const GameSet gameSet = initGameSet();
    Player player = initializePlayer("balance", "", UnixTime{}, {}, Language::english, catalogue, gameSet);
    for (const char* id : {"c21", "c42", "c73", "c16", "c67", "c60", "c47"}) {
        ASSERT_TRUE(newCards(player, id, catalogue, gameSet)) << id;
    }
    // The new account's own card stands in slot 1; a later card waits in slot 4.
    player.team[teamKey(player.currentteam)] = {1, emptyPosition, emptyPosition, player.myCards.back().posId,
                                                emptyPosition};
    // The level goes up and back down, and each call starts from the team left by the one before,
    // so leftovers from an earlier choice would show up here.
    for (const int level : {20, 40, 20}) {
        pickTeam(player, level, catalogue, gameSet);
        const Team team = *battleTeam(player);
        // The set drops repeated positions, so five entries mean five different values. One of
        // them could still be the empty marker, which the next check rules out.
        std::set<int> held(team.begin(), team.end());
        EXPECT_EQ(held.size(), 5u) << "a card twice or a slot empty at level " << level;
        EXPECT_FALSE(held.contains(emptyPosition));
        for (const int posId : team) {
            const auto lead = std::find_if(player.myCards.begin(), player.myCards.end(),
                                           [&](const OwnedCard& c) { return c.posId == team[0]; });
            const auto card = std::find_if(player.myCards.begin(), player.myCards.end(),
                                           [&](const OwnedCard& c) { return c.posId == posId; });
            // The leader is compared with each member, itself included, hence greater or equal.
            // Worth is taken at each card's present level.
            EXPECT_GE(cardWorth(*lead, lead->lv, catalogue, gameSet), cardWorth(*card, card->lv, catalogue, gameSet));
        }
    }
}

/// The seed CI plays: a new account reaches the last stage within the limits.
TEST(BalanceTest, ANewAccountFinishesTheMainStagesWithinTheLimits) {
    const SeedRun run = runCampaign(1, shippedPlan(true), test::shippedCatalogue(), initGameSet());
    EXPECT_TRUE(run.finished) << "stopped at " << run.stoppedAt;
    EXPECT_EQ(joined(faults(run, BalanceTargets{}, false)), "");
}

TEST(BalanceTest, ATeamNeverStrengthenedStopsBeforeTheRoyalCity) {
    const SeedRun run = runCampaign(2, shippedPlan(false), test::shippedCatalogue(), initGameSet());
    EXPECT_FALSE(run.finished);
    // Stopping is not enough: the lazy judgement must also find that the team did not get too far.
    EXPECT_EQ(joined(faults(run, BalanceTargets{}, true)), "");
}

TEST(BalanceTest, ATeamFreshFromTheTutorialBeatsTheWeakestBossAndRival) {
    const FirstFights fights = fightFirstOpponents(shippedContent(), test::shippedCatalogue(), initGameSet(), 2);
    EXPECT_EQ(fights.boss.level, 5);
    EXPECT_FALSE(fights.rival.empty());
    // Wins are compared with the number of fights held, so a single loss to either opponent fails
    // the test.
    EXPECT_EQ(fights.bossWins, fights.fights);
    EXPECT_EQ(fights.rivalWins, fights.fights);
}

}  // namespace
}  // namespace fivefold::balance
