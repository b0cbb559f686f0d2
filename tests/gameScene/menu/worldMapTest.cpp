/*
 * Checks which maps and stages a player's record opens, and how the world map page and the stage
 * panel show them and answer touches. The pure functions are called directly with the shipped
 * catalogue and a player whose record is changed between calls. The page and the panel are built
 * on a test stage and report a choice through callbacks, which the tests collect in lists. Buttons
 * are reached in two ways: by a tap at a point on the screen, or by name through the registry that
 * the page and the panel fill in.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/stage/stage.h"
#include "gameScene/menu/stagePanel.h"
#include "gameScene/menu/stageRows.h"
#include "gameScene/menu/worldMapPage.h"
#include "stageFixture.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

// The player starts in the tutorial, with nothing recorded. The player and the registry are
// members because the pages take them from here and are themselves locals of the tests, so they go
// first.
struct WorldMapTest : testing::Test, test::StageFixture {
    WorldMapTest() {
        graphics.add("appDownload/stagemenu/bg.png", {1920, 1440});
        graphics.add("appDownload/stagemenu/micon1.png", {150, 150});
        graphics.add("appDownload/stagemenu/micon1p.png", {150, 150});
        graphics.add("appDownload/stagemenu/map01.png", {320, 64});
        graphics.add("appDownload/stagemenu/stage/b.png", {400, 90});
        graphics.add("appDownload/stagemenu/stage/l.png", {380, 80});
        player.teaching = true;
    }

    // Works the list out anew from the player's present record, so a test can change recordMap and
    // simply ask again.
    std::vector<std::string> mapIds() {
        std::vector<std::string> ids;
        for (const auto& map : shownMaps(catalogue, player, Language::english)) ids.push_back(map.map);
        return ids;
    }

    const Catalogue& catalogue = test::shippedCatalogue();
    Player player;
    TeachButtons teach;
};

// An empty record opens map01 alone, and a record of map01 opens map02 as well. Even a record as
// far on as map07 leaves map03 out. The number in an id is read as decimal, so "m07" gives 7, and
// an id without digits gives -1.
TEST_F(WorldMapTest, MapsOpenByTheirFrontAndTheBranchMapStaysHidden) {
    EXPECT_EQ(mapIds(), std::vector<std::string>{"map01"});
    player.recordMap = "map01";
    EXPECT_EQ(mapIds(), (std::vector<std::string>{"map01", "map02"}));
    player.recordMap = "map07";
    const auto ids = mapIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "map03"), 0);
    EXPECT_EQ(numberInId("m07"), 7);
    EXPECT_EQ(numberInId("map"), -1);
}

// With no recorded stage the first header offers one row; once m01 is recorded it offers two, the
// recorded stage and the next. The headers are not fetched again, as only subStages has to see the
// new record.
TEST_F(WorldMapTest, StagesOpenOneByOneAfterTheRecordedStage) {
    const auto map = *catalogue.getMap("map01", Language::english);
    const auto headers = stageHeaders(catalogue, player, map, Language::english);
    ASSERT_FALSE(headers.empty());
    EXPECT_EQ(headers.front().battlestage, "m00");
    EXPECT_EQ(subStages(catalogue, player, headers.front(), Language::english).size(), 1U);  // m01 only.
    player.recordStage = "m01";
    EXPECT_EQ(subStages(catalogue, player, headers.front(), Language::english).size(), 2U);
}

TEST_F(WorldMapTest, ATapOnEachTutorialPointPlaysItsButton) {
    std::vector<std::string> opened;
    WorldMapPage page(stage, stage.front(), catalogue, player, Language::english, &teach,
                      [&](const MapRecord& map) { opened.push_back(map.map); });
    frames(60);
    tap({259.2, 614.4});
    EXPECT_EQ(opened, std::vector<std::string>{"map01"});

    std::vector<std::string> chosen;
    StagePanel panel(stage, stage.front(), catalogue, player, Language::english, &teach,
                     {.chosen = [&](const MapRecord&, const StageRecord& row) { chosen.push_back(row.battlestage); }});
    panel.show(*catalogue.getMap("map01", Language::english));
    frames(5);
    // The first tap opens the header's list and the second picks the row inside it. Nothing is
    // recorded, so the list has just one row, m01.
    tap({241, 391});
    EXPECT_EQ(panel.rowCount(), 1U);
    tap({236, 473});
    EXPECT_EQ(chosen, std::vector<std::string>{"m01"});
}

// Headers stand 120 apart; under an open list the next one stands 100 below its last row, and those after it 100
// apart.
TEST_F(WorldMapTest, TheHeadersAfterAnOpenListFollowIt100Apart) {
    player.teaching = false;
    player.recordStage = "m166";
    StagePanel panel(stage, stage.front(), catalogue, player, Language::english, &teach, {});
    panel.show(*catalogue.getMap("map02", Language::english));
    EXPECT_EQ(panel.headerY(1), 170);
    EXPECT_EQ(panel.headerY(2), 290);
    panel.toggle(0);
    ASSERT_GT(panel.rowCount(), 0U);
    // Rows stand 90 apart below the header at 50. With two rows the last is at 50 + 180 = 230, so
    // the next headers must stand at 330 and 430.
    const double lastRow = 50 + 90 * static_cast<double>(panel.rowCount());
    EXPECT_EQ(panel.headerY(0), 50);
    EXPECT_EQ(panel.headerY(1), lastRow + 100);
    EXPECT_EQ(panel.headerY(2), lastRow + 200);
    panel.toggle(0);  // Closed again: 120 apart.
    EXPECT_EQ(panel.headerY(2), 290);
}

TEST_F(WorldMapTest, ALoneSyntheticPhasePlaysTheRegisteredButtons) {
    std::vector<std::string> log;
    WorldMapPage page(stage, stage.front(), catalogue, player, Language::english, &teach,
                      [&](const MapRecord& map) { log.push_back(map.map); });
    StagePanel panel(stage, stage.front(), catalogue, player, Language::english, &teach,
                     {.chosen = [&](const MapRecord&, const StageRecord& row) { log.push_back(row.battlestage); }});
    panel.show(*catalogue.getMap("map01", Language::english));
    // The panel is already shown over the page, yet the city button still answers: a synthetic
    // touch goes to the button itself, not to whatever lies on top at that point.
    EXPECT_TRUE(sendSyntheticTouch(teach["city"], TouchPhase::ended));
    EXPECT_TRUE(sendSyntheticTouch(teach["bstage"], TouchPhase::ended));
    EXPECT_TRUE(sendSyntheticTouch(teach["stage1"], TouchPhase::cancelled));  // Cancelled: nothing chosen.
    EXPECT_TRUE(sendSyntheticTouch(teach["stage1"], TouchPhase::ended));
    // Two entries only, so the cancelled phase on stage1 added nothing and the ended one added m01
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"map01", "m01"}));
}

TEST_F(WorldMapTest, AFingerThatMovesDragsTheMapAndOpensNothing) {
    int opened = 0;
    WorldMapPage page(stage, stage.front(), catalogue, player, Language::english, &teach,
                      [&](const MapRecord&) { ++opened; });
    frames(60);
    const Point before = page.map()->offset();
    // Starts within a unit of the point where the tutorial tap opens map01, so it is the movement
    // that keeps the map from opening.
    touch(TouchPhase::began, {259, 614});
    touch(TouchPhase::moved, {239, 600});
    touch(TouchPhase::moved, {200, 580});
    touch(TouchPhase::ended, {200, 580});
    frames(60);
    EXPECT_EQ(opened, 0);
    EXPECT_NE(page.map()->offset().x, before.x);
}

// The opening offset is a share of the full travel, -1426 across and -540 down, and that share is
// not the map's position itself: 0.4 across gives 0.38, or -541.88. Down the screen 0.22 gives 0,
// and 0.6 gives the whole -540.
TEST_F(WorldMapTest, TheMapOpensByThePlaceOfTheMapPlayedLastAndSpringsBackInATenthOfASecond) {
    struct Case {
        double posx, posy;
        Point offset;
    };
    for (const Case& c : {Case{0.4, 0.5, {-1426 * 0.38, -540 * 0.62}}, Case{0.7, 0.6, {-1426 * 0.8, -540}},
                          Case{0.2, 0.22, {-1426 * 0.18, 0}}, Case{0.55, 0.55, {-1426 * 0.62, -540 * 0.85}}}) {
        MapRecord map;
        map.posx = c.posx;
        map.posy = c.posy;
        const Point offset = mapOpening(&map);
        EXPECT_NEAR(offset.x, c.offset.x, 1e-9) << c.posx;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-9) << c.posy;
    }
    // With no map played last there is a fixed opening: 0.595 of the way across, 848.47, and 0.55
    // of the way down, 297.
    EXPECT_EQ(mapOpening(nullptr), (Point{-848.47, -297}));

    player.lastPlayMap = "map01";  // At 0.53, 0.43.
    WorldMapPage page(stage, stage.front(), catalogue, player, Language::english, &teach, [](const MapRecord&) {});
    EXPECT_NEAR(page.map()->offset().x, -1426 * 0.6, 1e-9);
    EXPECT_NEAR(page.map()->offset().y, -540 * 0.55, 1e-9);
    EXPECT_EQ(page.map()->y, 125);
    // Put exactly on the far edge, so that the 80 units dragged next can only go beyond it.
    page.map()->scrollTo({-1426, -297});
    touch(TouchPhase::began, {300, 300});
    touch(TouchPhase::moved, {260, 300});
    touch(TouchPhase::moved, {220, 300});
    touch(TouchPhase::ended, {220, 300});
    EXPECT_LT(page.map()->offset().x, -1426);  // Dragged beyond the edge,
    frames(7);                                 // and back within 100 ms.
    // Seven frames are 117 ms, one frame more than the 100 ms allowed. The comparison is exact:
    // the spring has to end on the edge, not just near it.
    EXPECT_EQ(page.map()->offset().x, -1426);
}

TEST_F(WorldMapTest, TheMapPlayedLastIsMarkedWithAFloatingArrow) {
    // Builds the page on each call, so that it sees the lastPlayMap set just before. In the first
    // check the page is a temporary and is destroyed at the end of that line, before the second
    // one is built.
    const auto open = [&] {
        return std::make_unique<WorldMapPage>(stage, stage.front(), catalogue, player, Language::english, &teach,
                                              [](const MapRecord&) {});
    };
    player.lastPlayMap.clear();
    EXPECT_FALSE(open()->lastPlayedMark());
    player.lastPlayMap = "map01";
    const auto page = open();
    ASSERT_TRUE(page->lastPlayedMark());
    // Smaller y is higher on the screen.
    EXPECT_LT(page->lastPlayedMark()->y, page->button("map01")->y);  // Above its button.
    frames(60);                                                      // The arrow's float keeps going.
    EXPECT_TRUE(page->lastPlayedMark());
}

}  // namespace
}  // namespace fivefold
