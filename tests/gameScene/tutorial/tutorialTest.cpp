/*
 * Plays the tutorial over the menu the way a player does, by tapping where its finger points, and
 * compares the step in the record with what the taps should have caused. The two long runs go
 * through the steps in each language, one over blank pages up to the team page and one over the
 * real pages to the end. The other tests mostly jump to a step by writing its number into the
 * record and calling teachSet(). Buttons are found by role in a shared table, so a test can put
 * its own button there and listen.
 */
#include <gtest/gtest.h>

#include "tutorialFixture.h"

namespace fivefold {
namespace {

struct TutorialTest : testing::Test, test::TutorialFixture {};

/// A stand-in for a page's button that writes down the phases it hears.
struct PhaseLog {
    std::shared_ptr<Group> button = std::make_shared<Group>();
    std::string heard;
    // The handler keeps a pointer to this log, so the log must not be copied or moved and has to
    // outlive its button's time on the stage.
    PhaseLog() {
        button->onTouch = [this](const TouchEvent& event) {
            // A phase other than began or ended is written as "?", which makes the comparison with
            // the expected letters fail.
            heard += event.phase == TouchPhase::began ? "b" : event.phase == TouchPhase::ended ? "e" : "?";
            // The tutorial makes its own touch for the button, at the origin, instead of passing
            // on the player's tap.
            EXPECT_TRUE(event.synthetic);
            EXPECT_EQ(event.point, Point{});
            return true;
        };
    }
};

TEST_F(TutorialTest, ANewAccountPlaysFromStepOneToTheTeamPageTouchingOnlyTheFinger) {
    for (const Language language : {Language::traditional, Language::simplified, Language::english}) {
        SCOPED_TRACE(static_cast<int>(language));
        calls.chosenLanguage = language;
        player->language = language;
        // These two calls take the tutorial back to its start, so the next menu restarts the
        // record. Without them the second language would go on from the step where the first one
        // stopped.
        tutorial.frontPageCreated();
        tutorial.makeLayer();
        const int restartsBefore = restarts;
        enterMenu();
        EXPECT_EQ(restarts, restartsBefore + 1);
        EXPECT_EQ(step(), 1);
        EXPECT_EQ(tutorial.finger()->alpha, 0);
        EXPECT_EQ(tutorial.layer()->alpha, 1);
        EXPECT_EQ(tutorial.guideText()->text(), context.catalogue.getTeach("t1", language)->dialogue);
        launches.clear();
        // playTo() stops once the step has passed its argument, so playing to 5 leaves the record
        // at 6.
        ASSERT_TRUE(playTo(5)) << step();
        EXPECT_EQ(launches, std::vector<std::string>{"m01"});
        EXPECT_EQ(player->playingStage, "m01");
        EXPECT_EQ(page, page::menuToFight);
        EXPECT_EQ(step(), 6);
        returnFromBattle(true);
        EXPECT_EQ(tutorial.catcher()->alpha, 1);
        ASSERT_TRUE(playTo(8)) << step();
        EXPECT_EQ(menu->page(), 2);
        EXPECT_EQ(step(), 9);
        EXPECT_TRUE(player->teaching);
    }
}

TEST_F(TutorialTest, ANewAccountPlaysToTheEndOverTheMenusOwnPagesInEveryLanguage) {
    // The fixture has already made a bare record by now. The flag must be set before newRecord()
    // below, which then makes a full new account, and before the menu asks for its pages.
    realPages = true;
    for (const Language language : {Language::traditional, Language::simplified, Language::english}) {
        SCOPED_TRACE(static_cast<int>(language));
        calls.chosenLanguage = language;
        newRecord();
        tutorial.frontPageCreated();
        tutorial.makeLayer();
        enterMenu();
        ASSERT_TRUE(playTo(5));
        newCards(*player, "c92", context.catalogue, gameSet);  // The card the tutorial battle brings.
        returnFromBattle(true);
        std::vector<std::string> unplayed;
        while (step() < teachEndStep) {
            const auto target = teachRun(step());
            // Text steps have no target, and steps that change the page press a side button of the
            // menu, which is not looked up by role.
            if (target && target->press != TeachPress::menuPage) {
                const auto found = teach.find(target->role);
                const std::string name = std::to_string(step()) + " " + std::string(target->role);
                // A button that is absent or hidden is noted instead of stopping the run, because
                // the tutorial goes on even when it presses nothing. The comparison after the loop
                // then names each such step.
                if (found == teach.end() || !found->second->shown()) unplayed.push_back(name);
            }
            const int before = step();
            tapFinger();
            // Longer than the two seconds by which the finger is late at the result steps; a
            // shorter wait would tap before it shows.
            frames(130);
            // Leaves the loop when a step is stuck, so the assertion below reports it and the test
            // does not hang.
            if (step() == before) break;
        }
        ASSERT_EQ(step(), teachEndStep);
        // The card the battle brought comes first in the team page's list, so step 21 opens it and 22 places it.
        EXPECT_EQ(unplayed, std::vector<std::string>{});
        const int savesBefore = saves;
        tutorial.saveAnswered(true);
        tap({288, 300});
        EXPECT_FALSE(player->teaching);
        EXPECT_EQ(saves, savesBefore + 1);
        EXPECT_TRUE(tutorial.closingTextPending());
        EXPECT_EQ(languageOf(*player), language);
    }
}

TEST_F(TutorialTest, StepFiveLaunchesTheTutorialStage) {
    enterMenu();
    ASSERT_TRUE(playTo(5)) << step();
    ASSERT_EQ(launches.size(), 1U);
    EXPECT_EQ(player->playingStage, "m01");
    // The loading cover swallows taps until the end step: they neither play nor end anything.
    tap({288, 512});
    EXPECT_TRUE(player->teaching);
    EXPECT_EQ(step(), 6);
}

TEST_F(TutorialTest, ALostTutorialBattleStillGoesOnAtStepSix) {
    enterMenu();
    ASSERT_TRUE(playTo(5)) << step();
    // The loss is only written into the record: the same steps follow as after a win.
    returnFromBattle(false);
    EXPECT_EQ(tutorial.layer()->alpha, 1);
    EXPECT_EQ(tutorial.catcher()->alpha, 1);
    EXPECT_FALSE(tutorial.textGroup()->alpha == 0);  // Step 6 has a text.
    tapFinger();
    EXPECT_EQ(step(), 7);
}

TEST_F(TutorialTest, TheFingerBoxHoldsOnlyTouchesInsideItsEdges) {
    enterMenu();
    tapFinger();
    ASSERT_EQ(step(), 2);
    const Point at = tutorial.finger()->position();
    // Seen from the finger, the box reaches 80 to each side, 100 up and 10 down, and the edges
    // themselves lie outside. The first four points sit exactly on an edge, the last one far away.
    for (const Point outside : {Point{at.x - 80, at.y - 50}, Point{at.x + 80, at.y - 50}, Point{at.x, at.y - 100},
                                Point{at.x, at.y + 10}, Point{20, 20}}) {
        tap(outside);
        EXPECT_EQ(step(), 2) << outside.x << ", " << outside.y;
    }
    // One unit inside both the right and the lower edge.
    tap({at.x + 79, at.y + 9});
    EXPECT_EQ(step(), 3);
}

TEST_F(TutorialTest, EachStepPressesItsRoleWithThePhasesItNames) {
    struct Case {
        int step;
        const char* role;
        const char* heard;
    };
    // Some buttons act on the press, some on the release, and "icon2" needs both, so each step
    // sends just the phases that its button listens for.
    for (const Case& c : {Case{9, "icon2", "be"}, Case{10, "check", "e"}, Case{11, "strzone", "b"},
                          Case{13, "stuff1", "e"}, Case{23, "changeteampos", "b"}, Case{51, "capsure", "e"}}) {
        enterMenu();
        PhaseLog log;
        teach[c.role] = stage.front().add(log.button);
        player->teachNum = c.step;
        // Lays the step out anew from the number in the record; writing the number alone would
        // leave the finger where the last step put it.
        tutorial.teachSet();
        tapFinger();
        EXPECT_EQ(log.heard, c.heard) << c.step;
        EXPECT_EQ(step(), c.step + 1);
        // The log ends with this pass, so its button must leave the stage first, or a later touch
        // could call a handler whose log is gone.
        log.button->removeSelf();
    }
    EXPECT_EQ(tutorial.catcher()->alpha, 0);  // After the draw's confirmation the player draws alone.
}

TEST_F(TutorialTest, AStepWhoseButtonIsNotRegisteredPressesNothingAndGoesOn) {
    enterMenu();
    // The blank pages register no buttons, so the role of this step is not in the table.
    player->teachNum = 35;
    tutorial.teachSet();
    tapFinger();
    EXPECT_EQ(step(), 36);
}

TEST_F(TutorialTest, TheResultStepsShowTheFingerTwoSecondsLate) {
    enterMenu();
    PhaseLog log;
    teach["resultsure"] = stage.front().add(log.button);
    player->teachNum = 18;
    tutorial.teachSet();
    frames(2);
    EXPECT_EQ(tutorial.finger()->alpha, 0);
    // Tapped at the place where the finger will appear. The step stays, and the single "e" heard
    // at the end shows that this early tap never reached the button.
    tap({261, 821});
    EXPECT_EQ(step(), 18);
    // With the two frames above, 127 frames or about 2.1 seconds have passed.
    frames(125);
    EXPECT_EQ(tutorial.finger()->alpha, 1);
    tap({261, 821});
    EXPECT_EQ(log.heard, "e");
    EXPECT_EQ(step(), 19);
}

// The touch that ends the tutorial is spent: its release reaches nothing that the layer uncovers.
TEST_F(TutorialTest, TheEndStepEndsTheTutorialAndTheClosingTextGoesWithTheNextSwitch) {
    enterMenu();
    player->teachNum = 52;
    tutorial.saveAnswered(true);
    std::string beneath;
    // A plain target at the corner, under the point tapped below. It is sent to the back so that
    // the tutorial's layer lies over it, as over the menu's own buttons.
    auto settings = stage.front().add(make<Rectangle>(Size{100, 100}, Color{0, 0, 0, 1}));
    settings->anchor = {0, 0};
    settings->onTouch = [&](const TouchEvent& event) {
        beneath += event.phase == TouchPhase::ended ? "e" : "?";
        return true;
    };
    settings->toBack();
    tap({10, 10});
    // Had the layer vanished between press and release, the release would have landed here and
    // written "e".
    EXPECT_EQ(beneath, "");
    EXPECT_FALSE(player->teaching);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(tutorial.layer()->alpha, 0);
    ASSERT_TRUE(tutorial.closingTextPending());
    tutorial.showClosingText();
    EXPECT_EQ(tutorial.guideText()->text(), context.catalogue.getTeach("t55", Language::english)->dialogue);
    EXPECT_EQ(tutorial.layer()->alpha, 1);
    tutorial.closeClosingText();
    // Closing takes the layer itself away, where the end step only made it invisible.
    EXPECT_FALSE(tutorial.layer());
    EXPECT_FALSE(tutorial.closingTextPending());
}

TEST_F(TutorialTest, AReturnToTheFrontPageTakesAPendingClosingTextAwayAndMakesNoNewLayer) {
    enterMenu();
    player->teachNum = 52;
    tap({10, 10});
    tutorial.showClosingText();
    // The front page comes while the closing text is still open, so the text has to go without
    // closeClosingText().
    tutorial.frontPageCreated();
    tutorial.makeLayer();
    EXPECT_FALSE(tutorial.layer());
    EXPECT_FALSE(tutorial.closingTextPending());
}

TEST_F(TutorialTest, OnlyTheFirstMenuAfterTheFrontPageRestartsAndTheLayerIsBuiltOnce) {
    enterMenu();
    tapFinger();
    const auto finger = tutorial.finger();
    const auto text = tutorial.textGroup();
    // The second menu comes with no front page between, as after a battle: the record and its step
    // must be kept.
    enterMenu();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(step(), 2);
    // Compares the objects themselves, so a finger rebuilt with the same look would fail.
    EXPECT_EQ(tutorial.finger(), finger);
    EXPECT_EQ(tutorial.textGroup(), text);
    int catchers = 0;
    // Adds one for each child that is the catcher, so a catcher added twice would count 2.
    for (const auto& child : tutorial.layer()->children()) catchers += child.get() == tutorial.catcher().get();
    EXPECT_EQ(catchers, 1);
    EXPECT_EQ(tutorial.layer()->children().size(), 3U);
}

TEST_F(TutorialTest, TheConnectionErrorHidesTheLayerAndStopsTouches) {
    enterMenu();
    context.network.showError([] {}, [] {});
    frames(30);
    EXPECT_EQ(tutorial.layer()->alpha, 0);
    // Hiding the layer is not enough: the check that lets touches through must refuse them too
    // while the error is up.
    EXPECT_FALSE(tutorial.teachTouchCheck({288, 512}));
    context.network.hideError();
    frames(2);
    // The layer returns by itself once the error is gone; no call to the tutorial is needed.
    EXPECT_EQ(tutorial.layer()->alpha, 1);
}

TEST_F(TutorialTest, EveryFixedPointLiesOnTheButtonItPlays) {
    enterMenu();
    std::vector<int> checked;
    for (int n = 1; n < teachEndStep; ++n) {
        const auto target = teachRun(n);
        // Steps with text alone press nothing and have no point to compare.
        if (!target) continue;
        const auto found = teach.find(target->role);
        // Page steps name a side button by its number, the others look up their role. An unknown
        // role gives an empty handle, which is skipped below.
        const Handle<DisplayObject> button = target->press == TeachPress::menuPage
                                                 ? Handle<DisplayObject>(menu->sideButton(target->menuPage))
                                             : found != teach.end() ? found->second
                                                                    : Handle<DisplayObject>();
        if (!button || !button->shown()) continue;  // Its page is not open at this step here.
        EXPECT_TRUE(button->contentBounds().contains({target->point.x, target->point.y})) << n;
        checked.push_back(n);
        // Only the first steps are really played, since each opens what the next one needs. At n =
        // 2 this also plays step 1, which has no target. Later steps are checked against what is
        // open by then.
        if (n <= 5) {
            ASSERT_TRUE(playTo(n)) << n;  // Opens the map, the stage group and the team choice.
        }
    }
    // Pins the steps that were compared. Without this list a button that stopped being shown would
    // be skipped and the test would still pass.
    EXPECT_EQ(checked, (std::vector<int>{2, 3, 4, 5, 8, 27, 31, 49}));
}

}  // namespace
}  // namespace fivefold
