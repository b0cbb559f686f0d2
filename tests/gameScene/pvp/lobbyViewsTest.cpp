/*
 * Checks the paging of the PvP ranking, the look of ranks and levels, and the ranking and reward
 * views of the lobby. The pager and the two look functions are called alone, without a stage. The
 * view tests feed ready-made rows to a view on the fake stage, work its arrows or close button
 * with synthetic touches, and read the texts and alphas back. The view is built for the player
 * "acct1", which is the id of the first made row, so a test moves the player by changing ids.
 */
#include <gtest/gtest.h>

#include "fight/fightFixture.h"
#include "gameFunction/pvp/pvpPrizes.h"
#include "gameScene/pvp/rankingView.h"
#include "gameScene/pvp/scoreRewardView.h"
#include "stageFixture.h"
#include "support/shippedCatalogue.h"

namespace fivefold {
namespace {

// The score falls as the place grows (1999 for row 1, 1899 for row 101), so rows made in order are
// already sorted.
PvpTeam rankingRow(int k, std::optional<PvpCard> leader = PvpCard{.id = "c1", .lv = 9}) {
    PvpTeam row;
    row.id = "acct" + std::to_string(k);
    row.name = "Player " + std::to_string(k);
    row.score = 2000 - k;
    row.team[2] = leader;  // Positions 1 and 2 empty: the leader is the third.
    return row;
}

std::vector<PvpTeam> ranking(int rows) {
    std::vector<PvpTeam> all;
    for (int k = 1; k <= rows; ++k) all.push_back(rankingRow(k));
    return all;
}

struct LobbyViewsTest : testing::Test, test::StageFixture {
    test::OneFrameFiles files;
    BitmapText fonts{stage.assets(), files};
    // Members are built in the order they are declared, so the view must stay below the fonts it
    // is given.
    RankingView view{stage, stage.front(), test::shippedCatalogue(), fonts, "acct1", {}};
};

TEST(RankingPagerTest, PagesHoldAHundredRowsAndTheArrowsOnlyLeadToPagesThatExist) {
    struct Case {
        std::size_t rows;
        int pages, lastPageRows;
    };
    // 250 rows fill two pages of 100 and leave 50 for the third. No rows give zero pages, though
    // the current page still reads 1.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{100, 1, 100}, Case{101, 2, 1}, Case{250, 3, 50}}) {
        RankingPager pager;
        pager.reset(c.rows);
        EXPECT_EQ(pager.pages(), c.pages) << c.rows;
        EXPECT_FALSE(pager.leftOpen()) << c.rows;
        EXPECT_EQ(pager.rightOpen(), c.pages > 1) << c.rows;
        // The longest case needs two turns to its last page, so the other three must change
        // nothing.
        for (int k = 0; k < 5; ++k) pager.turn(true);  // Never past the last page.
        EXPECT_EQ(pager.currentPage(), std::max(c.pages, 1)) << c.rows;
        EXPECT_EQ(pager.rowsShown(), c.lastPageRows) << c.rows;
        EXPECT_FALSE(pager.rightOpen()) << c.rows;
        pager.turn(false);
        // A page before the last is full. With a single page there is none to go back to, so
        // nothing is checked.
        if (c.pages > 1) {
            EXPECT_EQ(pager.rowsShown(), 100) << c.rows;
        }
        pager.reset(c.rows);
        EXPECT_EQ(pager.currentPage(), 1) << c.rows;
    }
}

TEST(RankingLookTest, TheFirstThreePlacesHaveTheirOwnLookAndLevelsLineUp) {
    EXPECT_EQ(rankLook(1), RankLook::gold);
    EXPECT_EQ(rankLook(2), RankLook::silver);
    EXPECT_EQ(rankLook(3), RankLook::brown);
    EXPECT_EQ(rankLook(0), RankLook::white);
    EXPECT_EQ(rankLook(101), RankLook::white);
    // The space in front makes one-digit levels five characters long, like "LV.10".
    EXPECT_EQ(rankingLevel(9), " LV.9");
    EXPECT_EQ(rankingLevel(10), "LV.10");
}

TEST_F(LobbyViewsTest, TheRankingShowsTheOwnRankPinsFirstPlaceAndStartsAgainOnPageOne) {
    EXPECT_FALSE(view.shown());
    // 101 is the smallest count that opens a second page, which then holds one row.
    view.showRanking(ranking(101));
    EXPECT_TRUE(view.shown());
    EXPECT_EQ(view.rankLine()->text(), "RANK : 1");
    EXPECT_EQ(view.rankLine()->caption()->kind, TextKind::bitmap);
    ASSERT_EQ(view.rows().size(), 100U);
    EXPECT_EQ(view.leftArrow()->alpha, 0);
    EXPECT_EQ(view.rightArrow()->alpha, 1);
    EXPECT_TRUE(sendSyntheticTouch(view.rightArrow(), TouchPhase::ended));
    EXPECT_EQ(view.pager().currentPage(), 2);
    ASSERT_EQ(view.rows().size(), 1U);
    EXPECT_EQ(view.leftArrow()->alpha, 1);
    EXPECT_EQ(view.rightArrow()->alpha, 0);
    view.showRanking(ranking(101));  // A fresh answer after paging.
    EXPECT_EQ(view.pager().currentPage(), 1);
    EXPECT_EQ(view.leftArrow()->alpha, 0);
}

TEST_F(LobbyViewsTest, AnEmptyRankingOrOneWithoutThePlayerShowsRankZeroAndNoArrows) {
    view.showRanking({});
    EXPECT_EQ(view.rankLine()->text(), "RANK : 0");
    EXPECT_TRUE(view.rows().empty());
    EXPECT_EQ(view.rightArrow()->alpha, 0);
    auto others = ranking(3);
    // The first row gives up the id "acct1" and the row added below brings it back in fourth
    // place. The rank follows the place in the list: by its score of 1999 that row would tie with
    // the first.
    others[0].id = "someone";
    others.push_back(rankingRow(1, std::nullopt));  // The player's row, with a team of no card, stays.
    view.showRanking(others);
    EXPECT_EQ(view.ownRank(), 4);
    EXPECT_EQ(view.rows().size(), 4U);
}

TEST_F(LobbyViewsTest, TheRewardTiersFollowTheLanguageWhenTheyOpen) {
    Language language = Language::english;
    // The language is captured by reference, so the change made before show() reaches the view.
    ScoreRewardView rewards(stage, stage.front(), fonts, [&] { return std::optional(language); });
    EXPECT_DOUBLE_EQ(rewards.textRowHeight(), 400);
    language = Language::traditional;
    rewards.show();
    ASSERT_EQ(rewards.titles().size(), 9U);
    EXPECT_EQ(rewards.titles()[8]->text(), ">1500");
    // Tiers count from 1 and the texts from 0.
    EXPECT_EQ(rewards.texts()[0]->text(), pvpScoreRewardSet(1, Language::traditional).text);
    EXPECT_TRUE(sendSyntheticTouch(rewards.closeButton(), TouchPhase::ended));
    EXPECT_FALSE(rewards.shown());
    // This view is never shown, so its row height is settled on construction.
    ScoreRewardView chinese(stage, stage.front(), fonts, [] { return std::optional(Language::simplified); });
    EXPECT_DOUBLE_EQ(chinese.textRowHeight(), 250);
}

}  // namespace
}  // namespace fivefold
