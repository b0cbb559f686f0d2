/*
 * Drives the box page with simulated touches and checks what it does to the player's record, to
 * its dialogs and to the counts of saves and button sounds. The fixture registers picture sizes,
 * builds the page when a test first asks for it and normally runs the clock until its lists exist.
 * Tests share the player record with the page: they find an entry's position in the owned list,
 * tap the tile with that number and press buttons of the pop-up or dialog that follows. Some
 * reactions come frames after a release, so frames are run before the checks that depend on them.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/boxPage.h"
#include "menu/menuFixture.h"
#include "stageFixture.h"

namespace fivefold {
namespace {

struct BoxPageTest : testing::Test, test::StageFixture, test::MenuRecord {
    BoxPageTest() {
        for (const char* file : {"button/sure.png", "button/surep.png", "button/cancel.png", "button/cancelp.png"})
            graphics.add(file, {150, 60});
        // The pop-ups' buttons, each with its pressed picture.
        for (const std::string file :
             {"boxmenu/stuff/1", "boxmenu/stuff/2", "boxmenu/stuff/3", "boxmenu/csp/1", "boxmenu/csp/2",
              "boxmenu/csp/3", "boxmenu/csp/4", "boxmenu/team/r", "teammenu/list/check", "teammenu/list/cancel"}) {
            graphics.add("appDownload/" + file + ".png", {200, 64});
            // Pressed pictures have two endings: boxmenu/stuff/1 gives 1p.png, while
            // teammenu/list/check gives checkpress.png. The second list below asks the opposite
            // question, because cardInformation/return takes the long ending too.
            graphics.add("appDownload/" + file + (file.starts_with("teammenu") ? "press.png" : "p.png"), {200, 64});
        }
        for (int n = 0; n <= 200; ++n)  // Every card's list picture.
            graphics.add("appDownload/teammenu/listzone/c" + std::to_string(n) + ".png", {100, 100});
        graphics.add("appDownload/boxmenu/bgred.png", {110, 110});
        // The box buttons and the open box's own.
        for (const std::string file :
             {"boxmenu/b1", "boxmenu/b2", "boxmenu/b3", "teammenu/sort", "cardInformation/return"}) {
            graphics.add("appDownload/" + file + ".png", {120, 56});
            graphics.add("appDownload/" + file + (file.starts_with("boxmenu") ? "p.png" : "press.png"), {120, 56});
        }
        graphics.add("appDownload/boxmenu/stuff/strframe.png", {494, 124});
    }

    // Built on the first call and kept, so settled matters only then: a test that wants an
    // unsettled page must pass false before it taps anything.
    BoxPage& page(bool settled = true) {
        if (!page_) {
            page_.emplace(BoxServices{.stage = stage,
                                      .player = player,
                                      .catalogue = catalogue,
                                      .gameSet = gameSet,
                                      .now = [] { return test::aMoment; },
                                      .savePlayer = [this] { ++saves; },
                                      .buttonSound = [this] { ++sounds; },
                                      .overHeader = overHeader.get()},
                          stage.front(), stage.front());
            // 40 frames at 60 a second are about 667 ms, just past the last list at 600 ms.
            if (settled) frames(40);  // The lists come 200, 400 and 600 ms on.
        }
        return *page_;
    }
    /// Taps the tile of the n-th entry shown.
    void tapTile(std::size_t n) { tap(page().grid().contentTransform().apply(page().grid().tileCentre(n))); }
    void press(const Handle<PushButton>& button) {
        // A failed assertion leaves only this helper; the test itself goes on. No frame is run
        // after the tap, so callers run their own.
        ASSERT_TRUE(button);
        tap(button->contentBounds().centre());
    }
    // The result is dereferenced unchecked, so the card must still be owned when this is called.
    std::size_t positionOf(int posId) { return static_cast<std::size_t>(*findCards(player, posId)); }

    Handle<Group> overHeader = stage.front().add(std::make_shared<Group>());  ///< As the menu's, over the header.
    // Declared after overHeader, so it is destroyed before the group it was given a pointer to.
    std::optional<BoxPage> page_;
    int saves = 0, sounds = 0;
};

TEST_F(BoxPageTest, SellingACardAsksFirstAndActsOnceForADoubleTap) {
    const int spare = MenuRecord::card("c1");
    page().showTab(BoxPage::Tab::cards);
    tapTile(positionOf(spare));
    ASSERT_TRUE(page().popUpOpen());
    // Fetched once, because the first release shuts the pop-up; the second press then goes to the
    // same place with the same handle.
    const auto sell = page().popUpButton(1);  // Under the details' check.
    press(sell);
    press(sell);  // The pop-up shut at the first release.
    frames(3);
    ASSERT_TRUE(page().dialog());
    press(page().dialog()->sureButton());
    frames(2);
    EXPECT_FALSE(findCards(player, spare));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(page().grid().tileCount(), player.myCards.size());
}

TEST_F(BoxPageTest, TheSalesQuestionSoundsAsAButtonIsPressedAndAnswersAsItIsReleased) {
    const int spare = MenuRecord::card("c1");
    page().showTab(BoxPage::Tab::cards);
    tapTile(positionOf(spare));
    press(page().popUpButton(1));
    frames(3);
    ASSERT_TRUE(page().dialog());
    const int before = sounds;
    // Only the touch down is sent. The sound belongs to it, while the answer waits for a release
    // that never comes, so the question stays open.
    EXPECT_TRUE(sendSyntheticTouch(page().dialog()->cancelButton(), TouchPhase::began));
    EXPECT_EQ(sounds, before + 1);
    EXPECT_TRUE(page().dialog()->open());
}

TEST_F(BoxPageTest, ACardInATeamStaysAndTheNoticeSaysWhy) {
    const int member = MenuRecord::card("c1");
    player.team.at("t1")[1] = member;
    page().showTab(BoxPage::Tab::cards);
    tapTile(positionOf(member));
    press(page().popUpButton(1));
    frames(3);
    // The answer is yes, yet the sale is refused: membership is reported only after the question,
    // so the dialog checked below is a new one.
    press(page().dialog()->sureButton());
    frames(2);
    EXPECT_TRUE(findCards(player, member));
    ASSERT_TRUE(page().dialog());
    EXPECT_TRUE(page().dialog()->open());
    EXPECT_FALSE(page().dialog()->cancelButton());  // A notice, not a question.
    // Over the header and the whole screen, on the shipped black at 0.6.
    EXPECT_EQ(page().dialog()->group()->parent(), overHeader.get());
    const auto& backdrop = page().dialog()->group()->children().front();
    EXPECT_EQ(backdrop->alpha, 0.6);
    EXPECT_EQ(saves, 0);
}

TEST_F(BoxPageTest, ASlideOverTheGridOpensNothing) {
    // Twelve more cards guarantee that a tile numbered 8 exists whatever the record began with.
    for (int i = 0; i < 12; ++i) MenuRecord::card("c1");
    page().showTab(BoxPage::Tab::cards);
    const Point start = page().grid().contentTransform().apply(page().grid().tileCentre(8));
    touch(TouchPhase::began, start);
    touch(TouchPhase::moved, start + Point{0, -40});
    touch(TouchPhase::ended, start + Point{0, -40});
    EXPECT_FALSE(page().popUpOpen());
}

TEST_F(BoxPageTest, ThePickerHandsBackTheChosenEntryInsteadOfSelling) {
    // this-> is needed: the new variable already hides the member function of the same name in its
    // own initialiser.
    const int possession = this->possession("csp4");
    std::vector<int> chosen;
    page().pick(BoxPage::Tab::possessions, PickingMode::equipping, [&](int posId) { chosen.push_back(posId); });
    tapTile(static_cast<std::size_t>(*findCsp(player, possession)));
    press(page().popUpButton(0));
    frames(3);
    // One call with the entry's own posId, and the entry stays owned: the picker leaves what
    // happens to it to the caller.
    EXPECT_EQ(chosen, std::vector{possession});
    EXPECT_TRUE(findCsp(player, possession));
    page().reset();  // The page switch makes the box the page's own again.
    page().showTab(BoxPage::Tab::possessions);
    tapTile(static_cast<std::size_t>(*findCsp(player, possession)));
    EXPECT_EQ(page().popUpButton(0)->id, "appDownload/boxmenu/csp/3.png");  // Sell in place of equip.
}

TEST_F(BoxPageTest, AFragmentTappedWhilePickingAPossessionSoundsAndOpensNothing) {
    const int shard = possession("csp1");  // A fragment.
    int sounds = 0;
    // Filling page_ by hand makes page() return this instance and skip its own settling, hence the
    // frames below. The sound callback writes to the local counter that hides the fixture's.
    page_.emplace(BoxServices{.stage = stage,
                              .player = player,
                              .catalogue = catalogue,
                              .gameSet = gameSet,
                              .now = [] { return test::aMoment; },
                              .buttonSound = [&] { ++sounds; }},
                  stage.front(), stage.front());
    frames(40);
    page().pick(BoxPage::Tab::possessions, PickingMode::equipping, [](int) {});
    tapTile(static_cast<std::size_t>(*findCsp(player, shard)));
    frames(3);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(page().popUpOpen());
}

TEST_F(BoxPageTest, SortingStoresTheOrderAndRedrawsTheGrid) {
    MenuRecord::card("c2");
    MenuRecord::card("c1");
    page().openSort();
    page().sortBy(7);  // The last order: card numbers, reversed.
    // The stored number is not the choice's index: choice 7 stores 9 for cards, and choice 1
    // stores 2 for items below. Which field is written depends on the tab, so the two orders are
    // kept apart.
    EXPECT_EQ(player.teamSort, 9);
    EXPECT_EQ(saves, 1);
    page().showTab(BoxPage::Tab::items);
    page().sortBy(1);
    EXPECT_EQ(player.stuffSort, 2);
}

TEST_F(BoxPageTest, TheListsComeInThreeStepsAndABoxButtonWaitsForItsOwn) {
    using Tab = BoxPage::Tab;
    page(false);
    const auto built = [&] {
        return std::array{static_cast<bool>(page().list(Tab::items)), static_cast<bool>(page().list(Tab::possessions)),
                          static_cast<bool>(page().list(Tab::cards))};
    };
    EXPECT_EQ(built(), (std::array{false, false, false}));
    press(page().tabButton(Tab::items));  // Too early: the touch is taken and nothing opens.
    EXPECT_FALSE(page().boxOpen());
    stage.frame(Millis{200});
    EXPECT_EQ(built(), (std::array{true, false, false}));
    // At 200 ms the item list exists but the cards' does not: a button waits for its own list, not
    // for the first one.
    press(page().tabButton(Tab::cards));
    EXPECT_FALSE(page().boxOpen());
    stage.frame(Millis{200});
    EXPECT_EQ(built(), (std::array{true, true, false}));
    stage.frame(Millis{200});
    EXPECT_EQ(built(), (std::array{true, true, true}));
    // The item list is shorter than the other two, to leave room for the strengthening picker's strip.
    EXPECT_EQ(page().list(Tab::items)->options().size, (Size{443, 690}));
    EXPECT_EQ(page().list(Tab::possessions)->options().size, (Size{443, 750}));
    EXPECT_EQ(page().list(Tab::cards)->options().size, (Size{443, 750}));
    press(page().tabButton(Tab::cards));
    EXPECT_TRUE(page().boxOpen());
    EXPECT_EQ(page().tab(), Tab::cards);
}

TEST_F(BoxPageTest, APickerMadeBeforeTheListsBuildsThemAndAPageThatGoesEarlyLeavesNoStep) {
    // No frame has run, so none of the three steps is due; pick has to build the lists at once
    // instead of opening an empty box.
    page(false).pick(BoxPage::Tab::cards, PickingMode::equipping, [](int) {});
    EXPECT_TRUE(page().boxOpen());
    EXPECT_TRUE(page().list(BoxPage::Tab::items));
    // The page goes before 200 ms have passed; a step still scheduled on the stage would then run
    // on a destroyed page.
    page_.reset();
    frames(40);  // No step of the page that went runs.
}

TEST_F(BoxPageTest, TheStripShowsOnlyInTheStrengtheningPickerAndLeavesTheSortButtonFree) {
    item("mat16");
    int finished = 0;
    page().showTab(BoxPage::Tab::items);
    EXPECT_FALSE(page().doneButton()->shown());
    page().reset();
    page().pick(
        BoxPage::Tab::items, PickingMode::strengthening, [](int) {}, [&] { ++finished; });
    EXPECT_TRUE(page().doneButton()->shown());
    EXPECT_FALSE(page().backButton()->shown());
    tap({410, 990});  // The sort button stands on the strip.
    EXPECT_TRUE(page().sortOpen());
    page().sortBy(0);
    press(page().doneButton());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(page().picking());
    // The possession picker has no strip: its return button ends the picking.
    page().pick(
        BoxPage::Tab::possessions, PickingMode::equipping, [](int) {}, [&] { ++finished; });
    EXPECT_FALSE(page().doneButton()->shown());
    press(page().backButton());
    // One counter serves both pickers: the done button brought it to 1, and the return button
    // makes it 2.
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace fivefold
