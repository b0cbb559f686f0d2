/*
 * Plays whole fights in simulated time and checks them by what the stage shows, the state of the
 * battle, the sounds counted and the departures to the menu. A test makes a FightFixture for a
 * stage and a language, adds picture sizes where it needs them, calls build() and runs some
 * seconds to get past the opening. It then taps pictures by file name or writes straight into the
 * Battle and runs on so that the views follow. fixture.menus gains an entry per departure, so
 * comparing it with a one-element vector checks the number of departures and their kind together.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "fightFixture.h"

namespace fivefold {
namespace {

using test::FightFixture;

// Shared by the pause tests, which take its being shown as the sign that the pause menu is open.
const std::string continueButton = "appDownload/fightScene/pausemenu/continue.png";

// Leaves each fighter of the side a single hit point, so that the fight is decided within the
// simulated seconds a test allows. Only hp changes; maxHp keeps its value.
void weaken(Battle& battle, Side side) {
    for (Fighter& fighter : battle.side(side).fighters) fighter.hp = 1;
}

/// Taps the end page until the scene has left for the menu, at most ten times.
void tapUntilLeft(FightFixture& fixture) {
    // Stops at the first recorded departure, so no tap follows it from here. The bound of ten
    // rounds, 20 simulated seconds in all, lets a scene that never leaves fail in the caller's
    // check of menus instead of looping forever.
    for (int tap = 0; tap < 10 && fixture.menus.empty(); ++tap) {
        // The result is ignored on purpose: a tap may find the page not ready yet, and only menus
        // decides whether to go on.
        fixture.tapPicture("appDownload/endpage/bg.png");
        fixture.run(Millis(2000));
    }
}

TEST(FightSceneTest, AnEnglishStageHasNoStoryAndBeginsOnceBuilt) {
    FightFixture fixture("m01", Language::english);
    // Constructing the fixture does not finish the screen; the scene is built over the time that
    // build() lets pass.
    EXPECT_FALSE(fixture.fight->built());
    fixture.build();
    ASSERT_TRUE(fixture.fight->built());
    EXPECT_TRUE(fixture.fight->battle().started());
    EXPECT_FALSE(fixture.shows("appDownload/story/skip.png"));
    fixture.run(Millis(5000));
    EXPECT_TRUE(fixture.fight->battle().inFight());
}

TEST(FightSceneTest, ASuspendBeforeTheScreenIsBuiltDoesNotStallTheBuild) {
    FightFixture fixture("m01", Language::english);
    // Some time passes before the suspend, so that it arrives with the build already begun rather
    // than at the very start.
    fixture.run(Millis(60));
    fixture.screen.stage.system(SystemEvent::suspend);
    fixture.screen.stage.system(SystemEvent::resume);
    fixture.build();
    ASSERT_TRUE(fixture.fight->built());
    EXPECT_TRUE(fixture.fight->battle().started());
}

TEST(FightSceneTest, ASuspendDuringTheFightComesBackUnderThePauseMenu) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    fixture.run(Millis(5000));
    // Taken just before the suspend, since the opening may have played sounds of its own; only the
    // difference counts.
    const int plays = fixture.screen.audio.plays;
    fixture.screen.stage.system(SystemEvent::suspend);
    EXPECT_EQ(fixture.screen.audio.plays, plays + 1);  // The pause button's sound.
    fixture.screen.stage.system(SystemEvent::resume);
    fixture.run(Millis(100));
    // The system's resume does not continue the battle. It stays paused until the player taps
    // continue, which also removes the menu.
    EXPECT_TRUE(fixture.fight->battle().paused());
    EXPECT_TRUE(fixture.shows(continueButton));
    ASSERT_TRUE(fixture.tapPicture(continueButton));
    EXPECT_FALSE(fixture.fight->battle().paused());
    EXPECT_FALSE(fixture.shows(continueButton));
}

TEST(FightSceneTest, ASuspendDuringTheOpeningHoldsItsStepsUntilContinue) {
    const std::string pauseButton = "button/pause.png";  // Shown by the opening's last step, 1950 ms into it.
    // Counts the frames until the pause button appears. A first fixture measures this, so the
    // second can be stopped shortly before that moment without the test knowing how long the build
    // takes. If the button came after 150 frames, the second fixture would run 120 frames, or 2000
    // ms, before its suspend.
    int shownAt = 0;
    {
        FightFixture fixture("m01", Language::english);
        // The look is taken before each frame, so shownAt ends as the number of frames run. The
        // limit of 600 frames is ten seconds.
        for (; shownAt < 600 && !fixture.shows(pauseButton); ++shownAt) fixture.run(Millis(1000.0 / 60));
        // Reaching the limit means the button was never seen, and the frame count would then be
        // useless for the second run.
        ASSERT_LT(shownAt, 600);
    }
    FightFixture fixture("m01", Language::english);
    fixture.run(Millis((shownAt - 30) * 1000.0 / 60));  // Half a second before that step, the opening under way.
    fixture.screen.stage.system(SystemEvent::suspend);
    fixture.screen.stage.system(SystemEvent::resume);
    // Four times the half second that was left: had the opening's steps gone on during the pause,
    // the button would be visible by now.
    fixture.run(Millis(2000));
    EXPECT_FALSE(fixture.shows(pauseButton));
    ASSERT_TRUE(fixture.tapPicture(continueButton));
    // Covers the remaining half second with room to spare, as the held steps go on from where they
    // stopped.
    fixture.run(Millis(1000));
    EXPECT_TRUE(fixture.shows(pauseButton));
}

// The help button pauses as the pause button does and the help page continues as the continue button does: each
// with the button's sound.
TEST(FightSceneTest, TheHelpPageOpensAndClosesWithTheButtonSound) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    fixture.run(Millis(5000));
    int plays = fixture.screen.audio.plays;
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/tip.png"));
    EXPECT_TRUE(fixture.shows("appDownload/fightScene/hint.png"));
    EXPECT_TRUE(fixture.fight->battle().paused());
    EXPECT_EQ(fixture.screen.audio.plays, plays + 1);
    // Counted afresh, so that the closing tap is measured on its own and not together with the
    // opening one.
    plays = fixture.screen.audio.plays;
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/hint.png"));
    EXPECT_FALSE(fixture.shows("appDownload/fightScene/hint.png"));
    EXPECT_FALSE(fixture.fight->battle().paused());
    EXPECT_EQ(fixture.screen.audio.plays, plays + 1);
}

TEST(FightSceneTest, ThePauseMenuLiesOverTheCardZoneAndItsLeaveLeavesOnce) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    fixture.run(Millis(5000));
    ASSERT_TRUE(fixture.tapPicture("button/pause.png"));
    fixture.run(Millis(100));
    // One snapshot serves both searches, because the indices can only be compared within the same
    // list. It runs from back to front, so the greater index lies nearer the player.
    const auto pictures = fixture.screen.stage.look().pictures;
    // -1 stands for not found. If a file is drawn more than once, the loop keeps the last index,
    // that of its frontmost copy.
    std::ptrdiff_t card = -1, resume = -1;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].file == "appDownload/mycard/c1.png") card = static_cast<std::ptrdiff_t>(i);
        if (pictures[i].file == continueButton) resume = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(resume, 0);
    EXPECT_GT(resume, card);
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/pausemenu/leave.png"));
    ASSERT_TRUE(fixture.tapPicture("button/sure.png"));
    // A second, hasty tap on the confirmation. Whether it still finds the button doesn't matter,
    // only that it adds no second entry to menus.
    fixture.tapPicture("button/sure.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{false});
}

TEST(FightSceneTest, TheStoryStartsTheFightOnceWhateverIsTapped) {
    FightFixture fixture("m01", Language::traditional);
    // In this language the story comes first, and the battle stays unstarted until the story has
    // given way.
    fixture.build();
    ASSERT_TRUE(fixture.shows("appDownload/story/skip.png"));
    EXPECT_FALSE(fixture.fight->battle().started());
    fixture.tapPicture("appDownload/story/skip.png");
    // Repeats the skip as an impatient player would; it must neither start the battle again nor
    // lead out of the scene.
    fixture.tapPicture("appDownload/story/skip.png");
    EXPECT_TRUE(fixture.fight->battle().started());
    EXPECT_FALSE(fixture.shows("appDownload/story/skip.png"));
    EXPECT_TRUE(fixture.menus.empty());
}

/// The line the story is typing: the text whose top lies 400 units above the bottom edge.
std::string storyLine(FightFixture& fixture) {
    // The stage is 1024 units high, so the wanted y is 624, give or take less than one unit: 623.5
    // matches, 625 does not.
    for (const auto& seen : fixture.screen.stage.look().texts)
        if (std::abs(seen.area.y - (1024 - 400)) < 1) return seen.text;
    // Empty when no text stands at that height.
    return {};
}

// The story's typewriter runs on the battle's clock: a suspend while a line is typed holds it under the pause menu,
// which comes over the story; continue types on, and the battle begins as the story gives way.
TEST(FightSceneTest, ASuspendDuringTheStoryHoldsItsLineUnderThePauseMenu) {
    FightFixture fixture("m01", Language::traditional);
    fixture.build();
    fixture.screen.stage.system(SystemEvent::suspend);
    fixture.screen.stage.system(SystemEvent::resume);
    // Taken after the suspend, so it is the held state of the line, however much of it had been
    // typed.
    const std::string typed = storyLine(fixture);
    fixture.run(Millis(2000));
    EXPECT_EQ(storyLine(fixture), typed);
    EXPECT_TRUE(fixture.fight->battle().paused());
    fixture.tapPicture("appDownload/story/skip.png");  // The pause menu's backdrop takes it.
    EXPECT_FALSE(fixture.fight->battle().started());
    ASSERT_TRUE(fixture.tapPicture(continueButton));
    EXPECT_FALSE(fixture.fight->battle().paused());
    fixture.run(Millis(200));
    // The sizes are in bytes, so one typed character may add several. The check therefore asks
    // only that the line has grown.
    EXPECT_GT(storyLine(fixture).size(), typed.size());
    EXPECT_FALSE(fixture.fight->battle().started());
    ASSERT_TRUE(fixture.tapPicture("appDownload/story/skip.png"));
    // Gives the opening, which follows the story, time to end, so that the fight itself is on.
    fixture.run(Millis(5000));
    EXPECT_TRUE(fixture.fight->battle().inFight());
    EXPECT_FALSE(fixture.fight->battle().paused());
}

TEST(FightSceneTest, TheStorysLeaveButtonLeavesOnceWithoutRewards) {
    FightFixture fixture("m01", Language::simplified);
    fixture.build();
    ASSERT_TRUE(fixture.tapPicture("appDownload/story/menu.png"));
    // The repeated tap must not record a second departure.
    fixture.tapPicture("appDownload/story/menu.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{false});
    EXPECT_FALSE(fixture.fight->battle().started());
}

TEST(FightSceneTest, AWonStageRevealsTheEndPageAndLeavesOnce) {
    FightFixture fixture("m01", Language::english);
    const int level = fixture.player.lv;
    fixture.build();
    // Weakened once the screen is built and before the fight starts, so the win comes early in the
    // 12 seconds below.
    weaken(fixture.fight->battle(), Side::theirs);
    fixture.run(Millis(12000));
    ASSERT_TRUE(fixture.fight->battle().finished());
    EXPECT_TRUE(fixture.fight->battle().result().won);
    // The result is known before the end page is complete; this is the time for its reveal.
    fixture.run(Millis(8000));
    EXPECT_TRUE(fixture.shows("appDownload/endpage/title.png"));
    tapUntilLeft(fixture);
    // One more tap after the departure, to show that it is not recorded twice.
    fixture.tapPicture("appDownload/endpage/bg.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{true});
    // The win may or may not be enough for a new level, but must not lower it.
    EXPECT_GE(fixture.player.lv, level);
    EXPECT_EQ(fixture.player.clearStage, std::vector<std::string>{"m01"});  // Settled once.
    EXPECT_EQ(fixture.saves, 1);  // The settled record is written once, not again on the way out.
}

TEST(FightSceneTest, OnlyTheFirstWinOfTheFirstMapsLastStageLetsTheMenuAskForARating) {
    struct Case {
        const char* stage;
        const char* recordMap;
        bool asks;
    };
    // The second and third cases each change one thing from the first: the player's record, then
    // the stage. Both conditions are thus shown to be needed.
    for (const Case& c : {Case{"m06", "map00", true}, Case{"m06", "map01", false}, Case{"m05", "map00", false}}) {
        FightFixture fixture(c.stage, Language::english);
        fixture.player.recordMap = c.recordMap;
        fixture.build();
        weaken(fixture.fight->battle(), Side::theirs);
        fixture.run(Millis(60000));
        // Checked before the flag, since an undecided or lost fight would leave it unset for the
        // wrong reason in the two cases that expect false.
        ASSERT_TRUE(fixture.fight->battle().finished()) << c.stage;
        ASSERT_TRUE(fixture.fight->battle().result().won) << c.stage;
        EXPECT_EQ(fixture.firstMapCleared, c.asks) << c.stage << " with " << c.recordMap;
    }
}

TEST(FightSceneTest, TheEndTakesACoolingCardsMaskAway) {
    FightFixture fixture("m01", Language::english);
    fixture.screen.graphics.add("appDownload/mycard/mask.png", {90, 120});
    fixture.build();
    fixture.run(Millis(3000));  // The opening has brought the card zone in.
    Fighter& card = fixture.fight->battle().side(Side::mine).fighters[0];
    // The cooldown is written straight into the fighter, which spares the test from playing a
    // skill to get one.
    card.cooling = true;
    card.cooldownShown = 17;
    fixture.run(Millis(100));
    // Shows that the mask was really drawn. Without this, its absence at the end would prove
    // nothing.
    EXPECT_TRUE(fixture.shows("appDownload/mycard/mask.png"));
    weaken(fixture.fight->battle(), Side::theirs);
    fixture.run(Millis(12000));
    ASSERT_TRUE(fixture.fight->battle().finished());
    ASSERT_TRUE(fixture.fight->battle().result().won);
    EXPECT_FALSE(fixture.shows("appDownload/mycard/mask.png"));  // Through the stage clear, with its count.
}

TEST(FightSceneTest, TheBarsAreDrawnByTheShiftOfTheirMaskPictures) {
    FightFixture fixture("m01", Language::english);
    // The expected shifts below are built from these widths, so a size changed here must be
    // changed there too.
    const std::vector<std::pair<std::string, Size>> pictures{
        {"fightScene/me/hp2.png", {250, 18}},   {"fightScene/his/hp2.png", {268, 18}},
        {"fightScene/me/bc2.png", {425, 14}},   {"fightScene/his/bc2.png", {425, 14}},
        {"fightScene/hpmask.png", {268, 18}},   {"fightScene/bcmask.png", {425, 14}},
        {"cardzone/cardhpvalue2.png", {80, 6}}, {"cardzone/hpmask.png", {80, 6}},
        {"cardzone/sp.png", {576, 10}},         {"cardzone/spmask.png", {576, 10}}};
    for (const auto& [file, size] : pictures) fixture.screen.graphics.add(downloaded(file), size);
    fixture.build();
    fixture.run(Millis(3000));
    Battle& battle = fixture.fight->battle();
    Fighter& card = battle.side(Side::mine).fighters[0];
    // A bar's mask moves by the share that is missing, times the bar's width. A quarter of the
    // health left means three quarters missing, so the 250 wide bar expects a shift of 187.5.
    card.hp = card.maxHp / 4;
    Fighter& enemy = battle.side(Side::theirs).fighter();
    enemy.hp = enemy.maxHp / 2;
    // The expected shifts take 20000 as a fifth of the gauge and 60000 as three fifths, which
    // makes 100000 a full one. In the same way 1000 sp counts as a fifth of 5000.
    battle.side(Side::mine).gauge = 20000;
    battle.side(Side::theirs).gauge = 60000;
    battle.side(Side::mine).sp = 1000;
    // Long enough for the views to follow the new values, and short because the comparisons below
    // are exact and a battle running on could move them.
    fixture.run(Millis(20));
    // Where each mask stands from the bar's left edge; a mask at rest lies on the bar.
    const auto maskLeft = [&fixture](const std::string& file) -> std::optional<double> {
        for (const auto& seen : fixture.screen.stage.look().pictures) {
            const auto object = seen.object.lock();
            // The look holds only weak references, so the object must be locked and found alive
            // before its mask is read.
            if (seen.file != downloaded(file) || !object || !object->mask) continue;
            // From the mask's middle to its left edge, then from the object's anchor to the bar's
            // left edge. An offset of 187.5 with a mask 250 wide and an anchor offset of 125 gives
            // 187.5 - 125 + 125 = 187.5.
            return object->mask->offset.x - object->mask->size.width / 2 + object->anchorOffset().x;
        }
        return std::nullopt;
    };
    // The player's HP bar empties from its left, the enemy's from its right; the BC bars the other way round.
    EXPECT_DOUBLE_EQ(maskLeft("fightScene/me/hp2.png").value_or(-1), 250 * 0.75);
    // The sign gives the direction: a mask moved left uncovers the bar's right end, one moved
    // right its left end. Here half of 268 is missing, so -134.
    EXPECT_DOUBLE_EQ(maskLeft("fightScene/his/hp2.png").value_or(-1), -268 * 0.5);
    EXPECT_DOUBLE_EQ(maskLeft("fightScene/me/bc2.png").value_or(-1), -425 * 0.8);
    EXPECT_DOUBLE_EQ(maskLeft("fightScene/his/bc2.png").value_or(-1), 425 * 0.4);
    EXPECT_DOUBLE_EQ(maskLeft("cardzone/cardhpvalue2.png").value_or(-1), -80 * 0.75);
    EXPECT_DOUBLE_EQ(maskLeft("cardzone/sp.png").value_or(-1), -576 * 0.8);
}

TEST(FightSceneTest, TheCutInOpensNamesTheSkillAndFliesThePortraitInAndOut) {
    FightFixture fixture("m01", Language::english);
    for (const char* file : {"fightScene/cutin/open.png", "story/people/c1.png"})
        fixture.screen.graphics.add(downloaded(file), {200, 100});
    fixture.screen.graphics.add(downloaded("fightScene/cutin/skill.png"), {40, 64});  // Narrower than any name.
    fixture.screen.graphics.add("button/pause.png", {72, 72});
    // Gives a size to the sprites c1 to c118, so the test need not know which enemy the stage
    // brings; enemyTint later looks for any of them.
    for (int id = 1; id <= 118; ++id)
        fixture.screen.graphics.add(downloaded("sprite/c" + std::to_string(id) + ".png"), {10, 10});
    fixture.build();
    fixture.run(Millis(4000));
    Battle& battle = fixture.fight->battle();
    ASSERT_TRUE(battle.inFight());
    BattleSide& mine = battle.side(Side::mine);
    // More than enough sp for the skill, so that its cost can't keep the tap from counting.
    mine.sp = 1e6;
    // Enemies that the skill can't bring down, as a won fight would cut the checks of its effect
    // short.
    for (Fighter& enemy : battle.side(Side::theirs).fighters) enemy.hp = enemy.maxHp = 1e9;
    // Waits for a moment at which the current card accepts a tap, for at most 100 steps of 50 ms,
    // or five seconds.
    for (int step = 0; step < 100 && !battle.canTap(mine.current); ++step) fixture.run(Millis(50));
    mine.fighter().skillReady = true;
    ASSERT_TRUE(battle.canTap(mine.current));
    battle.tap(mine.current);
    // The middle of the portrait, or empty while it is not on the stage.
    const auto portraitX = [&fixture]() -> std::optional<double> {
        for (const auto& seen : fixture.screen.stage.look().pictures)
            if (seen.file == downloaded("story/people/c1.png")) return seen.area.x + seen.area.width / 2;
        return std::nullopt;
    };
    // The times below add up from the tap: 50, 150, 450, 900, 1050, 1650, 3650 and 3750 ms. A
    // changed run moves all the later ones.
    fixture.run(Millis(50));
    EXPECT_FALSE(fixture.shows(downloaded("fightScene/cutin/open.png")));
    fixture.run(Millis(100));
    EXPECT_TRUE(fixture.shows(downloaded("fightScene/cutin/open.png")));
    EXPECT_FALSE(fixture.shows(downloaded("fightScene/cutin/skill.png")));
    EXPECT_FALSE(portraitX());
    fixture.run(Millis(300));  // At 450 ms: the name's panel, and the portrait flown in.
    EXPECT_TRUE(fixture.shows(downloaded("fightScene/cutin/skill.png")));
    ASSERT_TRUE(portraitX());
    // The screen is 576 wide and the portrait was given a width of 200, so its middle rests at
    // 376. The tolerance allows for the last trace of the flight.
    EXPECT_NEAR(*portraitX(), 576 - 200, 0.5);
    Rect banner;
    for (const auto& seen : fixture.screen.stage.look().pictures)
        if (seen.file == downloaded("fightScene/cutin/skill.png")) banner = seen.area;
    for (const auto& seen : fixture.screen.stage.look().texts) {
        if (seen.kind != TextKind::system || seen.text.empty()) continue;
        EXPECT_GE(seen.area.x, 0) << seen.text;  // A long English name stays on the screen,
        EXPECT_LE(seen.area.x + seen.area.width, 576) << seen.text;
        // Texts wholly above or below the banner don't belong to it and are passed over. With a
        // banner from 480 to 544, a text from 550 to 570 is skipped and one from 500 to 530 is
        // checked.
        if (seen.area.y > banner.y + banner.height || seen.area.y + seen.area.height < banner.y) continue;
        EXPECT_GE(seen.area.x, banner.x) << seen.text;  // on its banner.
        EXPECT_LE(seen.area.x + seen.area.width, banner.x + banner.width) << seen.text;
    }
    fixture.run(Millis(450));  // At 900 ms: flying out.
    ASSERT_TRUE(portraitX());
    EXPECT_LT(*portraitX(), 576 - 200);
    fixture.run(Millis(150));  // At 1050 ms: all gone, the effect under way.
    EXPECT_FALSE(fixture.shows(downloaded("fightScene/cutin/open.png")));
    EXPECT_FALSE(fixture.shows(downloaded("fightScene/cutin/skill.png")));
    EXPECT_FALSE(portraitX());
    EXPECT_FALSE(fixture.shows("button/pause.png"));  // Through the cut-in and the freeze,
    EXPECT_FALSE(fixture.shows("black.png"));         // and the veil waits 520 ms into the freeze,
    fixture.run(Millis(600));
    EXPECT_TRUE(fixture.shows("black.png"));
    // The enemy struck by the effect stays red through it, shaking about its resting place.
    const auto enemyTint = [&fixture]() -> std::optional<Color> {
        for (const auto& seen : fixture.screen.stage.look().pictures) {
            const auto figure = seen.object.lock();
            // Both sides' figures use sprite files with this prefix, so the position tells them
            // apart: the enemy stands right of 288, the middle of the screen.
            if (figure && seen.file.starts_with(downloaded("sprite/c")) && figure->x > 288) return figure->tint;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(enemyTint());
    EXPECT_EQ(*enemyTint(), (Color{1, 0, 0, 1}));
    fixture.run(Millis(2000));
    // A default Color is the untinted state, so the red must be gone once the effect is over.
    EXPECT_EQ(enemyTint().value_or(Color{}), Color{});
    EXPECT_TRUE(fixture.shows("button/pause.png"));  // then the button is back,
    fixture.run(Millis(100));
    EXPECT_FALSE(fixture.shows("black.png"));  // and the veil lifts as the effect's 2050 ms end.
}

TEST(FightSceneTest, ALostStageShowsTheFailPageAndLeavesOnce) {
    FightFixture fixture("m01", Language::english);
    fixture.screen.graphics.add("appDownload/failpage/fail.png", {200, 100});
    fixture.build();
    fixture.loseAndLeave();
    // A lost stage must not enter the list of cleared ones.
    EXPECT_TRUE(fixture.player.clearStage.empty());
}

TEST(FightSceneTest, TheFailPageDarkensTheCardRowAndNamesAnEmptiedGauge) {
    for (const bool gaugeOut : {false, true}) {
        FightFixture fixture("m01", Language::english);
        for (const char* file : {"failpage/fail.png", "failpage/gauge.png"})
            fixture.screen.graphics.add(downloaded(file), {200, 100});
        fixture.build();
        fixture.run(Millis(4000));
        BattleSide& mine = fixture.fight->battle().side(Side::mine);
        // Two ways to lose. With the gauge, the cards get so much health that only the empty gauge
        // can end the fight. Without it, min() takes a card with 40 hp down to 1 but leaves a
        // fallen one at 0 instead of reviving it.
        for (Fighter& card : mine.fighters) card.hp = gaugeOut ? (card.maxHp = 1e9) : std::min(card.hp, 1.0);
        if (gaugeOut) mine.gauge = 1;
        fixture.run(Millis(15000));
        ASSERT_TRUE(fixture.fight->battle().finished()) << gaugeOut;
        ASSERT_FALSE(fixture.fight->battle().result().won) << gaugeOut;
        EXPECT_EQ(fixture.shows(downloaded("failpage/gauge.png")), gaugeOut);
        std::ptrdiff_t backdrop = -1, card = -1;  // The look lists what is seen from the back to the front.
        const auto pictures = fixture.screen.stage.look().pictures;
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            if (pictures[k].file == downloaded("fightScene/bgblack.png")) backdrop = static_cast<std::ptrdiff_t>(k);
            if (pictures[k].file == downloaded("mycard/c1.png")) card = static_cast<std::ptrdiff_t>(k);
        }
        // Needed beside the next check, which a card that was never drawn, still at -1, would also
        // satisfy.
        EXPECT_GT(card, -1) << gaugeOut;
        EXPECT_GT(backdrop, card) << gaugeOut;
    }
}

TEST(FightSceneTest, NoFileIsReadOnceTheBattleRuns) {
    FightFixture fixture("m01", Language::english);
    fixture.build();
    // Whatever the first ten seconds of the battle use has to be loaded by the time build() ends;
    // a picture or sound fetched later raises this count and fails the test.
    const std::size_t reads = fixture.files.reads.size();
    fixture.run(Millis(10000));
    EXPECT_EQ(fixture.files.reads.size(), reads);
}

}  // namespace
}  // namespace fivefold
