/*
 * Checks the tutorial script: which steps point a finger at something, where, and which kind of
 * press moves them on. Steps without such a target only show text, so the script is also compared
 * with the shipped catalogue, where those steps need a dialogue in every language.
 */
#include <gtest/gtest.h>

#include "gameFunction/tutorial/teachSteps.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

TEST(TeachStepsTest, TheScriptPointsWhereEachStepPlays) {
    struct Case {
        int step;
        std::string_view role;
        TeachPoint point;
        TeachPress press;
    };
    for (const Case& c :
         {Case{2, "city", {259.2, 614.4}, TeachPress::ended}, Case{3, "bstage", {241, 391}, TeachPress::anyPhase},
          Case{5, "tsure", {241, 966}, TeachPress::battle}, Case{8, "", {537, 408}, TeachPress::menuPage},
          Case{21, "icon1", {245, 622}, TeachPress::beganEnded}, Case{36, "csp1", {105, 260}, TeachPress::ended},
          Case{49, "", {539, 554}, TeachPress::menuPage}, Case{51, "capsure", {345, 652}, TeachPress::ended}}) {
        // Empty for a step that only shows text, so it has to be checked before it is read.
        const auto target = teachRun(c.step);
        ASSERT_TRUE(target) << c.step;
        EXPECT_EQ(target->role, c.role) << c.step;
        EXPECT_EQ(target->point, c.point) << c.step;
        EXPECT_EQ(target->press, c.press) << c.step;
    }
    EXPECT_EQ(teachRun(27)->menuPage, 4);
    // These are text steps, and step 0 comes before the script's first; none has a target.
    for (const int text : {0, 1, 6, 7, 19, 24, 39, 48, 52, 53, 54, 55}) EXPECT_FALSE(teachRun(text)) << text;
    EXPECT_EQ(teachPlayStageSet(5), "m01");
    EXPECT_FALSE(teachPlayStageSet(4));
    // Being late belongs to single steps, not to a range: 18 is late and its neighbour 17 is not.
    EXPECT_TRUE(lateFinger(18) && lateFinger(47) && !lateFinger(17));
}

TEST(TeachStepsTest, TheFingerBoxLeavesOutItsEdges) {
    // For a finger at (200, 500) the box runs from 120 to 280 across and from 400 to 510 down: 80
    // to each side, 100 above and only 10 below. All four edges are outside.
    const TeachPoint finger{200, 500};
    for (const TeachPoint outside :
         {TeachPoint{120, 450}, TeachPoint{280, 450}, TeachPoint{200, 400}, TeachPoint{200, 510}})
        EXPECT_FALSE(inFingerBox(finger, outside)) << outside.x << ", " << outside.y;
    for (const TeachPoint inside : {TeachPoint{120.5, 450}, TeachPoint{279.5, 401}, TeachPoint{200, 509.5}})
        EXPECT_TRUE(inFingerBox(finger, inside)) << inside.x << ", " << inside.y;
}

TEST(TeachStepsTest, OnlyTheScriptsTextStepsAndTheLaunchingStepCarryTheirMarksInEveryLanguage) {
    for (const Language language : {Language::traditional, Language::simplified, Language::english}) {
        // teachEndStep itself is left out, and each step below it needs a record, or the test
        // stops there.
        for (int n = 1; n < teachEndStep; ++n) {
            const auto record = test::shippedCatalogue().getTeach("t" + std::to_string(n), language);
            ASSERT_TRUE(record) << n;
            // A step with a finger may still explain it; a text step must say something, or it shows nothing.
            if (!teachRun(n)) {
                EXPECT_FALSE(record->dialogue.empty()) << n;
            }
            // Only step 5 launches a battle, the same step that has the battle press and a stage
            // to play above.
            EXPECT_EQ(record->battle, n == 5) << n;
        }
    }
}

}  // namespace
}  // namespace fivefold
