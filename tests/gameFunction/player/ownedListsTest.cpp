/*
 * Checks the helpers that sort, search and trim a player's cards and items, read the teams, and
 * work out prices, ranks and labels. The lists are matched by posId, which stays with an entry
 * when sorting moves it, so each expected order below is written in posIds. The fixture's cards
 * share numbers and levels on purpose, so that ties show whether a sort is stable.
 */
#include <limits>

#include <gtest/gtest.h>

#include "gameFunction/player/ownedLists.h"

namespace fivefold {
namespace {

OwnedCard card(int posId, int no, int lv, int property = 0) {
    OwnedCard card;
    card.posId = posId;
    card.no = no;
    card.id = "c" + std::to_string(no);
    card.lv = lv;
    card.property = property;
    // hp follows the number, so sorting by either gives the same order, and card 45 shows 45000.
    card.hp = 1000 * no;
    return card;
}

std::vector<int> posIds(const auto& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry.posId);
    return ids;
}

struct OwnedListsTest : testing::Test {
    OwnedListsTest() {
        player.myCards = {card(1, 5, 3), card(2, 45, 12), card(3, 5, 3, 1), card(4, 2, 12), card(5, 5, 3, 0)};
        for (const int id : {4, 9, 6}) {
            OwnedItem item;
            item.id = id;
            item.no = "mat" + std::to_string(id);
            item.posId = static_cast<int>(player.myStuff.size()) + 1;
            player.myStuff.push_back(item);
        }
        // t2 names 99, which no card has, and t3 lies beyond the two teams the player may use.
        player.team = {{"t1", {1, 3, -1, -1, -1}}, {"t2", {4, 99, -1, -1, -1}}, {"t3", {2, -1, -1, -1, -1}}};
    }

    Player player;
    GameSet gameSet = initGameSet();
};

TEST_F(OwnedListsTest, SortsAreStableAndByTheirKeys) {
    struct Case {
        int mode;
        std::vector<int> order;
    };
    // Mode 2 puts the highest posId first. Mode 3 goes up by number, then property, so among the
    // three cards numbered 5, posId 3 comes last for its property 1. Modes 4, 8 and 9 go down by
    // hp, level and number and keep ties in list order. An unknown mode such as 42 changes
    // nothing.
    for (const auto& [mode, order] : {Case{2, {5, 4, 3, 2, 1}}, Case{3, {4, 1, 5, 3, 2}}, Case{4, {2, 1, 3, 5, 4}},
                                      Case{8, {2, 4, 1, 3, 5}}, Case{9, {2, 1, 3, 5, 4}}, Case{42, {1, 2, 3, 4, 5}}}) {
        auto cards = player.myCards;
        resortData(cards, mode);
        EXPECT_EQ(posIds(cards), order) << mode;
    }
    // For items, mode 0 goes down by id (9, 6, 4) and mode 1 goes up.
    resortData(player.myStuff, 0);
    EXPECT_EQ(posIds(player.myStuff), (std::vector<int>{2, 3, 1}));
    resortData(player.myStuff, 1);
    EXPECT_EQ(posIds(player.myStuff), (std::vector<int>{1, 3, 2}));
}

TEST_F(OwnedListsTest, RemovingAndFindingByPosId) {
    // removeAt takes a place counted from 0, so 4 removes the fifth card; 9 is past the end and is
    // ignored.
    removeAt(player.myCards, 4);
    removeAt(player.myCards, 9);
    EXPECT_EQ(posIds(player.myCards), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(findCards(player, 3), 2u);
    EXPECT_EQ(findCards(player, 5), std::nullopt);

    player.myStuff[0].select = true;
    player.myStuff[2].select = true;
    // These are posIds: item 3 is removed, and 77 matches nothing. The items that stay lose their
    // selection.
    const std::vector<int> slots{3, 77};
    cleanStuffInStrZone(player, slots);
    EXPECT_EQ(posIds(player.myStuff), (std::vector<int>{1, 2}));
    EXPECT_FALSE(player.myStuff[0].select);
    EXPECT_EQ(findStuff(player, 2), 1u);
}

TEST_F(OwnedListsTest, TeamsCountOnlyPositionsThatNameOwnedCards) {
    EXPECT_TRUE(checkTeam(player, 1));
    EXPECT_TRUE(checkTeam(player, 4));
    EXPECT_FALSE(checkTeam(player, 2));                // Only in t3, beyond maxteam 2.
    // With the limit this high, t3 counts as well. The search must not run through every number up
    // to the limit.
    player.maxteam = std::numeric_limits<int>::max();  // A broken record costs no more than a sound one.
    EXPECT_TRUE(checkTeam(player, 2));
    player.maxteam = 2;
    EXPECT_FALSE(checkTeam(player, 99));
    EXPECT_TRUE(checkTeamStatus(player, 1));
    EXPECT_FALSE(checkTeamStatus(player, 2));  // 99 names no owned card.
    EXPECT_FALSE(checkTeamStatus(player, 7));
    // Card 3 stands in t1, the current team. Card 4 stands in t2, which does not count here.
    EXPECT_TRUE(inBattleTeam(player, 3));
    EXPECT_FALSE(inBattleTeam(player, 4));
    const auto cards = teamCards(player, player.team.at("t2"));
    EXPECT_EQ(cards[0]->posId, 4);
    // An unowned posId keeps its place as a null pointer, so results still line up with the slots.
    EXPECT_EQ(cards[1], nullptr);
}

TEST_F(OwnedListsTest, BoxesPricesRanksAndLabels) {
    player.cardBox = 6;
    EXPECT_TRUE(checkPlayerBox(player));
    player.cardBox = 5;
    // Five cards in a box of five leave no room, so a full box already fails.
    EXPECT_FALSE(checkPlayerBox(player));

    EXPECT_EQ(stuffCost(3, 1, gameSet), 900);
    // One piece costs 300 at level 1 and 150 more for each level above it, here 3150, so five cost
    // 15750.
    EXPECT_EQ(stuffCost(5, 20, gameSet), 5 * (300 + 19 * 150));
    EXPECT_EQ(stuffCost(0, 9, gameSet), 0);

    player.id = "me";
    const std::vector<std::string> ranking{"a", "me", "b", "me"};
    // Ranks count from 1 and the last match wins, so the entry at place 4 beats the one at place
    // 2. An absent player gets 0.
    EXPECT_EQ(findSelfRank(player, ranking), 4);
    EXPECT_EQ(findSelfRank(player, {}), 0);

    struct Case {
        int sort;
        std::size_t card;
        std::string label;
    };
    // A leading space pads one-digit levels and numbers to the width of two-digit ones.
    for (const auto& [sort, index, label] :
         {Case{2, 0, " LV.3"}, Case{2, 1, "LV.12"}, Case{9, 0, " NO.5"}, Case{9, 1, "NO.45"}, Case{4, 1, "45000"}}) {
        player.teamSort = sort;
        EXPECT_EQ(showSortInfo(player, player.myCards[index]), label);
    }
}

}  // namespace
}  // namespace fivefold
