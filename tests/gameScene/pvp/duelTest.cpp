/*
 * Plays whole duels on a fake stage, frame by frame, and checks what the screen shows, what
 * becomes of the player's record and what is reported. DuelFixture builds the player, the uploaded
 * team and the scene; the duel tests let time pass, often set a fighter's values directly to force
 * an outcome, and look again. The scene's callbacks write into the fixture's counters and lists,
 * where a test reads whether something was saved, reported or left. The last two tests need no
 * stage: they check how a prize gets its picture and how the win panel is filled.
 */
#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "fight/fightFixture.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameScene/pvp/pvpScene.h"

namespace fivefold {
namespace {

/// A duel of the player's one card against an uploaded team with cards in slots 2 and 4.
struct DuelFixture {
    // Ends with the scene made and two frames played, so a test may use `fight` and `duel` at
    // once. The battle's opening has yet to run then, which is why the tests let more time pass
    // first.
    DuelFixture() {
        player.id = "me";
        player.name = "Me";
        player.language = Language::english;
        player.team["t1"] = {1, -1, -1, -1, -1};
        player.teaching = false;
        newCards(player, "c1", test::shippedCatalogue(), gameSet);
        player.pvp = PvpRecord{.score = 100, .win = 3, .lose = 1};
        PvpTeam upload;
        upload.id = "them";
        upload.name = "Them";
        // Indexes count from 0, so the cards of slots 2 and 4 sit at 1 and 3, and the tests name
        // them by these indexes. The empty slots around and between them show how the screen
        // treats a slot without a card.
        upload.team[1] = PvpCard{.id = "c2", .bVitality = 10, .bPower = 10, .bAgility = 10};
        upload.team[3] = PvpCard{.id = "c3", .bVitality = 10, .bPower = 10, .bAgility = 10};
        PvpMatch match{.opponentId = "them", .revenge = true};
        // Both teams are worked out before the scene exists. The player's must come after his team
        // and his card have been entered above, as it is made from them.
        match.mine = setMyFightingTeam(player, 1, test::shippedCatalogue(), gameSet);
        match.theirs = setHisPvpTeam(upload, test::shippedCatalogue(), gameSet);
        // Only pictures added here can be found on the screen or tapped. The others are listed as
        // missing when asked for, and some tests use that list to see which files were requested.
        for (const char* file : {"black.png", "appDownload/fightScene/bgblack.png", "appDownload/endpage/bg.png"})
            screen.graphics.add(file, {576, 1024});
        for (const char* file :
             {"button/pause.png", "button/pausetouch.png", "button/sure.png", "button/surep.png",
              "appDownload/fightScene/pausemenu/leave.png", "appDownload/fightScene/pausemenu/leavep.png",
              "appDownload/pvp/image/win.png", "appDownload/pvp/image/goldbc.png", "appDownload/pvp/image/sliverbc.png",
              "appDownload/pvp/image/copperbc.png", "appDownload/boxmenu/stuff/mat1.png",
              "appDownload/endpage/exp.png"})
            screen.graphics.add(file, {80, 60});
        // The match is captured by value because the scene is made later, when the constructor's
        // local may be gone. The callbacks keep `this`, so the fixture must stay where it was
        // built.
        screen.stage.scenes().add("pvp", [this, match] {
            PvpSceneMade made = makePvpScene(FightSceneServices{
                                                 .player = player,
                                                 .catalogue = test::shippedCatalogue(),
                                                 .gameSet = gameSet,
                                                 .animSets = animSets,
                                                 .files = files,
                                                 .random = random,
                                                 .cosmetic = cosmetic,
                                                 .clock = clock,
                                                 .sounds = sounds,
                                                 .bitmapText = bitmapText,
                                                 .savePlayer = [this] { ++saves; },
                                                 .backToMenu = [this](bool won) { menus.push_back(won); },
                                             },
                                             match, [this](std::string body) { reports.push_back(std::move(body)); });
            // Taken before the scene is moved out: the move hands over the ownership while the
            // object stays at its address, so the pointer remains good as long as the stage keeps
            // the scene.
            fight = made.scene.get();
            duel = made.duel;
            return std::move(made.scene);
        });
        screen.stage.scenes().gotoScene("pvp", Millis(0));
        screen.frames(2);
    }

    // Plays whole frames of a sixtieth of a second until at least `time` has passed, so it may
    // overshoot: 20 ms takes two frames, about 33 ms, and 10 ms takes one of nearly 17.
    void run(Millis time) {
        for (Millis ran{}; ran < time; ran += Millis(1000.0 / 60)) screen.stage.frame(Millis(1000.0 / 60));
    }
    // One point is left to every fighter of the side, so the next blow that does any harm fells
    // him. The battle itself still has to strike it, and the end comes about by its own rules.
    void weaken(Side side) {
        for (Fighter& fighter : fight->battle().side(side).fighters) fighter.hp = 1;
    }
    bool shows(std::string_view file) { return test::showsPicture(screen, file); }
    /// Taps the frontmost shown picture of `file`; false when none shows.
    bool tapShown(std::string_view file) { return test::tapShownPicture(screen, file); }
    // The page may take several taps before it leads away, so it is tapped each half second until
    // the menu is asked for. Ten taps at most keep a page that never closes from hanging the test.
    void tapEndPage() {
        for (int tap = 0; tap < 10 && menus.empty(); ++tap) {
            EXPECT_TRUE(sendSyntheticTouch(fight->endPage()->backdrop(), TouchPhase::ended));
            run(Millis(500));
        }
    }

    // The order of these fields matters: they are set up from top to bottom, and the sounds and
    // the bitmap text already take parts of `screen` and `files` as they are made.
    test::StageFixture screen;
    GameSet gameSet;
    Player player;
    FighterAnimSets animSets = test::shippedAnimSets();
    test::OneFrameFiles files;
    GameSounds sounds{screen.audio};
    BitmapText bitmapText{screen.stage.assets(), files};
    // Fixed seeds make a duel play out the same way on every run, which the waiting times in the
    // tests rely on.
    SeededRandom random{7};
    SeededRandom cosmetic{8};
    VirtualClock clock{UnixTime{}};
    // Not owned: the scene belongs to the stage once its maker has returned it.
    FightScene* fight = nullptr;
    std::shared_ptr<PvpDuel> duel;
    int saves = 0;
    // One entry for each return to the menu, true after a win, so the size also tells that it was
    // asked only once.
    std::vector<bool> menus;
    std::vector<std::string> reports;
};

TEST(DuelTest, TheOpponentsPanelHoldsHisCardsAndSlidesInWithTheFight) {
    DuelFixture fixture;
    fixture.run(Millis(800));
    ASSERT_TRUE(fixture.fight->built());
    OpponentPanel* panel = fixture.duel->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->firstSlot(), 1);
    EXPECT_EQ(panel->lastSlot(), 3);
    EXPECT_FALSE(panel->head(0));
    EXPECT_TRUE(panel->head(1));
    EXPECT_TRUE(panel->highlight(0));  // Every slot has its highlight, all hidden at first.
    // Above its resting place at 0, where it stays until the opening is over.
    EXPECT_EQ(panel->view()->y, -500);
    // It slides in as the opening hands over, with the player's first card, before his walks in.
    for (int step = 0; step < 300 && !fixture.fight->battle().openingOver(); ++step) fixture.run(Millis(10));
    // Each pass asks for 10 ms but plays a whole frame, so the 300 passes cover about five
    // seconds. An opening that never ends fails here instead of looping on.
    ASSERT_TRUE(fixture.fight->battle().openingOver());
    fixture.run(Millis(600));
    // The panel arrives first: 600 ms after the opening it is in place while the fight has not
    // begun, and 600 ms later the fight is on and the highlight lit.
    EXPECT_FALSE(fixture.fight->battle().inFight());
    EXPECT_EQ(panel->view()->y, 0);
    EXPECT_EQ(panel->highlight(1)->alpha, 0);  // His card has yet to come.
    fixture.run(Millis(600));
    ASSERT_TRUE(fixture.fight->battle().inFight());
    EXPECT_EQ(panel->view()->y, 0);
    EXPECT_EQ(panel->highlight(1)->alpha, 1);
    // His empty slots ask the status bar for no face.
    for (const std::string& file : fixture.screen.stage.assets().missing())
        EXPECT_EQ(file.find("facehe/0"), std::string::npos) << file;
}

TEST(DuelTest, TheOpponentsBarShowsTheCardOnTheFieldUntilItsReplacementWalksIn) {
    DuelFixture fixture;
    // Without these the bar could never be among the shown pictures, and the check that it is
    // hidden would pass for the wrong reason.
    for (const char* file : {"appDownload/fightScene/his/hp1.png", "appDownload/fightScene/his/hp2.png"})
        fixture.screen.graphics.add(file, {268, 20});
    fixture.run(Millis(6000));
    Battle& battle = fixture.fight->battle();
    ASSERT_TRUE(battle.inFight());
    battle.fighter(Side::theirs, 1).hp = 1;
    // Empty when the picture is not drawn at all. The checks below ask only whether there is a
    // width, so even a bar drawn 0 wide would count as shown.
    const auto barWidth = [&fixture](std::string_view file) -> std::optional<double> {
        for (const auto& seen : fixture.screen.stage.look().pictures)
            if (seen.file == file) return seen.area.width;
        return std::nullopt;
    };
    bool sawFallen = false;
    // Looked at after every single frame, for up to 20 seconds, as the moment between the fall and
    // the replacement's entry could slip through a longer step.
    for (int frame = 0; frame < 60 * 20 && !battle.finished(); ++frame) {
        fixture.run(Millis(1000.0 / 60));
        const BattleSide& his = battle.side(Side::theirs);
        // `current` is the card named to fight and `onField` the one still standing or lying
        // there. Only while they differ, here 3 and 1, can the test tell which of them the bar
        // follows.
        if (!battle.fighter(Side::theirs, 1).fallen || his.onField != 1) continue;
        sawFallen = true;
        // His next card is already named, but the fallen one lies on the field: its empty bar shows.
        EXPECT_EQ(his.current, 3);
        EXPECT_FALSE(barWidth("appDownload/fightScene/his/hp1.png"));
        break;
    }
    ASSERT_TRUE(sawFallen);
    // Time for the replacement to walk in; from then on `onField` is 3 too and the bar is filled
    // from a living card.
    fixture.run(Millis(4000));
    ASSERT_EQ(battle.side(Side::theirs).onField, 3);
    EXPECT_TRUE(barWidth("appDownload/fightScene/his/hp1.png"));
}

TEST(DuelTest, TheOpponentsPanelCountsHisCooldownsAndLightsHisIconsByHisChain) {
    DuelFixture fixture;
    fixture.run(Millis(800));
    Battle& battle = fixture.fight->battle();
    // Done after 800 ms, when the battle exists but the fight has not begun, so no blow lands
    // before it.
    for (Fighter& his : battle.side(Side::theirs).fighters) his.hp = 1e9;  // Nobody of his falls meanwhile.
    fixture.run(Millis(5200));
    ASSERT_TRUE(battle.inFight());
    OpponentPanel* panel = fixture.duel->panel();
    const Fighter& first = battle.fighter(Side::theirs, 1);
    // With more than two seconds to go, the number is still above zero after the first second has
    // been counted off.
    ASSERT_GT(first.cooldownSeconds, 2);
    EXPECT_EQ(panel->cooldown(1)->text(), "");
    // Sends the card of slot 1 off the field, which starts its cooldown. The 50 ms beyond the
    // second make sure it has been counted: a cooldown of 8 would then read "07", with two digits.
    battle.opponentSwitches(3);
    fixture.run(Millis(1050));
    EXPECT_EQ(panel->cooldown(1)->text(), fmt::format("{:02}", first.cooldownSeconds - 1));
    EXPECT_EQ(panel->head(1)->tint.red, 0.5f);
    // His icons are lit by his combo chain alone, whoever stands on the field.
    for (const int slot : {1, 3}) {
        // The two are set against the field on purpose: slot 1 has just been switched out and is
        // lit, slot 3 was called in and stays dark.
        battle.fighter(Side::theirs, slot).skillReady = slot == 1;
        fixture.run(Millis(20));
        EXPECT_EQ(panel->litSkill(slot)->alpha, slot == 1 ? 1 : 0) << slot;
    }
    // His badge on the status bar names his card's growth class and element, as the player's do.
    const auto missing = fixture.screen.stage.look().missing;
    const auto asked = [&missing](std::string_view file) {
        return std::find(missing.begin(), missing.end(), file) != missing.end();
    };
    // The expected name is put together from the catalogue, so the test follows the card's data.
    // The last check means something only while this card's `racetype` is not 2.
    const auto record = test::shippedCatalogue().getCharAttr("c2", Language::english);
    ASSERT_TRUE(record);
    EXPECT_TRUE(asked(fmt::format("appDownload/cardzone/{}{}.png", record->racetype, record->property)));
    EXPECT_FALSE(asked(fmt::format("appDownload/cardzone/2{}.png", record->property)));
}

// The panel is hidden by its window's alpha, apart from the sliding, which moves the view's `y`.
// So it comes back in place without sliding in again.
TEST(DuelTest, TheHelpPageHidesTheOpponentsPanelAndPausesUntilItCloses) {
    DuelFixture fixture;
    for (const char* file : {"appDownload/fightScene/tip.png", "appDownload/fightScene/hint.png"})
        fixture.screen.graphics.add(file, {80, 80});
    fixture.run(Millis(6000));
    Battle& battle = fixture.fight->battle();
    ASSERT_TRUE(battle.inFight());
    ASSERT_TRUE(fixture.tapShown("appDownload/fightScene/tip.png"));
    EXPECT_EQ(fixture.duel->panel()->window()->alpha, 0);
    EXPECT_TRUE(battle.paused());
    ASSERT_TRUE(fixture.tapShown("appDownload/fightScene/hint.png"));
    EXPECT_EQ(fixture.duel->panel()->window()->alpha, 1);
    EXPECT_FALSE(battle.paused());
}

TEST(DuelTest, WhileTheCardOnTheFieldMayNotBeSwitchedOutEveryCardIsMasked) {
    DuelFixture fixture;
    fixture.screen.graphics.add("appDownload/mycard/mask.png", {96, 120});
    fixture.run(Millis(800));
    // The player has a single card, and its fall would end the fight before the mask is looked at.
    // Opponents without damage keep it standing.
    for (Fighter& his : fixture.fight->battle().side(Side::theirs).fighters) his.damage = 0;
    fixture.run(Millis(5200));
    Battle& battle = fixture.fight->battle();
    ASSERT_TRUE(battle.inFight());
    EXPECT_FALSE(fixture.shows("appDownload/mycard/mask.png"));
    // Set and cleared by hand, so that the mask is seen to follow this value both ways; two frames
    // are played after each change for the row to be drawn anew.
    battle.side(Side::mine).fighter().unchange = 3;
    fixture.run(Millis(20));
    EXPECT_TRUE(fixture.shows("appDownload/mycard/mask.png"));
    battle.side(Side::mine).fighter().unchange = 0;
    fixture.run(Millis(20));
    EXPECT_FALSE(fixture.shows("appDownload/mycard/mask.png"));
}

TEST(DuelTest, ACardOfTheRowActsAsItsTouchBegins) {
    DuelFixture fixture;
    fixture.screen.graphics.add("appDownload/mycard/c1.png", {96, 120});
    Battle& battle = fixture.fight->battle();
    // Waits up to 20 seconds until the card may be tapped and the points stand at exactly 5000, so
    // that any cost of the cast shows as a drop below that number.
    for (int step = 0; step < 200 && !(battle.canTap(0) && battle.side(Side::mine).sp == 5000); ++step) {
        fixture.run(Millis(100));
    }
    ASSERT_TRUE(battle.canTap(0));
    const auto pictures = fixture.screen.stage.look().pictures;
    const auto card = std::find_if(pictures.begin(), pictures.end(),
                                   [](const auto& seen) { return seen.file == "appDownload/mycard/c1.png"; });
    ASSERT_NE(card, pictures.end());
    // Only the beginning of the touch is sent, at the middle of the picture, and no frame is
    // played before the check: the cast must come from the touch itself.
    fixture.screen.touch(TouchPhase::began,
                         {card->area.x + card->area.width / 2, card->area.y + card->area.height / 2});
    EXPECT_LT(battle.side(Side::mine).sp, 5000) << "the field card casts before the finger lifts";
}

TEST(DuelTest, TheOpponentsEmptySlotsAskForNoFace) {
    DuelFixture fixture;
    fixture.run(Millis(800));
    // The asked files are known only from the missing ones, so no face may be added to the
    // fixture's pictures, or the first check below would fail.
    const auto missing = fixture.screen.stage.look().missing;
    const auto asked = [&missing](std::string_view file) {
        return std::find(missing.begin(), missing.end(), file) != missing.end();
    };
    // The fake screen has no faces: those of his cards are missing, and none for a slot without a card.
    EXPECT_TRUE(asked("appDownload/facehe/c2.png"));
    EXPECT_FALSE(asked("appDownload/facehe/0.png"));
}

// A win is written in two steps: the count at the end of the battle, with the first save, then the
// score and the rewards after the overlay, with the second save and the report. The checks between
// the waits keep the two apart.
TEST(DuelTest, AWinIsCountedAtItsEndAndSettledAndReportedOnceAsItsOverlayHasPlayed) {
    DuelFixture fixture;
    fixture.run(Millis(800));
    fixture.weaken(Side::theirs);
    for (int step = 0; step < 150 && !fixture.fight->battle().finished(); ++step) fixture.run(Millis(100));
    ASSERT_TRUE(fixture.fight->battle().finished());
    ASSERT_TRUE(fixture.fight->battle().result().won);
    EXPECT_EQ(fixture.player.pvp->win, 4);
    EXPECT_EQ(fixture.player.pvp->score, 100);  // The rewards and the score wait for the overlay.
    EXPECT_TRUE(fixture.reports.empty());
    EXPECT_EQ(fixture.saves, 1);  // The count, written before the win overlay plays.
    fixture.run(Millis(1000));
    EXPECT_TRUE(fixture.shows("appDownload/pvp/image/win.png"));  // The duel's own words, not the stage's.
    EXPECT_TRUE(fixture.reports.empty());
    fixture.run(Millis(5200));
    ASSERT_TRUE(fixture.duel->settlement());
    ASSERT_EQ(fixture.reports.size(), 1U);
    EXPECT_EQ(fixture.saves, 2);
    EXPECT_GT(fixture.player.pvp->score, 100);
    EXPECT_NE(fixture.reports[0].find("enemyId=them"), std::string::npos);
    // The flag is turned round in the report: a match made with `revenge` true is sent as 0.
    EXPECT_NE(fixture.reports[0].find("rev=0"), std::string::npos);  // Fixed at the start: a revenge.
    // The report carries the new total, not the gain, so it has to be built after the score has
    // been raised.
    EXPECT_NE(fixture.reports[0].find("score=" + std::to_string(*fixture.player.pvp->score)), std::string::npos);
    fixture.run(Millis(1800));
    const EndPage* page = fixture.fight->endPage();
    ASSERT_TRUE(page->shown());
    EXPECT_EQ(page->winLose()->text(), "4 / 1");
    // The page shows the old score and the gain side by side: a new total of 103 would read "100"
    // and " + 3".
    EXPECT_EQ(page->score()->text(), "100");
    EXPECT_EQ(page->plusScore()->text(), " + " + std::to_string(*fixture.player.pvp->score - 100));
    fixture.run(Millis(3000));
    // The stage's reveal with the duel's medals: the BC bar's grade and the rows of the rewards.
    bool medal = false;
    // Which medal shows depends on the grade of the fight, so any of the three will do.
    for (const char* file : {"goldbc", "sliverbc", "copperbc"})
        medal = medal || fixture.shows(std::string("appDownload/pvp/image/") + file + ".png");
    EXPECT_TRUE(medal);
    EXPECT_TRUE(fixture.shows("appDownload/boxmenu/stuff/mat1.png"));
    EXPECT_FALSE(fixture.shows("appDownload/endpage/exp.png"));  // A duel gives no experience row.
    fixture.tapEndPage();
    EXPECT_EQ(fixture.menus, std::vector<bool>{true});
    EXPECT_EQ(fixture.saves, 2);  // As it was counted and settled, not again on leaving.
    EXPECT_EQ(fixture.player.pvp->win, 4);
    EXPECT_EQ(fixture.reports.size(), 1U);
}

TEST(DuelTest, ALostDuelLowersTheScoreOnceAndShowsNoEndPage) {
    DuelFixture fixture;
    fixture.run(Millis(800));
    fixture.weaken(Side::mine);
    // With one point left to the player's card and this damage, a single blow decides the duel.
    // The 20 seconds cover the fight as well as the settlement after it.
    for (Fighter& his : fixture.fight->battle().side(Side::theirs).fighters) his.damage = 100000;
    fixture.run(Millis(20000));
    ASSERT_TRUE(fixture.fight->battle().finished());
    ASSERT_FALSE(fixture.fight->battle().result().won);
    EXPECT_EQ(fixture.player.pvp->lose, 2);
    // A missing score is read as 100 and fails the check, so a loss that wiped the score would not
    // pass for a lowered one.
    EXPECT_LT(fixture.player.pvp->score.value_or(100), 100);
    EXPECT_EQ(fixture.reports.size(), 1U);
    EXPECT_FALSE(fixture.fight->endPage()->shown());
}

TEST(DuelTest, LeavingByThePauseMenuCountsNoLossAndSendsNoReport) {
    DuelFixture fixture;
    fixture.run(Millis(6000));
    ASSERT_TRUE(fixture.tapShown("button/pause.png"));
    fixture.run(Millis(100));
    ASSERT_TRUE(fixture.tapShown("appDownload/fightScene/pausemenu/leave.png"));
    ASSERT_TRUE(fixture.tapShown("button/sure.png"));
    // The false only says that nothing was won. The record keeps the one loss and the score it
    // began with, so leaving is not settled as a defeat.
    EXPECT_EQ(fixture.menus, std::vector<bool>{false});
    EXPECT_EQ(fixture.player.pvp->lose, 1);
    EXPECT_EQ(fixture.player.pvp->score, 100);
    EXPECT_TRUE(fixture.reports.empty());
}

TEST(DuelTest, ThePauseButtonStandsUnderTheHelpButtonPausesFromTheStartAndGivesWayToSkills) {
    DuelFixture fixture;
    for (int step = 0; step < 200 && !fixture.shows("button/pause.png"); ++step) fixture.run(Millis(50));
    ASSERT_TRUE(fixture.shows("button/pause.png"));
    ASSERT_FALSE(fixture.fight->battle().inFight());  // The opponent has yet to walk in.
    for (const auto& seen : fixture.screen.stage.look().pictures) {
        if (seen.file != "button/pause.png") continue;
        // The middle is compared, not the corner, so the size of the picture does not matter:
        // drawn at its 80 by 60, it would begin at 10, 270.
        EXPECT_NEAR(seen.area.x + seen.area.width / 2, 50, 0.01);
        EXPECT_NEAR(seen.area.y + seen.area.height / 2, 300, 0.01);
    }
    ASSERT_TRUE(fixture.tapShown("button/pause.png"));
    EXPECT_TRUE(fixture.fight->battle().paused());
    fixture.fight->battle().resume();
    fixture.run(Millis(3000));
    Battle& battle = fixture.fight->battle();
    ASSERT_TRUE(battle.inFight());
    BattleSide& mine = battle.side(Side::mine);
    // Far more points than needed, so that waiting for the tap does not depend on how fast they
    // grow.
    mine.sp = 1e6;
    for (Fighter& his : battle.side(Side::theirs).fighters) his.hp = his.maxHp = 1e9;  // The skill fells nobody.
    for (int step = 0; step < 100 && !battle.canTap(mine.current); ++step) fixture.run(Millis(100));
    // Set after the wait, with no frame between it and the tap, so the battle has no chance to
    // change it before the skill is cast.
    mine.fighter().skillReady = true;
    ASSERT_TRUE(battle.canTap(mine.current));
    battle.tap(mine.current);
    fixture.run(Millis(100));
    EXPECT_FALSE(fixture.shows("button/pause.png"));  // Through the cut-in,
    fixture.run(Millis(2500));
    EXPECT_FALSE(fixture.shows("button/pause.png"));  // and the freeze,
    fixture.run(Millis(1000));
    EXPECT_TRUE(fixture.shows("button/pause.png"));  // then back.
}

TEST(PrizePictureTest, ItemsPossessionsAndCardsEachHaveTheirFolder) {
    const Catalogue& catalogue = test::shippedCatalogue();
    // The path comes without the leading `appDownload/` under which the screens ask for their
    // pictures.
    EXPECT_EQ(prizePicture("mat19", catalogue, Language::english).file, "boxmenu/stuff/mat19.png");
    const PrizePicture card = prizePicture("c21", catalogue, Language::english);
    EXPECT_EQ(card.file, "getpeople/c21.png");
    EXPECT_EQ(card.lift, 30);
    EXPECT_TRUE(prizePicture("csp21", catalogue, Language::english).file.starts_with("boxmenu/csp/"));
}

// The record already holds the new score, 123, when the page is made. The panel's 120 therefore
// has to come from `scoreBefore`, or the gain of 3 would be counted twice. The counts are taken
// from the record as they are.
TEST(PvpWinPageTest, ThePanelShowsTheCountsTheScoreBeforeTheGainAndTheRewardsAsRows) {
    const PvpRewards rewards{.won = true,
                             .scoreBefore = 120,
                             .scoreChange = 3,
                             .grade = 1.4,
                             .mvp = 2,
                             .drops = {Drop{.no = "mat1", .amount = 4200}},
                             .prizeWon = true,
                             .playTime = "12:34"};
    const DuelSetup::Win win = pvpWinPage(rewards, PvpRecord{.score = 123, .win = 7, .lose = 3}, PvpPrize{"c21", 50},
                                          test::shippedCatalogue(), Language::english);
    ASSERT_TRUE(win.facts.duel);
    EXPECT_EQ(win.facts.duel->winLose, "7 / 3");
    EXPECT_EQ(win.facts.duel->score, "120");
    EXPECT_EQ(win.facts.duel->plus, " + 3");
    EXPECT_EQ(win.facts.duel->prize, "getpeople/c21.png");
    // The same lift that the picture of a card prize asks for, handed on to the panel.
    EXPECT_EQ(win.facts.duel->prizeRaise, 30);
    EXPECT_TRUE(win.facts.duel->prizeWon);
    EXPECT_EQ(win.rewards.grade, 1.4);
    EXPECT_EQ(win.rewards.mvp, 2);
    ASSERT_EQ(win.rewards.mapDrops.size(), 1U);  // Drawn by their kind, as the stage's map drops are.
    EXPECT_EQ(win.rewards.mapDrops[0].amount, 4200);
    EXPECT_EQ(win.rewards.playTime, "12:34");
}

}  // namespace
}  // namespace fivefold
