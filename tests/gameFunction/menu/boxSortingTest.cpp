#include <gtest/gtest.h>

#include "gameFunction/menu/boxSorting.h"

namespace fivefold {
namespace {

// A choice of the sort panel orders its list and is kept in the record; a choice the panel does not offer changes
// nothing.
TEST(BoxSortingTest, AChoiceOrdersItsListAndIsRecorded) {
    Player player;
    for (int posId : {1, 2, 3}) {
        player.myCards.push_back(OwnedCard{});
        player.myCards.back().posId = posId;
        player.myCards.back().lv = 4 - posId;
        player.myStuff.push_back(OwnedItem{});
        player.myStuff.back().posId = posId;
        player.myStuff.back().id = posId;
    }
    struct Case {
        SortedList list;
        int choice;
        bool sorted;
        int recorded;
    };
    for (const Case& c : {Case{SortedList::cards, 0, true, 2}, Case{SortedList::cards, 6, true, 8},
                          Case{SortedList::items, 0, true, 0}, Case{SortedList::possessions, 1, true, 2},
                          Case{SortedList::cards, 8, false, 8}, Case{SortedList::items, -1, false, 0}}) {
        EXPECT_EQ(sortList(player, c.list, c.choice), c.sorted) << c.choice;
        EXPECT_EQ(sortOrder(player, c.list), c.recorded) << c.choice;
        if (c.sorted) {
            EXPECT_EQ(sortOrders(c.list)[static_cast<std::size_t>(c.choice)], c.recorded);
        }
    }
    EXPECT_EQ(player.myCards.front().posId, 1);  // By level, highest first.
    EXPECT_EQ(player.myStuff.front().posId, 3);  // By number, highest first.
}

}  // namespace
}  // namespace fivefold
