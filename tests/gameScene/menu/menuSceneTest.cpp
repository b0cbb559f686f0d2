/*
 * Runs a whole MenuScene on simulated frames and checks its loading, page switches, header, battle
 * launches, notices and what it shows on return from a battle. The fixture goes to the scene and
 * waits until it is built, with counting pages for 2, 4 and 5 only. Scene and tests share fixture
 * members through pointers and callbacks: tests set levelAtLaunch, firstMapCleared or pushAlert
 * before calling show, while launches, pageLog and menusBuilt record what the menu did. Buttons
 * are reached by a point on the stage or by name through teach.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/menu/menuScene.h"
#include "sceneFixture.h"

namespace fivefold {
namespace {

/// A page that counts its entries and leavings.
class CountingPage final : public MenuPage {
public:
    explicit CountingPage(std::string& log) : log_(log) {}
    void enter() override { log_ += "enter "; }
    void leave() override { log_ += "leave "; }

private:
    // The fixture's pageLog, shared by its counting pages, so one string holds the order of
    // entries and leavings across them.
    std::string& log_;
};

struct MenuSceneTest : testing::Test, test::SceneFixture {
    MenuSceneTest() {
        for (const char* file : {"stage", "team", "strengthen", "box", "store", "set"})
            graphics.add(std::string("appDownload/menu/") + file + ".png", {82, 156});
        for (const char* file :
             {"button/sure.png", "button/surep.png", "appDownload/menu/sure.png", "appDownload/menu/surep.png"})
            graphics.add(file, {240, 80});
        player.emplace();
        player->team["t1"] = {1, emptyPosition, emptyPosition, emptyPosition, emptyPosition};
        OwnedCard card;
        // The same posId as in the first slot of team t1, which makes this card the team's one
        // member. Without it the launch tests would have no card to fight with.
        card.posId = 1;
        card.id = "c1";
        player->myCards.push_back(card);
        player->teaching = true;
        // Registered under two names below, so that a test can leave the first menu for a freshly
        // built second one.
        const auto makeMenu = [this] {
            auto scene = std::make_unique<MenuScene>(
                MenuServices{.game = context,
                             .launch = {.clock = clock,
                                        .gameSet = gameSet,
                                        .startBattle = [this](const std::string& stage) { launches.push_back(stage); }},
                             .teach = &teach,
                             .buildPage = [this](int page, Group&, MenuScene&) -> std::unique_ptr<MenuPage> {
                                 // A null page leaves its number not whole, which is how the tests
                                 // get a page, such as 3, that menuChoose refuses.
                                 if (page != 2 && page != 4 && page != 5) return nullptr;
                                 return std::make_unique<CountingPage>(pageLog);
                             },
                             .staminaCountdown = &countdown,
                             .levelAtLaunch = &levelAtLaunch,
                             .firstMapCleared = &firstMapCleared,
                             .pushAlert = &pushAlert,
                             .built = [this] { ++menusBuilt; }});
            // The scene itself is handed over to the caller; this plain pointer follows the latest
            // one made.
            menu = scene.get();
            return scene;
        };
        stage.scenes().add("menu", makeMenu);
        stage.scenes().add("menuAgain", makeMenu);
        stage.scenes().gotoScene("menu");
        // Two seconds, enough for the 1350 ms that loading takes (400 + 450 + 500), so the tests
        // start on a finished menu.
        frames(120);
    }

    /// Whether the point lies on the picture `file` as the screen shows it.
    bool onPicture(Point point, const std::string& file) {
        // Looks at what the stage draws, not at the buttons, so a button moved away from its
        // tutorial point is noticed.
        for (const auto& picture : stage.look().pictures)
            if (picture.file == file && picture.area.contains(point)) return true;
        return false;
    }

    MenuScene* menu = nullptr;
    std::optional<int> levelAtLaunch;
    bool firstMapCleared = false;
    std::optional<std::string> pushAlert;
    TeachButtons teach;
    std::vector<std::string> launches;
    VirtualClock clock{UnixTime{std::chrono::seconds{1'800'000'000}}};
    GameSet gameSet;
    Signal<StaminaCountdown> countdown;
    std::string pageLog;
    int menusBuilt = 0;
};

TEST_F(MenuSceneTest, TheTutorialsSideButtonPointsLieOnTheirButtons) {
    EXPECT_TRUE(onPicture({537, 408}, "appDownload/menu/team.png"));
    EXPECT_TRUE(onPicture({539, 554}, "appDownload/menu/strengthen.png"));
    EXPECT_TRUE(onPicture({543, 698}, "appDownload/menu/box.png"));
    EXPECT_TRUE(teach.contains("city"));
    EXPECT_TRUE(teach.contains("tsure"));
}

// The loader's first step comes 400 ms after create; page n comes with step n + 12 of nineteen, and the menu shows
// 500 ms after the last.
TEST_F(MenuSceneTest, TheLoaderBuildsEachPageAtItsStepAndShowsTheMenuAfterTheLast) {
    const MenuScene* before = menu;
    stage.scenes().gotoScene("menuAgain");
    // The pointer changes as soon as the factory runs, so the count below starts with the new
    // scene's creation. The limit of 60 frames keeps a scene that never comes from hanging the
    // test.
    for (int waited = 0; waited < 60 && menu == before; ++waited) frames(1);
    ASSERT_NE(menu, before);
    // The menu built by the fixture has already counted once; from zero, a 1 means that the second
    // menu is ready.
    menusBuilt = 0;
    std::map<int, double> builtAt;
    double shownAt = 0;
    for (double ms = 0; ms < 2000 && shownAt == 0; ms += 1000.0 / 60) {
        for (int page : {2, 4, 5}) {
            // Only the first frame that finds the page whole is kept. The frame runs after the
            // checks, so a time can be late by up to one frame of 16.7 ms, which the tolerance of
            // 20 covers.
            if (menu->whole(page) && !builtAt.contains(page)) builtAt[page] = ms;
        }
        if (menusBuilt == 1) shownAt = ms;
        frames(1);
    }
    // Steps 1 to 13 take 315 ms, 14 and 15 take 20 ms each, 16 takes 50, 17 takes 25, 18 takes 20.
    EXPECT_NEAR(builtAt[2], 400 + 315, 20);
    // Page 4 comes with step 16: steps 14 and 15 add 20 + 20 to 315. Page 5 comes a step later,
    // after a further 50.
    EXPECT_NEAR(builtAt[4], 400 + 355, 20);
    EXPECT_NEAR(builtAt[5], 400 + 405, 20);
    // Step 19 falls 450 ms after the first step, as steps 17 and 18 add 25 + 20 to 405.
    EXPECT_NEAR(shownAt, 400 + 450 + 500, 20);
}

TEST_F(MenuSceneTest, OnlyWholePagesCanBeReachedAndEachSwitchLeavesAndEnters) {
    EXPECT_TRUE(menu->whole(2));
    EXPECT_FALSE(menu->whole(3));
    EXPECT_FALSE(menu->menuChoose(3));  // Not built in this game yet.
    EXPECT_FALSE(menu->menuChoose(1));  // Already shown.
    context.network.showError([] {}, [] {});
    frames(30);
    EXPECT_FALSE(menu->menuChoose(2));  // Dropped while the connection error shows,
    context.network.hideError();
    context.network.showConnecting();
    EXPECT_FALSE(menu->menuChoose(2));  // and while a call is under way.
    context.network.hideConnecting();
    tap({537, 408});
    EXPECT_EQ(menu->page(), 2);
    EXPECT_TRUE(menu->menuChoose(1));
    // One entry and one leaving, both of page 2: the refused switches above added nothing.
    EXPECT_EQ(pageLog, "enter leave ");
}

TEST_F(MenuSceneTest, AShownPageLeftOffItsPlaceComesBack) {
    // Pushes the shown page aside with no switch under way; the menu has to bring it back by
    // itself within ten frames.
    menu->pageGroup(1)->x = 300;
    frames(10);
    EXPECT_EQ(menu->pageGroup(1)->x, 0);
    EXPECT_EQ(menu->pageGroup(2)->x, 500);  // Hidden pages stay aside.
}

TEST_F(MenuSceneTest, TheHeaderCountsDownToTheNextStaminaPoint) {
    player->stamina = 19;
    // Two minutes and five seconds, shown with both parts padded to two digits.
    countdown.emit({2, 5});
    EXPECT_EQ(menu->header().staminaText()->text(), "19/20");
    EXPECT_EQ(menu->header().countdown()->text(), "02:05");
    EXPECT_TRUE(menu->header().countdown()->visible);
    player->stamina = 20;
    // At 20 of 20 there is no next point to wait for, so the countdown is hidden rather than left
    // at zero.
    menu->staminaStatus(0, 0);
    EXPECT_FALSE(menu->header().countdown()->visible);
}

TEST_F(MenuSceneTest, ARefusedLaunchSpendsNothingAndOneLaunchSpendsOnce) {
    player->stamina = 0;
    // The touches follow a player's way to a battle: the city, its stage list, a stage, then OK in
    // the team chooser. The order matters, since the last touch launches the stage chosen before
    // it.
    EXPECT_TRUE(sendSyntheticTouch(teach["city"], TouchPhase::ended));
    int plays = audio.plays;
    EXPECT_TRUE(sendSyntheticTouch(teach["bstage"], TouchPhase::ended));
    EXPECT_EQ(audio.plays, plays + 1);  // The header's list opens with the button sound.
    EXPECT_TRUE(sendSyntheticTouch(teach["stage1"], TouchPhase::ended));
    EXPECT_TRUE(sendSyntheticTouch(teach["tsure"], TouchPhase::cancelled));
    // Counted again here, so that the sounds of the earlier touches do not hide one made by the
    // refused OK.
    plays = audio.plays;
    EXPECT_TRUE(sendSyntheticTouch(teach["tsure"], TouchPhase::ended));
    EXPECT_TRUE(launches.empty());
    EXPECT_TRUE(menu->noticeShown());
    EXPECT_TRUE(menu->teamChooser().isOpen());  // Behind the notice, for another try.
    EXPECT_EQ(audio.plays, plays);              // OK sounds only as it launches.

    player->stamina = 20;
    plays = audio.plays;
    EXPECT_TRUE(sendSyntheticTouch(teach["tsure"], TouchPhase::ended));
    EXPECT_EQ(audio.plays, plays + 1);
    EXPECT_TRUE(sendSyntheticTouch(teach["tsure"], TouchPhase::ended));  // The choice has closed.
    EXPECT_EQ(launches, std::vector<std::string>{"m01"});
    EXPECT_EQ(levelAtLaunch, player->lv);
    // The stage costs one point: 20 - 1 = 19. The refused try and the touch after the launch took
    // nothing, or less would be left.
    EXPECT_EQ(player->stamina, 19);
    EXPECT_EQ(player->playingStage, "m01");
    EXPECT_EQ(page, page::menuToFight);
}

TEST_F(MenuSceneTest, EveryPageButTheMapLiesOnTheMenuBackground) {
    const auto firstPicture = [this](int page) -> std::string {
        // Looks through the group's direct children in order and stops at the first picture; a
        // group without one gives an empty name.
        for (const auto& child : menu->pageGroup(page)->children())
            if (const auto* picture = dynamic_cast<const Picture*>(child.get())) return picture->file();
        return "";
    };
    EXPECT_NE(firstPicture(1), "appDownload/menu/menubg.png");
    // Runs over all pages up to pageCount, including those for which buildPage returned null, so
    // the background does not depend on a page's content.
    for (int page = 2; page <= MenuScene::pageCount; ++page)
        EXPECT_EQ(firstPicture(page), "appDownload/menu/menubg.png") << page;
}

TEST_F(MenuSceneTest, SwitchesAreHeardAndARefusalOfAnyBattleIsTold) {
    std::vector<int> heard;
    // Declared after heard, so it is destroyed first and the vector outlives the scope of its
    // listener.
    Scope listening;
    menu->pageSwitched.connect(listening, [&heard](int page) { heard.push_back(page); });
    EXPECT_TRUE(menu->menuChoose(2));
    EXPECT_FALSE(menu->menuChoose(3));  // Not whole: nothing to hear.
    EXPECT_TRUE(menu->menuChoose(1));
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));

    menu->refuseLaunch(LaunchCheck::noStamina, 30);  // As a raid that costs 30 does.
    EXPECT_TRUE(menu->noticeShown());
    // A notice belongs to the page it came up on: a switch of page takes it away.
    EXPECT_TRUE(menu->menuChoose(2));
    EXPECT_FALSE(menu->noticeShown());
}

TEST_F(MenuSceneTest, ARefusalsButtonsLeadWhereTheWantIsMet) {
    struct Case {
        LaunchCheck check;
        bool sure;  ///< OK, or expand for a full box; else banish.
        int page;   ///< Where the button leads.
    };
    for (const Case& c : {Case{LaunchCheck::noStamina, true, 5}, Case{LaunchCheck::cardBoxFull, true, 5},
                          Case{LaunchCheck::cardBoxFull, false, 4}, Case{LaunchCheck::stuffBoxFull, false, 4},
                          Case{LaunchCheck::emptyTeam, true, 1}}) {
        // The case before may have left the menu on page 4 or 5. On page 1 already, the call is
        // refused, which does no harm here.
        menu->menuChoose(1);
        menu->refuseLaunch(c.check, 1);
        ASSERT_TRUE(menu->noticeShown());
        // The stamina question answers as its button is pressed, the others as the touch ends.
        const TouchPhase press = c.check == LaunchCheck::noStamina ? TouchPhase::began : TouchPhase::ended;
        EXPECT_TRUE(sendSyntheticTouch(c.sure ? menu->noticeSure() : menu->noticeCancel(), press));
        // The page may change a step after the answer, so it is not read at once.
        frames(2);
        EXPECT_FALSE(menu->noticeShown());
        EXPECT_EQ(menu->page(), c.page) << static_cast<int>(c.check);
    }
}

// A finger on either button of the stamina question takes it away at once; sure leads to the store a step later.
// The rest of that touch reaches nothing: not the question, which has gone, nor what lay under it.
TEST_F(MenuSceneTest, TheStaminaQuestionAnswersAsAFingerComesDown) {
    for (const bool sure : {true, false}) {
        menu->menuChoose(1);
        menu->refuseLaunch(LaunchCheck::noStamina, 5);
        frames(12);  // Its fade-in.
        // Taken before the touch, as the question and its buttons are gone once the finger is
        // down.
        const Handle<PushButton> button = sure ? menu->noticeSure() : menu->noticeCancel();
        ASSERT_TRUE(button);
        const Point at = button->contentBounds().centre();
        // In the second round the return to page 1 leaves the store and logs "leave ", so the log
        // is emptied just before the touch.
        pageLog.clear();
        touch(TouchPhase::began, at);
        EXPECT_FALSE(menu->noticeShown()) << sure;
        frames(1);
        EXPECT_EQ(menu->page(), sure ? 5 : 1);
        touch(TouchPhase::moved, at);
        touch(TouchPhase::ended, at);
        frames(20);
        EXPECT_EQ(menu->page(), sure ? 5 : 1);
        // A single "enter " shows that the store was entered once; more would mean that the rest
        // of the touch had switched a page beneath.
        EXPECT_EQ(pageLog, sure ? "enter " : "");
        EXPECT_FALSE(menu->noticeShown());
    }
}

TEST_F(MenuSceneTest, BackFromABattleTheLevelBonusAndAWaitingMessageComeOnce) {
    player->lv = 10;
    player->mat3 = 0;
    // One level below the player's 10, so the return counts as a level gained in battle.
    levelAtLaunch = 9;
    pushAlert = "The boss is up";
    menu->show(ScenePhase::did);
    menu->show(ScenePhase::did);
    // Three for the one level gained; a bonus given by both calls of show would make it 6.
    EXPECT_EQ(player->mat3, 3);
    EXPECT_FALSE(levelAtLaunch.has_value());
    EXPECT_FALSE(pushAlert.has_value());
    int alerts = 0;
    for (const auto& text : stage.look().texts) alerts += text.text == "The boss is up" ? 1 : 0;
    EXPECT_EQ(alerts, 1);
}

TEST_F(MenuSceneTest, TheWinThatCompletesTheFirstMapAsksForARatingOnce) {
    player->recordMap = "map01";
    player->commentMap01 = false;
    const auto asked = [this] {
        int shown = 0;
        for (const auto& text : stage.look().texts) shown += text.text == "Congratulations" ? 1 : 0;
        return shown;
    };
    // Set for each return, as show empties it. Equal to the player's level, it marks a battle
    // fought without a level gained, so no bonus is due.
    levelAtLaunch = player->lv;
    menu->show(ScenePhase::did);  // Back from a battle that did not complete the map (a loss): nothing is asked.
    EXPECT_EQ(asked(), 0);
    firstMapCleared = true;
    // firstMapCleared is set once, before both returns: the first asks and the second must not ask
    // again.
    for (int battle = 0; battle < 2; ++battle) {
        levelAtLaunch = player->lv;
        menu->show(ScenePhase::did);
    }
    // Counts the texts on screen, so a second question laid over the first would give 2.
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(player->commentMap01, true);
}

}  // namespace
}  // namespace fivefold
