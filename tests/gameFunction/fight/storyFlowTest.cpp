/*
 * Steps a StoryFlow through a stage's story and checks what each call tells the screen to do next.
 * The usual path is begin, then a touch per line, startBattle, afterWin, the remaining lines and
 * leave. An "e10" line hands over to the battle and an "e11" line ends the story; neither is shown
 * itself.
 */
#include <gtest/gtest.h>

#include "gameFunction/fight/storyFlow.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

using Next = StoryFlow::Next;

// Only the dialogue, always "text", and the effect are filled in, since these tests steer the flow
// by the effect alone.
std::vector<StoryLine> lines(std::initializer_list<const char*> effects) {
    std::vector<StoryLine> result;
    for (const char* effect : effects) result.push_back({"", "", "", "text", effect, "", "", ""});
    return result;
}

TEST(StoryFlowTest, WithoutAStoryTheBattleStartsAndAWinLeaves) {
    StoryFlow flow({});
    EXPECT_EQ(flow.begin(), Next::startBattle);
    EXPECT_EQ(flow.afterWin(), Next::leave);
}

TEST(StoryFlowTest, ATapCompletesTheLineAndTheNextTapTakesTheNext) {
    StoryFlow flow(lines({"", "", "e10", "", "e11"}));
    ASSERT_EQ(flow.begin(), Next::showLine);
    EXPECT_EQ(flow.touchEnded(false), Next::completeLine);
    EXPECT_EQ(flow.touchEnded(false), Next::showLine);
    EXPECT_EQ(flow.line(), 1);
    flow.typed();
    EXPECT_EQ(flow.touchEnded(false), Next::startBattle);  // The "e10" line.
    EXPECT_FALSE(flow.storyEnd());
    EXPECT_EQ(flow.afterWin(), Next::showLine);
    EXPECT_EQ(flow.line(), 3);
    flow.typed();
    EXPECT_EQ(flow.touchEnded(true), Next::leave);  // "e11" after the battle.
    EXPECT_TRUE(flow.storyEnd());
}

TEST(StoryFlowTest, ALineWithoutTextTakesOneTap) {
    std::vector<StoryLine> story = lines({"", ""});
    // With nothing to type there is nothing to complete, so one tap moves on even though typed()
    // was never called.
    story[0].dialogue.clear();
    StoryFlow flow(story);
    flow.begin();
    flow.touchBegan();
    EXPECT_EQ(flow.touchEnded(false), Next::showLine);
    EXPECT_EQ(flow.line(), 1);
}

// The first story runs out after two taps, the second meets "e11" on the first; hence the
// conditional second tap. Either way the story is over before the fight, and a win goes straight
// to leave.
TEST(StoryFlowTest, AStoryThatRunsOutBeforeTheBattleLeavesNothingForAfterIt) {
    for (const auto& story : {lines({"", ""}), lines({"", "e11", ""})}) {
        StoryFlow flow(story);
        flow.begin();
        flow.typed();
        Next next = flow.touchEnded(false);
        if (next == Next::showLine) {
            flow.typed();
            next = flow.touchEnded(false);
        }
        EXPECT_EQ(next, Next::startBattle);
        EXPECT_TRUE(flow.storyEnd());
        EXPECT_EQ(flow.afterWin(), Next::leave);
    }
}

TEST(StoryFlowTest, ASkipResumesAfterTheLastBattleLineAfterAWin) {
    StoryFlow flow(lines({"", "", "e10", "", "", "e11"}));
    flow.begin();
    EXPECT_EQ(flow.skip(false), Next::startBattle);
    EXPECT_EQ(flow.afterWin(), Next::showLine);
    EXPECT_EQ(flow.line(), 3);
    EXPECT_EQ(flow.skip(true), Next::leave);  // Skipped again after the battle: straight to the menu.
}

// Without an "e10" there is no place to resume from, so the win shows nothing of the skipped
// lines.
TEST(StoryFlowTest, ASkippedStoryWithoutABattleLineLeavesAfterAWin) {
    StoryFlow flow(lines({"", ""}));
    flow.begin();
    EXPECT_EQ(flow.skip(false), Next::startBattle);
    EXPECT_EQ(flow.afterWin(), Next::leave);
}

TEST(StoryFlowTest, TheShippedStoryIsToldInChineseOnly) {
    EXPECT_FALSE(StoryFlow::storyOf("m01", test::shippedCatalogue(), Language::traditional).empty());
    EXPECT_FALSE(StoryFlow::storyOf("m01", test::shippedCatalogue(), Language::simplified).empty());
    EXPECT_TRUE(StoryFlow::storyOf("m01", test::shippedCatalogue(), Language::english).empty());
}

}  // namespace
}  // namespace fivefold
