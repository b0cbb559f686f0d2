/*
 * Plays boss raids on a fake stage and checks what the player sees and is paid. BossFixture sets
 * up a raid on "c12", hands it to makeBossScene through FightFixture's scene maker and registers
 * further pictures. A test then calls build(), moves time on with run(), taps pictures, and reads
 * back the battle, the player and the exits listed in `menus`. Two tests need no scene and check
 * statusIcons and raidRewardRows on hand-made values.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "fight/fightFixture.h"
#include "gameFunction/boss/raidChallenge.h"
#include "gameFunction/boss/raidTables.h"
#include "gameFunction/fight/battleFixture.h"
#include "gameScene/boss/bossScene.h"
#include "gameScene/fight/statusRows.h"

namespace fivefold {
namespace {

using test::FightFixture;

const std::string prizePicture = "appDownload/boxmenu/stuff/mat3.png";
// The pictures a first-win prize may show; 8, for example, gives
// "appDownload/boxmenu/stuff/mat8.png". The prize is drawn, so the win test accepts any of them.
const std::vector<std::string> firstWinPictures = [] {
    std::vector<std::string> files;
    for (int item : {8, 9, 10, 11, 12, 28, 29, 30})
        files.push_back("appDownload/boxmenu/stuff/mat" + std::to_string(item) + ".png");
    return files;
}();

/// The boss accepted at the dialog's OK, fixed before the scene is made.
struct AcceptedBoss {
    // The fixed seed gives a level the same stage on every run. The chance then replaces the one
    // bossStageSet chose: 100 makes the boss card certain, 0 rules it out.
    AcceptedBoss(int level, double cardChance) {
        SeededRandom draws{3};
        raid = bossStageSet("c12", level, draws);
        raid.bossCardChance = cardChance;
    }
    RaidStage raid;
};

/// A raid on the boss card "c12" at `level`, its card won at `cardChance` percent.
struct BossFixture : AcceptedBoss, FightFixture {
    // AcceptedBoss must stay the first base: FightFixture's constructor already goes to the scene
    // and runs two frames, and the maker below reads `raid` then. With the bases swapped it would
    // read an unbuilt stage.
    explicit BossFixture(int level, Language language = Language::english, double cardChance = 100)
        : AcceptedBoss(level, cardChance), FightFixture("m01", language, [this](FightSceneServices services) {
              return makeBossScene(std::move(services), raid);
          }) {
        // The screen's first picture is asked for 50 ms after the scene's creation.
        screen.graphics.add("appDownload/background/boss1.png", {576, 1024});
        screen.graphics.add("appDownload/failpage/fail.png", {200, 100});
        screen.graphics.add(prizePicture, {60, 60});
        screen.graphics.add("appDownload/endpage/noprise.png", {60, 60});
        for (const std::string& file : firstWinPictures) screen.graphics.add(file, {60, 60});
    }

    bool ownsBossCard() const {
        return std::ranges::any_of(player.myCards, [](const OwnedCard& card) { return card.id == "c12"; });
    }
    // Taps the end page every two seconds until an exit is reported in `menus`. It gives up after
    // ten taps, so a page that stays fails the caller's check instead of hanging.
    void tapUntilLeft() {
        for (int tap = 0; tap < 10 && menus.empty(); ++tap) {
            tapPicture("appDownload/endpage/bg.png");
            run(Millis(2000));
        }
    }
};

TEST(BossSceneTest, TheRaidTellsNoStoryAndFightsTheBossAloneBeforeItsBackground) {
    BossFixture fixture(1, Language::traditional);  // The stage last played has a story in Chinese.
    fixture.build();
    ASSERT_TRUE(fixture.fight->built());
    Battle& battle = fixture.fight->battle();
    EXPECT_TRUE(battle.started());
    EXPECT_FALSE(fixture.shows("appDownload/story/skip.png"));
    EXPECT_TRUE(fixture.shows("appDownload/background/boss1.png"));
    ASSERT_EQ(battle.side(Side::theirs).fighters.size(), 1u);
    EXPECT_EQ(battle.side(Side::theirs).fighters[0].id, "c12");
    EXPECT_EQ(battle.rules().statusTick, Millis(50));
    ASSERT_TRUE(fixture.fight->battleView());
    const Handle<Sprite> figure = fixture.fight->battleView()->figure(Side::theirs, 0);
    ASSERT_TRUE(figure);
    EXPECT_DOUBLE_EQ(figure->yScale, 1.3 * 1.4);  // The boss stands larger than the card it comes from.
}

TEST(BossSceneTest, ThePauseButtonPausesFromTheMomentItShows) {
    BossFixture fixture(30);
    fixture.screen.graphics.add("button/pause.png", {72, 72});
    fixture.build();
    // run() moves in whole frames of about 16.7 ms, so each step here is one frame and the wait
    // lasts at most about 5 s. Stopping at the first frame with the button makes the checks below
    // hold for that moment.
    for (int step = 0; step < 300 && !fixture.shows("button/pause.png"); ++step) fixture.run(Millis(10));
    ASSERT_TRUE(fixture.shows("button/pause.png"));
    EXPECT_FALSE(fixture.fight->battle().inFight());  // Within the raid's first second.
    ASSERT_TRUE(fixture.tapPicture("button/pause.png"));
    EXPECT_TRUE(fixture.fight->battle().paused());
}

TEST(BossSceneTest, TheHelpPagePausesAndContinuesWithTheButtonsSound) {
    BossFixture fixture(highestBossLevel);
    fixture.screen.graphics.add("appDownload/fightScene/tip.png", {64, 64});
    fixture.screen.graphics.add("appDownload/fightScene/hint.png", {500, 700});
    fixture.build();
    fixture.run(Millis(4000));  // In the fight.
    ASSERT_TRUE(fixture.fight->battle().inFight());
    // Counted afresh just before each tap, so earlier fight sounds don't matter; the one frame
    // tapPicture runs must add exactly one sound.
    int plays = fixture.screen.audio.plays;
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/tip.png"));
    EXPECT_TRUE(fixture.fight->battle().paused());
    EXPECT_EQ(fixture.screen.audio.plays, plays + 1);  // As the pause button sounds.
    plays = fixture.screen.audio.plays;
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/hint.png"));
    EXPECT_FALSE(fixture.fight->battle().paused());
    EXPECT_EQ(fixture.screen.audio.plays, plays + 1);  // As the pause menu's continue sounds.
}

TEST(BossSceneTest, TheHelpPageOpenedInTheOpeningHoldsTheFightUntilItCloses) {
    BossFixture fixture(highestBossLevel);
    fixture.screen.graphics.add("appDownload/fightScene/tip.png", {64, 64});
    fixture.screen.graphics.add("appDownload/fightScene/hint.png", {500, 700});
    fixture.build();
    fixture.run(Millis(300));
    ASSERT_FALSE(fixture.fight->battle().inFight());
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/tip.png"));
    // Far longer than the opening: the test above finds the same level in the fight 4 s after
    // build(), so here only the open page can be holding the blows back.
    fixture.run(Millis(8000));
    EXPECT_FALSE(fixture.fight->battle().inFight()) << "no blow under the page";
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/hint.png"));
    fixture.run(Millis(4000));
    EXPECT_TRUE(fixture.fight->battle().inFight());
}

TEST(BossSceneTest, AWonRaidPaysOnceWithTheFirstWinPrizeAndTheBossCard) {
    BossFixture fixture(1);  // A level-1 boss has no health: the first blow fells it.
    fixture.build();
    fixture.run(Millis(12000));
    ASSERT_TRUE(fixture.fight->battle().finished());
    ASSERT_TRUE(fixture.fight->battle().result().won);
    EXPECT_EQ(fixture.player.bossPassTime, std::optional<bool>(true));
    EXPECT_TRUE(fixture.ownsBossCard());  // Owned, so a team may take it.
    // Taken once the win is paid, with the boss card already in it; the end page and the taps that
    // leave must add nothing.
    const auto cards = fixture.player.myCards.size();
    fixture.run(Millis(12000));
    EXPECT_TRUE(fixture.shows("appDownload/endpage/title.png"));
    EXPECT_FALSE(fixture.shows(prizePicture)) << "the first win shows the prize drawn, not the soul";
    EXPECT_TRUE(std::ranges::any_of(firstWinPictures, [&](const std::string& file) { return fixture.shows(file); }));
    fixture.tapUntilLeft();
    // One tap more than needed: `menus` must still hold a single true, so leaving twice would fail
    // here.
    fixture.tapPicture("appDownload/endpage/bg.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{true});
    EXPECT_EQ(fixture.player.myCards.size(), cards);  // Settled once.
}

TEST(BossSceneTest, ALaterWinPaysNoFirstWinPrize) {
    BossFixture fixture(1, Language::english, 0);
    // The scene already exists, but the battle has yet to run, which is early enough for the
    // settlement to find an earlier win and withhold the first-win prize.
    fixture.player.bossPassTime = true;
    fixture.build();
    fixture.run(Millis(24000));
    ASSERT_TRUE(fixture.fight->battle().result().won);
    EXPECT_FALSE(fixture.ownsBossCard());
    EXPECT_FALSE(fixture.shows(prizePicture)) << "the third bonus was not won";
    EXPECT_TRUE(fixture.shows("appDownload/endpage/noprise.png"));
}

TEST(BossSceneTest, ALostRaidShowsTheFailPageAndPaysNothing) {
    BossFixture fixture(highestBossLevel);
    fixture.build();
    // Cuts the player's cards to at most 1 health, plays 15 s, and checks the fail page and the
    // single exit. The player is checked below: no card, although its chance is 100.
    fixture.loseAndLeave();
    EXPECT_FALSE(fixture.player.bossPassTime.has_value());
    EXPECT_FALSE(fixture.ownsBossCard());
}

TEST(BossSceneTest, TheRaidIsLeftOnceFromThePauseMenu) {
    BossFixture fixture(highestBossLevel);
    fixture.build();
    fixture.run(Millis(3500));  // The pause button shows as the opening hands over; the boss has not swung yet.
    ASSERT_TRUE(fixture.tapPicture("button/pause.png"));
    fixture.run(Millis(100));
    EXPECT_TRUE(fixture.fight->battle().paused());
    ASSERT_TRUE(fixture.tapPicture("appDownload/fightScene/pausemenu/leave.png"));
    ASSERT_TRUE(fixture.tapPicture("button/sure.png"));
    // The result is left unchecked, as the button may be gone; a second confirmation must not add
    // a second exit.
    fixture.tapPicture("button/sure.png");
    EXPECT_EQ(fixture.menus, std::vector<bool>{false});
    EXPECT_FALSE(fixture.player.bossPassTime.has_value());
}

TEST(BossSceneTest, ManyRewardRowsStandOneStepApartAtFullSize) {
    BossFixture fixture(45);  // A high tier drops many rows.
    fixture.player.teaching = false;
    fixture.screen.graphics.add("appDownload/endpage/plus.png", {40, 40});
    fixture.build();
    fixture.fight->battle().side(Side::theirs).fighters[0].hp = 1;
    fixture.run(Millis(30000));
    ASSERT_TRUE(fixture.fight->battle().result().won);
    std::vector<Rect> rows;
    for (const auto& picture : fixture.screen.stage.look().pictures)
        if (picture.file == "appDownload/endpage/plus.png") rows.push_back(picture.area);
    // Guards the loop, which would pass on an empty list, and asks for enough rows to reveal any
    // squeezing. The fourth, n = 3, belongs at x = 200 - 36 = 164 and y = 350 + 189 = 539.
    ASSERT_GE(rows.size(), 4u);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Row n + 1 at (150 - 12 n, 350 + 63 n); its plus sign 50 units to the right, at its own size.
        EXPECT_NEAR(rows[n].x + rows[n].width / 2, 200 - 12.0 * static_cast<double>(n), 0.01) << n;
        EXPECT_NEAR(rows[n].y + rows[n].height / 2, 350 + 63.0 * static_cast<double>(n), 0.01) << n;
        EXPECT_NEAR(rows[n].width, 40, 0.01) << n;
    }
}

TEST(BossSceneTest, TheResultsKeepTheRaidsPaceAfterTheBonuses) {
    const std::string title = "appDownload/endpage/resulttitle.png", light = "appDownload/endpage/light.png",
                      badge = "appDownload/endpage/mvp.png";
    BossFixture fixture(45);
    for (const std::string& file : {title, light, badge}) fixture.screen.graphics.add(file, {60, 60});
    fixture.build();
    fixture.fight->battle().side(Side::theirs).fighters[0].hp = 1;
    // Steps single frames, for at most 100 s, so the first frame with the result title is the zero
    // point of the times below.
    for (int frame = 0; frame < 6000 && !fixture.shows(title); ++frame) fixture.run(Millis(1000.0 / 60));
    ASSERT_TRUE(fixture.shows(title));
    ASSERT_TRUE(fixture.fight->battle().result().won);
    // The prize group sets off 300 ms after the bonuses and stands 500 ms later; then the MVP's turn begins.
    fixture.run(Millis(760));
    EXPECT_FALSE(fixture.shows(light));
    fixture.run(Millis(80));
    EXPECT_TRUE(fixture.shows(light));
    EXPECT_FALSE(fixture.shows(badge)) << "the badge waits for the MVP's group to set off";
    fixture.run(Millis(1000));
    EXPECT_TRUE(fixture.shows(badge));
}

TEST(BossSceneTest, StatusIconsListACardsRaisesAndTheBossesImmunitiesInTheirOrder) {
    Fighter card = test::cardOf("c1");
    card.powUp = 0.1;
    // Added to the passive 0.5 this would be +0.1 and a raise; the expected "neff/atk.png" shows
    // that the passive is left out of the sum.
    card.atkUp = -0.4;
    card.pAtkUp = 0.5;  // A passive's raise shows nothing.
    card.skill = Skill{.cost = 900};
    card.baseCost = 1000;
    card.stun = card.unchange = 1;
    EXPECT_EQ(statusIcons(card), (std::vector<std::string>{"buff/pow.png", "neff/atk.png", "buff/sp.png",
                                                           "neff/stun.png", "neff/unchange.png"}));
    Fighter boss = test::flatFighter("c12", 100, 1);
    // The index in propertyImmune is the number in the file name: entry 2 gives "buff/n2.png".
    // Immunities come first, then the raise, then the ailment, and a changed order fails the
    // comparison.
    boss.skillImmune = boss.propertyImmune[2] = true;
    boss.avoidUp = 0.2;
    boss.confuse = 1;
    boss.unchange = 1;  // A foe that is no card shows no lock.
    EXPECT_EQ(statusIcons(boss),
              (std::vector<std::string>{"buff/nskill.png", "buff/n2.png", "buff/avoid.png", "neff/confuse.png"}));
}

TEST(BossSceneTest, TheStatusRowsStandInTheTraysAndStayAfterTheEnd) {
    BossFixture fixture(30);
    for (const char* side : {"me", "his"})
        fixture.screen.graphics.add(std::string("appDownload/fightScene/") + side + "/framebg.png", {300, 28});
    for (const char* icon : {"buff/atk.png", "neff/stun.png"})
        fixture.screen.graphics.add(std::string("appDownload/fightScene/") + icon, {44, 44});
    fixture.build();
    Battle& battle = fixture.fight->battle();
    Fighter& card = battle.side(Side::mine).fighters[0];
    card.hp = card.maxHp = 1e9;  // It stands until the boss is felled.
    fixture.run(Millis(4500));
    ASSERT_TRUE(battle.inFight());
    battle.side(Side::mine).fighter().atkUp = 0.2;
    battle.side(Side::theirs).fighter().stun = 1;
    fixture.run(Millis(200));
    // A picture that isn't shown gives an empty Rect, which inside() rejects by its width, so a
    // missing icon cannot pass.
    const auto area = [&](const std::string& file) {
        for (const auto& picture : fixture.screen.stage.look().pictures)
            if (picture.file == "appDownload/fightScene/" + file) return picture.area;
        return Rect{};
    };
    // The sides must fit exactly, top and bottom within one unit. Icon files are 44 high and trays
    // 28, so an icon drawn at the tray's own scale would stick out.
    const auto inside = [](Rect icon, Rect tray) {
        return icon.width > 0 && icon.x >= tray.x && icon.x + icon.width <= tray.x + tray.width &&
               icon.y >= tray.y - 1 && icon.y + icon.height <= tray.y + tray.height + 1;
    };
    EXPECT_TRUE(inside(area("buff/atk.png"), area("me/framebg.png")));
    EXPECT_TRUE(inside(area("neff/stun.png"), area("his/framebg.png")));
    battle.side(Side::theirs).fighter().hp = 1;
    fixture.run(Millis(1500));
    ASSERT_TRUE(battle.finished());
    EXPECT_TRUE(fixture.shows("appDownload/fightScene/neff/stun.png")) << "the last row stays after the end";
}

TEST(BossSceneTest, TheComboNumberShowsFromTheSecondCastWithTheCastsBeforeIt) {
    BossFixture fixture(30);
    fixture.screen.graphics.add("appDownload/fightScene/combo.png", {120, 60});
    fixture.build();
    Fighter& card = fixture.fight->battle().side(Side::mine).fighters[0];
    card.hp = card.maxHp = 1e9;
    fixture.run(Millis(5000));
    // Finds the first text made only of digits. Empty texts are ruled out first because all_of is
    // true for them and would end the search too soon.
    const auto comboText = [&] {
        for (const auto& text : fixture.screen.stage.look().texts)
            if (!text.text.empty() && std::ranges::all_of(text.text, ::isdigit)) return text.text;
        return std::string();
    };
    ASSERT_TRUE(fixture.tapPicture("appDownload/mycard/c1.png"));
    fixture.run(Millis(1500));
    EXPECT_EQ(fixture.fight->battle().combo(), 1);
    EXPECT_FALSE(fixture.shows("appDownload/fightScene/combo.png"));
    ASSERT_TRUE(fixture.tapPicture("appDownload/mycard/c1.png"));  // In its own freeze, the window's second.
    fixture.run(Millis(100));
    EXPECT_EQ(fixture.fight->battle().combo(), 2);
    EXPECT_TRUE(fixture.shows("appDownload/fightScene/combo.png"));
    // combo() counts every cast of the run, the number shown only those before the latest: 2 - 1 =
    // 1.
    EXPECT_EQ(comboText(), "1");
}

TEST(BossSceneTest, TheEndPageListsTheDropsInTheirOrderThenTheBossCard) {
    RaidRewards settled;
    settled.drops = {Drop{.no = "mat1", .amount = 900}, Drop{.no = "csp4", .amount = 1},
                     Drop{.no = "mat8", .amount = 1}};
    settled.bossCard = "c12";
    settled.firstWinPrize = "mat9";
    const StageRewards rows = raidRewardRows(settled);
    EXPECT_TRUE(rows.drops.empty());
    // Three drops and the boss card make four rows; the first-win prize adds none. With prize and
    // card both removed below, three rows remain and firstClear is false.
    ASSERT_EQ(rows.mapDrops.size(), 4u);
    EXPECT_EQ(rows.mapDrops[1].no, "csp4");
    EXPECT_EQ(rows.mapDrops[3].no, "c12");
    EXPECT_EQ(rows.mapDrops[3].amount, 1);
    EXPECT_TRUE(rows.firstClear);
    settled.firstWinPrize.reset();
    settled.bossCard.reset();
    EXPECT_FALSE(raidRewardRows(settled).firstClear);
    EXPECT_EQ(raidRewardRows(settled).mapDrops.size(), 3u);
}

}  // namespace
}  // namespace fivefold
