/*
 * Runs the team, box and details pages of the collection together, on a stage whose picture sizes
 * come from the art descriptions, so that taps at fixed points meet the real layout. A test
 * changes the shared player record, opens a page, presses buttons and then checks the record, the
 * texts on the stage or the counts of saves and uploads. Control passes between pages: the details
 * page sends the player to the box to pick, and the pick brings the details page back. Pages are
 * built and animated in steps, so the number of frames run before a check matters.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/display/picture.h"
#include "engine/display/text.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/collectionPages.h"
#include "menu/menuFixture.h"
#include "stageFixture.h"
#include "support/folders.h"

namespace fivefold {
namespace {

/// The collection on a stage whose pictures have the sizes that the art descriptions give them.
struct CollectionPagesTest : testing::Test, test::StageFixture, test::MenuRecord {
    CollectionPagesTest() {
        for (const char* folder :
             {"boxmenu", "boxmenu/stuff", "boxmenu/csp", "boxmenu/team", "teammenu", "teammenu/list",
              "teammenu/listzone", "strengthen", "menu", "cardInformation", "button", "boxfull"}) {
            std::ifstream file(test::sourceFolder() / "art/ui" / (std::string(folder) + ".json"));
            // Parsing throws if a description is missing or broken, so the fixture fails at once
            // instead of running with pictures of no size.
            const auto description = nlohmann::json::parse(file);
            for (const auto& [name, picture] : description.at("pictures").items()) {
                const Size size{picture.at("size")[0].get<double>(), picture.at("size")[1].get<double>()};
                for (const std::string under : {"appDownload/", ""}) {  // The menu's own pieces ask without the folder.
                    // With folder boxmenu and picture b1.png this adds appDownload/boxmenu/b1.png
                    // and boxmenu/b1.png, both at the described size; a pressed picture gets the
                    // size of its normal one.
                    graphics.add(under + folder + "/" + name, size);
                    if (picture.contains("pressed"))
                        graphics.add(under + folder + "/" + picture.at("pressed").get<std::string>(), size);
                }
            }
        }
        for (int n = 0; n <= 200; ++n) {  // Every card's slot picture, a tall portrait, and its list picture.
            graphics.add("appDownload/teammenu/teamzone/c" + std::to_string(n) + ".png", {110, 180});
            graphics.add("appDownload/teammenu/listzone/c" + std::to_string(n) + ".png", {100, 100});
        }
        // The default for this fixture. Tests that hold a card, look for party marks or turn the
        // teams switch it off first, so a new test has to decide which it needs.
        player.teaching = true;
    }

    // The flag built is kept apart from pages_ so that a test can set it first and get the pages
    // without a single frame having run. It stays true when the pages are made again, so a second
    // set is not settled either.
    CollectionPages& pages() {
        if (!pages_)
            pages_.emplace(CollectionServices{.stage = stage,
                                              .player = player,
                                              .catalogue = catalogue,
                                              .gameSet = gameSet,
                                              .now = [] { return test::aMoment; },
                                              .savePlayer = [this] { ++saves; },
                                              .saveAccount = [this] { ++uploads; },
                                              .teach = &teach},
                           team, box, stage.front());
        if (!built) frames(40);  // The box page builds its lists 200, 400 and 600 ms on.
        built = true;
        return *pages_;
    }
    // Runs three frames after the tap, so that a reaction which comes a little later has happened
    // when the caller goes on. The assertion ends only this helper, not the test.
    void press(const Handle<DisplayObject>& object) {
        ASSERT_TRUE(object);
        tap(object->contentBounds().centre());
        frames(3);
    }
    void pressTile(TileGrid& grid, std::size_t n) {
        tap(grid.contentTransform().apply(grid.tileCentre(n)));
        frames(3);
    }
    /// Whether a text holding `part` is shown anywhere.
    bool shows(const std::string& part, const Group& group) const {
        // A hidden child is skipped with its whole subtree, so text in a closed zone or pop-up
        // does not count. The group passed in is searched whether or not it is shown itself.
        for (const auto& child : group.children()) {
            if (!child->shown()) continue;
            if (const auto* text = dynamic_cast<const Text*>(child.get());
                text && text->text().find(part) != std::string::npos)
                return true;
            if (const auto* inner = dynamic_cast<const Group*>(child.get()); inner && shows(part, *inner)) return true;
        }
        return false;
    }
    bool shows(const std::string& part) { return shows(part, stage.front()); }
    /// Strengthens the first card with these items through the zone's slots and the preview's OK; whether the preview
    /// opened.
    bool strengthenFirstCard(const std::vector<int>& items) {
        pages().details().open(player.myCards.front().posId);
        press(pages().details().zoneButton(CardDetails::Zone::strengthening));
        // This sends the player to the box in picking mode; the done button pressed below is shown
        // only there.
        press(teach["strbox"].lock());
        // Sets the choice in the record itself, without tiles or pop-ups; done then carries it
        // back to the zone.
        for (const int item : items) toggleItemChoice(player, item);
        press(pages().box().doneButton());
        StrengthenZone& zone = pages().details().strengthening();
        press(zone.beginButton());
        if (!zone.previewOpen()) return false;
        press(zone.previewSure());
        return true;
    }
    /// The party mark's "PARTY" on a drawn tile, if it carries one.
    static const DisplayObject* partyText(const Handle<DisplayObject>& tile) {
        // Looks at the tile's direct children only. The pointer returned does not own the text, so
        // it is good only while the grid keeps this tile; callers read it at once and fetch it
        // anew after frames.
        const auto* group = dynamic_cast<const Group*>(tile.lock().get());
        if (!group) return nullptr;
        for (const auto& child : group->children()) {
            const auto* text = dynamic_cast<const BitmapString*>(child.get());
            if (text && text->text() == "PARTY") return text;
        }
        return nullptr;
    }
    static bool partyMarked(const Handle<DisplayObject>& tile) { return partyText(tile) != nullptr; }

    // Both pages share the screen and start visible. A test that taps the team page hides box
    // first, as otherwise the two would show at once.
    Group& team = *stage.front().add(make<Group>()).lock();
    Group& box = *stage.front().add(make<Group>()).lock();
    TeachButtons teach;
    std::optional<CollectionPages> pages_;
    bool built = false;
    int saves = 0;
    int uploads = 0;
};

TEST_F(CollectionPagesTest, EveryTutorialPointLiesOnItsButton) {
    MenuRecord::card("c1");
    item("mat16");
    possession("csp1");
    possession("csp1");
    const std::vector<std::pair<std::string, Point>> points{
        {"icon1", {245, 622}},    {"icon2", {390, 614}},   {"changeteampos", {156, 374}}, {"return", {70, 240}},
        {"strzone", {345, 675}},  {"cspzone", {443, 677}}, {"changecsp", {400, 778}},     {"strbox", {59, 872}},
        {"strstart", {399, 969}}, {"strsure", {342, 760}}, {"csp", {256, 520}},           {"stuffsure", {247, 990}}};
    pages();
    frames(61);  // The details page's zones come one after another within a second.
    const auto lies = [&](const std::string& role, Point point) {
        const auto object = teach[role].lock();
        ASSERT_TRUE(object) << role;
        EXPECT_TRUE(object->contentBounds().contains(point)) << role;
    };
    for (const auto& [role, point] : points) lies(role, point);
    box.visible = false;                  // One page shows at a time.
    // Tile 0 of the team grid is the remove tile, so the cards begin at tile 1.
    pressTile(pages().team().grid(), 1);  // The newest card, in no team, comes first.
    lies("changeteam", {253, 557});
    lies("check", {251, 669});
    pages().team().reset();
    team.visible = false;
    box.visible = true;
    pages().box().showTab(BoxPage::Tab::items);
    lies("stuff1", {112, 260});
    pressTile(pages().box().grid(), 0);
    lies("stuffuse", {253, 651});
    pages().box().reset();
    pages().box().showTab(BoxPage::Tab::possessions);
    lies("csp1", {105, 260});
    pressTile(pages().box().grid(), 0);
    lies("cspmix", {253, 660});
    pages().box().reset();
    // A csp1 opens no pop-up while picking to equip, so the choose button needs another
    // possession.
    possession("csp4");
    pages().box().pick(BoxPage::Tab::possessions, PickingMode::equipping, [](int) {});
    pressTile(pages().box().grid(), static_cast<std::size_t>(*findCsp(player, player.myCsp.back().posId)));
    lies("choosecsp", {250, 697});
}

// The details page's frame comes at once, then the five zones and the strengthening's panels 200 ms apart; a card
// opened before the last step finds the page whole.
TEST_F(CollectionPagesTest, TheDetailsZonesCome200MsApartAndAnEarlyCardFindsThePageWhole) {
    built = true;  // The clock is the test's from the first frame: nothing waits for the box page's lists.
    pages();
    std::vector<int> stepAt{0};  // Milliseconds after the build, one for each step.
    for (int ms = 1; ms <= 1100; ++ms) {
        // One frame at 1000 a second advances the clock by exactly 1 ms, which gives the times
        // below to the millisecond.
        frames(1, 1000);
        // The size of stepAt is the number of steps seen so far. At 200 ms built() goes from 1 to
        // 2, which exceeds the one entry, and 200 is stored. Two steps in one frame would store
        // the second a millisecond late and fail the comparison.
        if (pages().details().built() > static_cast<int>(stepAt.size())) stepAt.push_back(ms);
    }
    EXPECT_EQ(stepAt, (std::vector<int>{0, 200, 400, 600, 800, 1000}));
    EXPECT_TRUE(teach["changecsp"].lock());
    EXPECT_TRUE(teach["resultsure"].lock());

    pages_.reset();
    // Drops the roles of the first set, so that what the checks below find was registered by the
    // second.
    teach.clear();
    pages();
    frames(30);  // Half a second: three zones of five.
    ASSERT_EQ(pages().details().built(), 3);
    EXPECT_TRUE(teach["return"].lock());
    EXPECT_FALSE(teach["changecsp"].lock());
    // Closing a page that is half built and was never opened must neither fail nor stop the later
    // open from building the rest at once.
    pages().details().close();  // A page switch before it was ever opened.
    pages().details().open(player.myCards.front().posId);
    EXPECT_TRUE(pages().details().whole());
    press(pages().details().zoneButton(CardDetails::Zone::possession));
    EXPECT_TRUE(pages().details().equipButton()->shown());
    press(pages().details().zoneButton(CardDetails::Zone::strengthening));
    EXPECT_TRUE(pages().details().strengthening().beginButton()->shown());
    // A second more passes the times at which the skipped steps were due; were they still
    // scheduled, zones would be built twice.
    frames(60);  // No step is left to come twice.
    EXPECT_EQ(pages().details().built(), CardDetails::buildSteps);
}

TEST_F(CollectionPagesTest, EquippingOverAWornPossessionSaysItIsUsedUp) {
    const int card = player.myCards.front().posId;
    player.myCards.front().csp = "csp5";
    const int charm = possession("csp4");
    pages().details().open(card);
    press(pages().details().zoneButton(CardDetails::Zone::possession));
    press(pages().details().equipButton());
    ASSERT_TRUE(pages().box().picking());
    pressTile(pages().box().grid(), static_cast<std::size_t>(*findCsp(player, charm)));
    press(pages().box().popUpButton(0));
    ASSERT_TRUE(pages().details().isOpen());
    EXPECT_TRUE(shows("used up"));
    press(pages().details().dialog()->sureButton());
    // The card holds the catalogue id, not the list entry, so the entry has to leave the list as
    // the card takes it on. The csp5 worn before is overwritten, and the whole exchange is saved
    // once.
    EXPECT_EQ(player.myCards.front().csp, "csp4");
    EXPECT_FALSE(findCsp(player, charm));
    EXPECT_EQ(saves, 1);
}

TEST_F(CollectionPagesTest, ZoneTabsShowOneZoneAndTakingOffForSoulReturnsThePossession) {
    const int card = player.myCards.front().posId;
    player.myCards.front().csp = "csp5";
    pages().details().open(card);
    const std::string skill = pages().details().skillText();
    const std::string worn = pages().details().possessionText();
    // An empty part is found in any text, so an empty skill would make the checks below
    // meaningless.
    ASSERT_FALSE(skill.empty());
    EXPECT_TRUE(shows(skill));
    EXPECT_FALSE(shows(worn));
    press(pages().details().zoneButton(CardDetails::Zone::description));
    EXPECT_FALSE(shows(skill));
    EXPECT_FALSE(shows(worn));
    press(pages().details().zoneButton(CardDetails::Zone::possession));
    EXPECT_TRUE(shows(worn));
    player.mat3 = 1;
    press(pages().details().takeOffSoulButton());
    EXPECT_TRUE(shows("Pay 1 Soul to take"));  // The currency by its catalogue name.
    press(pages().details().dialog()->sureButton());
    EXPECT_FALSE(player.myCards.front().csp);
    EXPECT_EQ(player.mat3, 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(CollectionPagesTest, TakingOffWithTooFewSpiritStonesClosesTheQuestionWithoutAWord) {
    const int card = player.myCards.front().posId;
    player.myCards.front().csp = "csp5";
    // One short of the price of 100. The question is still asked; only the answer finds too
    // little, so nothing is paid and the csp5 stays on.
    player.mat2 = 99;
    pages().details().open(card);
    press(pages().details().zoneButton(CardDetails::Zone::possession));
    press(pages().details().takeOffButton());
    ASSERT_TRUE(pages().details().dialog());
    EXPECT_TRUE(shows("Pay 100 Soulstone to take"));
    press(pages().details().dialog()->sureButton());
    EXPECT_FALSE(pages().details().dialog());
    EXPECT_EQ(player.myCards.front().csp, "csp5");
    EXPECT_EQ(player.mat2, 99);
}

TEST_F(CollectionPagesTest, SellingACardNamesTheCrystalItGivesAsTheCatalogueDoes) {
    pages().box().showTab(BoxPage::Tab::cards);
    pressTile(pages().box().grid(), player.myCards.size() - 1);
    press(pages().box().popUpButton(1));
    ASSERT_TRUE(pages().box().dialog());
    EXPECT_TRUE(shows("You get one Breaking Crystal for it."));
}

TEST_F(CollectionPagesTest, StrengtheningTakesTheItemsChosenInTheBoxAndLeavingStopsTheEffect) {
    const int card = player.myCards.front().posId;
    const int material = item("mat16");
    pages().details().open(card);
    press(pages().details().zoneButton(CardDetails::Zone::strengthening));
    press(teach["strbox"].lock());
    ASSERT_TRUE(pages().box().picking());
    EXPECT_FALSE(pages().details().isOpen());
    // The position in the record is also the tile's number, so one value serves both; it holds as
    // long as the list is not sorted or shortened meanwhile.
    const auto tile = static_cast<std::size_t>(*findStuff(player, material));
    pressTile(pages().box().grid(), tile);
    press(pages().box().popUpButton(0));
    ASSERT_TRUE(player.myStuff[tile].select);
    pressTile(pages().box().grid(), tile);  // A chosen item's tile unchooses it and opens nothing.
    EXPECT_FALSE(pages().box().popUpOpen());
    EXPECT_FALSE(player.myStuff[tile].select);
    pressTile(pages().box().grid(), tile);
    press(pages().box().popUpButton(0));
    press(pages().box().doneButton());
    ASSERT_TRUE(pages().details().isOpen());
    auto& zone = pages().details().strengthening();
    ASSERT_EQ(zone.plan().verdict, StrengthenPlan::Verdict::ready);
    // Weighs the level above the experience, so that a level gained shows even if the experience
    // starts again from a small value: level 1 with 500 is 1000500, level 2 with 500 is 2000500.
    const double experience = player.myCards.front().expValue + player.myCards.front().lv * 1e6;
    // Both columns of the preview, row by row; the result panel shows the same fourteen numbers.
    const auto shown = [](const FigureRows& rows) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < FigureRows::rows; ++i) {
            texts.push_back(rows.before()[i]->text());
            texts.push_back(rows.after()[i]->text());
        }
        return texts;
    };
    const auto before = figureTexts(zone.plan().before);
    const auto after = figureTexts(zone.plan().after);
    EXPECT_EQ(zone.preview().before()[2]->text(), before[2]);
    EXPECT_EQ(zone.preview().after()[0]->text(), after[0]);
    // Copied as text before the OK, since the strengthening changes the card. The result has to
    // repeat the very numbers that the preview promised.
    const std::vector<std::string> previewed = shown(zone.preview());
    press(zone.beginButton());
    ASSERT_TRUE(zone.previewOpen());
    press(zone.previewSure());
    EXPECT_EQ(shown(zone.result()), previewed);
    EXPECT_FALSE(findStuff(player, material));
    EXPECT_NE(player.myCards.front().expValue + player.myCards.front().lv * 1e6, experience);
    EXPECT_TRUE(zone.effectPlaying());
    pages().leave();
    EXPECT_FALSE(zone.effectPlaying());
    EXPECT_EQ(uploads, 0);  // No team was edited.
}

TEST_F(CollectionPagesTest, ACardHeldInTheBoxOpensItsDetailsUnlessItMovedAndItsReleaseOpensNothing) {
    player.teaching = false;
    pages().box().showTab(BoxPage::Tab::cards);
    frames(2);
    TileGrid& grid = pages().box().grid();
    const Point at = grid.contentTransform().apply(grid.tileCentre(0));
    touch(TouchPhase::began, at);
    touch(TouchPhase::moved, at + Point{2, 2});  // Four units across plus down: no long press.
    frames(40);
    // Cancelling ends the touch without a release, so no tap follows and the next touch starts
    // afresh.
    touch(TouchPhase::cancelled, at);
    frames(3);
    EXPECT_FALSE(pages().details().isOpen());
    touch(TouchPhase::began, at);
    // 1 + 2 makes three units, one below the four that stopped the hold above.
    touch(TouchPhase::moved, at + Point{1, 2});
    frames(40);  // 600 ms and a little.
    EXPECT_TRUE(pages().details().isOpen());
    // The hold has already used this touch; its release must not count as a tap on the tile too.
    touch(TouchPhase::ended, at + Point{1, 2});
    frames(3);
    EXPECT_FALSE(pages().box().popUpOpen());
}

TEST_F(CollectionPagesTest, TheExperienceBarCountsUpFromEmptyEachTimeTheStatsZoneOpens) {
    OwnedCard& card = player.myCards.front();
    // 2500 of 10000 is a share of 0.25, which is no multiple of the bar's step of 0.1, so the last
    // step has to be cut: 0, 0.1, 0.2, 0.25.
    card.expValue = 2500;
    card.maxExp = 10000;
    CardDetails& details = pages().details();
    details.open(card.posId);
    frames(30);  // Slid in; opening a card starts no count.
    for (int round = 0; round < 2; ++round) {
        details.showZone(CardDetails::Zone::stats);
        std::vector<double> shares{details.stats().barShare()};
        stage.frame(Millis{0});  // The first step comes at once, each further one a millisecond later.
        for (int step = 0; step < 3; ++step) {
            shares.push_back(details.stats().barShare());
            stage.frame(Millis{1});
        }
        EXPECT_EQ(shares, (std::vector<double>{0, 0.1, 0.2, 0.25})) << round;
        // One more millisecond has passed since the last share was read: the bar rests at its end
        // and does not overshoot.
        EXPECT_EQ(details.stats().barShare(), 0.25);
    }
    EXPECT_EQ(details.stats().experienceText(), "2500/10000");
    // With nothing to count, the bar must stay empty instead of taking its first step to 0.1.
    card.expValue = 0;
    details.refresh();
    details.showZone(CardDetails::Zone::stats);
    frames(3);
    EXPECT_EQ(details.stats().barShare(), 0);
    EXPECT_EQ(details.stats().experienceText(), "0/10000");
}

// The figures are counted from the level, race and bonuses, not taken from what the record stored.
TEST_F(CollectionPagesTest, TheStatsZoneShowsFiguresThenCrossFadesToTheBonusesAndBack) {
    OwnedCard& card = player.myCards.front();
    card.upTimes = 3;
    card.hpPlus = 300;
    // These stored values disagree with the count, so a zone that read them would show 1 and 2.
    card.hp = 1;
    card.damage = 2;
    CardDetails& details = pages().details();
    details.open(card.posId);
    details.showZone(CardDetails::Zone::stats);
    const CardStatsZone& stats = details.stats();
    const CardStats counted = cardPreSet(card, card.lv, catalogue, gameSet);
    EXPECT_EQ(stats.figures()[0]->text(), std::to_string(counted.hp));
    EXPECT_EQ(stats.figures()[1]->text(), std::to_string(counted.damage));
    EXPECT_GT(counted.hp, 300);
    EXPECT_EQ(stats.figures()[3]->text(), "3/20");
    EXPECT_EQ(stats.bonuses()[0]->text(), "+300");
    EXPECT_EQ(stats.bonuses()[3]->text(), "+3");
    const auto alphas = [&] { return std::pair{stats.figureGroup()->alpha, stats.bonusGroup()->alpha}; };
    EXPECT_EQ(alphas(), (std::pair{1.0, 0.0}));
    frames(114);  // 1900 ms: still the figures.
    EXPECT_EQ(alphas(), (std::pair{1.0, 0.0}));
    frames(60);  // 2900 ms: the bonuses.
    EXPECT_EQ(alphas(), (std::pair{0.0, 1.0}));
    frames(168);  // Another 2800 ms: the figures again.
    EXPECT_EQ(alphas(), (std::pair{1.0, 0.0}));
    details.showZone(CardDetails::Zone::skill);
    details.showZone(CardDetails::Zone::stats);  // Starts over from the figures.
    frames(114);
    EXPECT_EQ(alphas(), (std::pair{1.0, 0.0}));
}

TEST_F(CollectionPagesTest, AStrengtheningShowsItsFiguresAtOnceAndItsResultTurnsToTheStats) {
    const int fruit = item("mat8");  // An hp bonus, one up-time.
    EXPECT_TRUE(strengthenFirstCard({fruit}));
    const OwnedCard& card = player.myCards.front();
    ASSERT_EQ(card.upTimes, 1);
    const CardStatsZone& stats = pages().details().stats();
    // The stored hp can be fractional and the zone rounds up, so 812.2 would read 813.
    EXPECT_EQ(stats.figures()[0]->text(), std::to_string(static_cast<long long>(std::ceil(card.hp))));
    EXPECT_EQ(stats.figures()[3]->text(), "1/20");
    EXPECT_EQ(stats.bonuses()[0]->text(), "+" + std::to_string(card.hpPlus));
    StrengthenZone& zone = pages().details().strengthening();
    ASSERT_TRUE(zone.effectPlaying());
    // 150 frames are 2500 ms, for the effect to reach its result before the button is pressed.
    frames(150);
    press(zone.resultButton());
    EXPECT_FALSE(zone.effectPlaying());
    EXPECT_EQ(pages().details().zone(), CardDetails::Zone::stats);
    // A second round in the same pages, now with two items: nothing left from the first may block
    // it.
    EXPECT_TRUE(strengthenFirstCard({item("mat16"), item("mat16")}));
}

TEST_F(CollectionPagesTest, CardsInATeamWearThePartyMarkInBothGrids) {
    const int spare = MenuRecord::card("c1");  // In no team.
    const int member = player.team.at("t1").front();
    player.teaching = false;
    pages().box().showTab(BoxPage::Tab::cards);
    frames(2);
    const auto boxTile = [&](int posId) {
        return pages().box().grid().tile(static_cast<std::size_t>(*findCards(player, posId)));
    };
    EXPECT_TRUE(partyMarked(boxTile(member)));
    EXPECT_FALSE(partyMarked(boxTile(spare)));
    // It blinks: shown 2000 ms, out over 1000 ms, hidden 500 ms, in over 1000 ms.
    const auto party = [&] { return partyText(boxTile(member))->alpha; };
    std::vector<double> alphas;
    // Counted from the tab's opening, with the two frames already run, the times are about 1933,
    // 2533, 3033, 3433 and 4433 ms. The second is 533 ms into the fade out, 0.47, rounded to 0.5;
    // the last is 933 ms into the fade in that starts at 3500, 0.93, rounded to 0.9.
    for (const int ms : {1900, 600, 500, 400, 1000}) {
        frames(ms * 60 / 1000);
        alphas.push_back(std::round(party() * 10) / 10);
    }
    EXPECT_EQ(alphas, (std::vector<double>{1, 0.5, 0, 0, 0.9}));
    box.visible = false;
    pages().team().refresh();
    frames(2);
    const auto teamTile = [&](int posId) {
        // One further on than in the box, because of the remove tile in front.
        return pages().team().grid().tile(static_cast<std::size_t>(*findCards(player, posId)) + 1);
    };
    EXPECT_TRUE(partyMarked(teamTile(member)));
    EXPECT_FALSE(partyMarked(teamTile(spare)));
}

TEST_F(CollectionPagesTest, TheTeamPageSortsTheCardsOfBothGridsAndItsPanelClosesOnlyByAChoice) {
    MenuRecord::card("c118");
    MenuRecord::card("c3");
    box.visible = false;
    pages().team().refresh();
    EXPECT_EQ(pages().team().cardCount(), std::to_string(player.myCards.size()) + "/" + std::to_string(player.cardBox));
    // The team page's button opens the box page's panel, even with box hidden, so one choice
    // orders both grids.
    press(pages().team().sortButton());
    ASSERT_TRUE(pages().box().sortOpen());
    tap({20, 1000});  // The backdrop.
    frames(3);
    ASSERT_TRUE(pages().box().sortOpen());
    pages().box().sortBy(7);  // Card numbers, highest first.
    EXPECT_FALSE(pages().box().sortOpen());
    EXPECT_EQ(player.teamSort, 9);
    // Ordered by number, not as text: as text c3 would come before c118 in a descending order.
    EXPECT_EQ(player.myCards.front().id, "c118");
    EXPECT_EQ(saves, 1);
}

TEST_F(CollectionPagesTest, AnEditedTeamIsUploadedAtTheNextPageSwitchOnly) {
    const int spare = MenuRecord::card("c1");
    box.visible = false;
    pages().team().refresh();
    pressTile(pages().team().grid(), static_cast<std::size_t>(*findCards(player, spare)) + 1);
    press(pages().team().popUp().button(0));
    // Touched directly and without frames, so the next check sees the state right after the slot
    // took the card.
    touch(TouchPhase::began, pages().team().slot(2)->contentBounds().centre());
    touch(TouchPhase::ended, pages().team().slot(2)->contentBounds().centre());
    EXPECT_EQ(uploads, 0);
    // The first leave uploads and forgets the edit, so the second has nothing to send.
    pages().leave();
    pages().leave();
    EXPECT_EQ(uploads, 1);
}

TEST_F(CollectionPagesTest, TheTeamCardPopUpShowsOnlyTheCardsStarsAndItsChooseActsOnTheTeamTheArrowsTurnedTo) {
    const int spare = MenuRecord::card("c1");
    player.team.at("t1")[1] = spare;  // In team 1, not in team 2.
    player.teaching = false;
    box.visible = false;
    pages().team().refresh();
    pressTile(pages().team().grid(), static_cast<std::size_t>(*findCards(player, spare)) + 1);
    ASSERT_TRUE(pages().team().popUp().isOpen());
    // Each row shows its first stars and hides the rest.
    int stars = 0;
    // A std::function rather than auto, because the lambda calls itself through the captured name.
    const std::function<void(const Group&)> count = [&](const Group& group) {
        for (const auto& child : group.children()) {
            if (!child->shown()) continue;
            if (const auto* picture = dynamic_cast<const Picture*>(child.get());
                picture && picture->file().ends_with("cardInformation/star.png"))
                ++stars;
            if (const auto* inner = dynamic_cast<const Group*>(child.get())) count(*inner);
        }
    };
    count(stage.front());
    const auto rating = cardStars(*catalogue.getCharAttr("c1", Language::english));
    // The count runs over the whole stage, so it also fails if stars are shown anywhere outside
    // the pop-up.
    EXPECT_EQ(stars, rating.vit + rating.pow + rating.agi);
    EXPECT_LT(stars, 15);
    // The arrows page the teams under the open pop-up; the slots and the grid ignore touches.
    press(pages().team().arrow(true));
    EXPECT_EQ(player.currentteam, 2);
    EXPECT_TRUE(pages().team().popUp().isOpen());
    pressTile(pages().team().grid(), 1);
    EXPECT_TRUE(pages().team().popUp().isOpen());
    // Choose then marks the slots of the team now shown, which lacks the card.
    press(pages().team().popUp().button(0));
    frames(3);
    EXPECT_TRUE(pages().team().marked(1) && pages().team().marked(5));
}

TEST_F(CollectionPagesTest, TouchingTheTeamCardGridTakesTheMarkersOffTheSlots) {
    player.teaching = false;
    box.visible = false;
    pages().team().refresh();
    TileGrid& grid = pages().team().grid();
    pressTile(grid, 0);  // The remove tile marks the filled slots.
    ASSERT_TRUE(pages().team().marked(1));
    // Only the touch down so far: the markers go with it and do not wait for a release.
    touch(TouchPhase::began, grid.contentTransform().apply(grid.tileCentre(1)));
    EXPECT_FALSE(pages().team().marked(1));
    touch(TouchPhase::ended, grid.contentTransform().apply(grid.tileCentre(1)));
}

TEST_F(CollectionPagesTest, TheTeamArrowsTurnTheStripOfTeamsIn500Ms) {
    player.teaching = false;
    box.visible = false;
    pages().team().refresh();
    const double settled = pages().team().slot(1)->contentBounds().x;
    press(pages().team().arrow(true));
    ASSERT_EQ(player.currentteam, 2);
    // Team 2's first slot comes in from the right, and stands where team 1's stood once the turn is over.
    EXPECT_GT(pages().team().slot(1)->contentBounds().x, settled + 100);
    // 30 more frames add 500 ms, which with those three passes the end of the turn.
    frames(30);
    EXPECT_NEAR(pages().team().slot(1)->contentBounds().x, settled, 0.5);
}

}  // namespace
}  // namespace fivefold
