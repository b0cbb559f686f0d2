#include <cmath>

#include <gtest/gtest.h>

#include "battleFixture.h"

namespace fivefold {
namespace {

using test::Fight;
using test::flatFighter;
using test::team;

std::vector<double> ms(const std::vector<Millis>& times) {
    std::vector<double> result;
    for (Millis t : times) result.push_back(std::round(t.count()));
    return result;
}

TEST(TimelineTest, TheOpeningLeadsToTheFirstBlowsAt4300) {
    Fight run(stageRules(1), team({flatFighter("c1", 1e6, 10)}), {flatFighter("e1", 1e6, 10, 2)});
    run.battle.start();
    run.runTo(6000ms);
    EXPECT_EQ(ms(run.times<Opened>()), std::vector<double>({500}));
    EXPECT_EQ(ms(run.times<Entered>()), std::vector<double>({2450, 3500}));
    // The card swings once a second, the enemy twice; each blow lands half a period into its swing.
    const auto swings = run.all<Swung>();
    ASSERT_GE(swings.size(), 3u);
    const auto landings = ms(run.times<Landed>());
    ASSERT_GE(landings.size(), 3u);
    EXPECT_EQ(landings[0], 4550);  // The enemy's, 250 ms into its swing at 4300.
    EXPECT_EQ(landings[1], 4800);
}

}  // namespace
}  // namespace fivefold
