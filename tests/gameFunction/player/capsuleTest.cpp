/*
 * Checks which cards a capsule draw can yield by replacing chance with scripted numbers and
 * collecting the results of many draws. The first number is the roll, which picks the pool of
 * cards whose chance is high enough; the second picks a card from that pool.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "gameFunction/player/capsule.h"
#include "support/scriptedRandom.h"

namespace fivefold {
namespace {

const GameSet gameSet = initGameSet();

/// Every card a roll can give, found by scripting each pick in turn.
std::set<std::string> possibleCards(std::span<const int> chances, int roll) {
    std::set<std::string> cards;
    // The largest pool expected here has 70 cards, so a hundred picks are enough to reach each of
    // them.
    for (int pick = 0; pick < 100; ++pick) {
        Player player;
        test::ScriptedRandom random({roll, pick});
        const auto card = capsuleCard(player, chances, random, gameSet);
        // The draw is returned and also stored in the player, and the two must agree.
        EXPECT_EQ(player.capsuleCard, card);
        cards.insert(card);
    }
    return cards;
}

TEST(CapsuleDraw, TheBuiltInListGivesTheRollsPool) {
    EXPECT_EQ(possibleCards({}, 100), (std::set<std::string>{"c1", "c32", "c61"}));
    const auto any = possibleCards({}, 1);
    EXPECT_EQ(any.size(), 68u);
    EXPECT_FALSE(any.contains("c91"));
    EXPECT_FALSE(any.contains("c92"));
}

TEST(CapsuleDraw, NeverACardWithoutASheetWhateverItsChance) {
    const std::vector<int> everything(92, 100);
    const auto cards = possibleCards(everything, 50);
    // The 92 numbers less the 22 gaps listed below leave 70 cards.
    EXPECT_EQ(cards.size(), 70u);
    for (const int no : {4, 9, 10, 11, 20, 26, 29, 31, 37, 40, 44, 48, 55, 58, 62, 63, 69, 72, 76, 80, 86, 87}) {
        EXPECT_FALSE(checkCardExist(no)) << no;
        EXPECT_FALSE(cards.contains("c" + std::to_string(no))) << no;
    }
    EXPECT_TRUE(checkCardExist(1));
    // checkCardExist knows the gaps but sets no upper limit, while inPictureArray also refuses
    // numbers outside 1 to 92.
    EXPECT_TRUE(checkCardExist(200));
    // The strengthening figure asks the same list; the bosses' art from 93 on is never in it.
    for (const int no : {1, 92}) EXPECT_TRUE(inPictureArray(no)) << no;
    for (const int no : {0, 4, 87, 93, 118}) EXPECT_FALSE(inPictureArray(no)) << no;
}

TEST(CapsuleDraw, AListTooShortOrWithAnEmptyPoolGivesWayToTheBuiltInOne) {
    std::vector<int> onlyTheFifth(92, 0);
    // Element 4 is card 5, as the list starts at card 1.
    onlyTheFifth[4] = 100;
    EXPECT_EQ(possibleCards(onlyTheFifth, 100), (std::set<std::string>{"c5"}));

    const std::vector<int> none(92, 0);
    EXPECT_EQ(possibleCards(none, 100), (std::set<std::string>{"c1", "c32", "c61"}));
    // Its ten cards would all qualify at 100, but a list that does not cover the 92 cards is
    // ignored as a whole.
    const std::vector<int> shortList(10, 100);
    EXPECT_EQ(possibleCards(shortList, 100), (std::set<std::string>{"c1", "c32", "c61"}));
}

}  // namespace
}  // namespace fivefold
