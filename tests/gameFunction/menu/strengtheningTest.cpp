/*
 * Checks strengthening a card with items, in two stages: `planStrengthening` works out verdict,
 * cost and gains without changing the record, and `strengthen` carries a ready plan out. Between
 * the two the record may change, so `strengthen` has to check the plan again. The picker functions
 * keep their marks in the player's items, and their result feeds the plan. The tests give items to
 * card 1 or to a granted rival, and mostly compare the plan's numbers with the record after
 * confirming.
 */
#include <vector>

#include "gameFunction/menu/boxActions.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/player/ownedLists.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

using Verdict = StrengthenPlan::Verdict;

struct StrengtheningTest : test::MenuTest {
    // Ample mat1, so that cost decides nothing except where a test lowers the balance.
    StrengtheningTest() { player.mat1 = 1'000'000; }

    std::vector<int> items(std::initializer_list<const char*> ids) {
        std::vector<int> posIds;
        for (const char* id : ids) posIds.push_back(item(id));
        return posIds;
    }
    // The reference goes stale once a card is added or removed, so tests call this again or make
    // sure the list stays the same.
    OwnedCard& cardAt(int posId) { return player.myCards[*findCards(player, posId)]; }
    StrengthenPlan plan(int card, const std::vector<int>& posIds) {
        return planStrengthening(player, catalogue, gameSet, card, posIds);
    }
};

TEST_F(StrengtheningTest, TheCostGrowsWithLevelAndItems) {
    struct Case {
        int lv;
        int items;
        int cost;
    };
    // The figures follow 150 * (level + 1) for each item: at level 10 three items cost 3 * 1650 =
    // 4950.
    for (const auto& [lv, count, cost] : {Case{1, 5, 1500}, Case{10, 3, 4950}, Case{40, 5, 30750}}) {
        cardAt(1).lv = lv;
        // Keeps the level within its maximum in all three cases.
        cardAt(1).maxLv = 40;
        std::vector<int> posIds;
        for (int i = 0; i < count; ++i) posIds.push_back(item("mat15"));
        EXPECT_EQ(plan(1, posIds).cost, cost) << lv;
    }
}

TEST_F(StrengtheningTest, ExperienceTurnsIntoLevelsUpToTheMaxLevel) {
    const int rival = card("c2");  // Racetype 0, property 1: Blade Souls give their plain experience.
    const auto gained = plan(rival, items({"mat17", "mat17", "mat16", "mat16"}));
    ASSERT_EQ(gained.verdict, Verdict::ready);
    EXPECT_EQ(gained.experience, 10000);
    // `expLeft` is the progress made within the new level: 1689 of 10388, which leaves 8699 to go.
    EXPECT_EQ(std::tuple(gained.levels, gained.expLeft, gained.maxExp), std::tuple(2, 1689.0, 10388));
    EXPECT_EQ(plan(1, {item("mat16")}).experience, 1500);  // The card's own property.

    cardAt(rival).lv = cardAt(rival).maxLv = 20;
    const auto capped = plan(rival, items({"mat19", "mat31"}));
    // The crystal lifts the maximum from 20 to 25, but the levels are still held to the old
    // maximum in the same strengthening.
    EXPECT_EQ(capped.levels, 0);
    EXPECT_EQ(capped.maxLvRaise, 5);
    EXPECT_LT(capped.expLeft, capped.maxExp);  // The rest is lost.
    ASSERT_TRUE(strengthen(player, catalogue, gameSet, capped));
    EXPECT_EQ(std::pair(cardAt(rival).lv, cardAt(rival).maxLv), std::pair(20, 25));
    // The card stores what is still missing to the next level, the plan what has been gathered,
    // hence the subtraction.
    EXPECT_EQ(cardAt(rival).nextLvExp, capped.maxExp - capped.expLeft);
}

TEST_F(StrengtheningTest, CrystalsRaiseTheMaxLevelToFortyAtMost) {
    struct Case {
        int maxLv;
        int crystals;
        int raise;
    };
    // Each crystal is worth 5 until the maximum reaches 40: two at 35 would make 45 and give only
    // 5, one at 38 gives 2.
    for (const auto& [maxLv, crystals, raise] : {Case{20, 1, 5}, Case{35, 2, 5}, Case{40, 1, 0}, Case{38, 1, 2}}) {
        cardAt(1).maxLv = maxLv;
        std::vector<int> posIds;
        for (int i = 0; i < crystals; ++i) posIds.push_back(item("mat31"));
        EXPECT_EQ(plan(1, posIds).maxLvRaise, raise) << maxLv;
    }
}

TEST_F(StrengtheningTest, BonusItemsCountUpTimesAndTheResetTakesAllBack) {
    auto& card = cardAt(1);
    card.upTimes = 18;
    // 18 + 3 would pass the limit of 20, while the two items of the next plan reach it exactly.
    EXPECT_EQ(plan(1, items({"mat8", "mat9", "mat10"})).verdict, Verdict::upTimesFull);
    const auto two = plan(1, items({"mat9", "mat12"}));
    ASSERT_EQ(two.verdict, Verdict::ready);
    EXPECT_EQ(two.after.damage, two.before.damage + 30);
    EXPECT_EQ(two.after.hitCorrect, two.before.hitCorrect + 10);
    ASSERT_TRUE(strengthen(player, catalogue, gameSet, two));
    EXPECT_EQ(std::tuple(cardAt(1).upTimes, cardAt(1).atkPlus, cardAt(1).hitPlus), std::tuple(20, 30, 10));

    const auto reset = plan(1, items({"mat14", "mat8"}));
    // The card is at 20 uses by now, yet "mat8" is accepted, because the reset in the same plan
    // lifts the limit.
    ASSERT_EQ(reset.verdict, Verdict::ready);
    // A baseline that keeps the bonuses; the reset must come out 30 damage lower. Planning it
    // changes nothing, so `reset` can still be carried out.
    const auto bare = plan(1, items({"mat15"}));
    EXPECT_EQ(reset.after.damage, bare.after.damage - 30);
    EXPECT_EQ(reset.after.hp, bare.after.hp);  // The hp item's own amount is not added.
    ASSERT_TRUE(strengthen(player, catalogue, gameSet, reset));
    // Compares only the bonus part of the card, leaving its level and experience aside.
    EXPECT_EQ(static_cast<CardPlus>(cardAt(1)), CardPlus{});
    EXPECT_EQ(cardAt(1).upTimes, 0);
}

TEST_F(StrengtheningTest, RefusedPlansNameTheirReasonAndChangeNothing) {
    const int potion = item("mat4");
    const int material = item("mat15");
    const auto six = items({"mat15", "mat15", "mat15", "mat15", "mat15", "mat15"});
    struct Case {
        int card;
        std::vector<int> items;
        Verdict verdict;
    };
    // Naming the same item twice counts as `itemGone`, since one entry can be used up only once.
    for (const auto& [card, posIds, verdict] :
         {Case{1, {}, Verdict::noItems}, Case{1, six, Verdict::tooManyItems},
          Case{1, {material, material}, Verdict::itemGone}, Case{1, {99}, Verdict::itemGone},
          Case{7, {material}, Verdict::cardGone}, Case{1, {potion}, Verdict::notAMaterial}}) {
        // Copied before planning, so the comparison covers the plan as well as the refused
        // strengthening.
        const Player before = player;
        const auto refused = plan(card, posIds);
        EXPECT_EQ(refused.verdict, verdict);
        EXPECT_FALSE(strengthen(player, catalogue, gameSet, refused));
        EXPECT_EQ(player, before);
    }
    // One item at level 1 costs 300, so 299 is just too little and 300 just enough.
    player.mat1 = 299;
    EXPECT_EQ(plan(1, {material}).verdict, Verdict::notEnoughMat1);
    player.mat1 = 300;
    EXPECT_EQ(plan(1, {material}).verdict, Verdict::ready);
}

TEST_F(StrengtheningTest, APlanThatNoLongerHoldsIsNotCarriedOut) {
    const auto posIds = items({"mat16", "mat15"});
    const auto ready = plan(1, posIds);
    // The plan still says `ready`, but one of its items has since been sold.
    sellItem(player, posIds[1]);
    const Player before = player;
    EXPECT_FALSE(strengthen(player, catalogue, gameSet, ready));
    EXPECT_EQ(player, before);
}

TEST_F(StrengtheningTest, ConfirmingPaysUsesTheItemsAndClearsEveryMark) {
    const auto posIds = items({"mat16", "mat15"});
    const int kept = item("mat15");
    // `kept` is marked but left out of the plan: its mark has to go although the item stays.
    for (const int posId : {posIds[0], posIds[1], kept}) toggleItemChoice(player, posId);
    const auto ready = plan(1, posIds);
    ASSERT_TRUE(strengthen(player, catalogue, gameSet, ready));
    // Two items at level 1 cost 300 each.
    EXPECT_EQ(player.mat1, 1'000'000 - 600);
    EXPECT_EQ(player.mat1Cal.cost, 600);
    EXPECT_FALSE(findStuff(player, posIds[0]) || findStuff(player, posIds[1]));
    EXPECT_TRUE(chosenItems(player).empty());
    EXPECT_EQ(cardAt(1).expValue, 2000);
}

TEST_F(StrengtheningTest, ThePickerTakesFiveMaterialsInTheListsOrder) {
    const int potion = item("mat4");
    const auto five = items({"mat15", "mat16", "mat17", "mat18", "mat19"});
    const int sixth = item("mat20");
    EXPECT_EQ(toggleItemChoice(player, potion), ItemChoice::notAMaterial);
    // Marked from last to first, so that `chosenItems` can be seen to answer in the list's order
    // and not in the order of marking.
    for (auto it = five.rbegin(); it != five.rend(); ++it) EXPECT_EQ(toggleItemChoice(player, *it), ItemChoice::chosen);
    EXPECT_EQ(toggleItemChoice(player, sixth), ItemChoice::full);
    EXPECT_EQ(chosenItems(player), five);
    // Touching a marked item again takes the mark off, which frees the place the sixth item gets
    // next.
    EXPECT_EQ(toggleItemChoice(player, five[0]), ItemChoice::unchosen);
    EXPECT_EQ(toggleItemChoice(player, sixth), ItemChoice::chosen);
    EXPECT_EQ(toggleItemChoice(player, 999), ItemChoice::gone);
    clearItemChoice(player);
    EXPECT_TRUE(chosenItems(player).empty());
}

TEST_F(StrengtheningTest, TheTutorialsTwoStrengtheningsAreAffordableForANewPlayer) {
    // Replaces the fixture's million with a balance that has to last for both rounds.
    player.mat1 = 2000;
    resortData(player.myStuff, player.stuffSort);
    for (const char* expected : {"mat16", "mat9"}) {
        // Taken anew in each round, because `strengthen` removes the item and the reference must
        // not be used after it.
        const auto& first = player.myStuff.front();  // The tutorial picks the first tile.
        ASSERT_EQ(first.no, expected);
        EXPECT_EQ(toggleItemChoice(player, first.posId), ItemChoice::chosen);
        const auto ready = plan(1, chosenItems(player));
        ASSERT_EQ(ready.verdict, Verdict::ready) << expected;
        ASSERT_TRUE(strengthen(player, catalogue, gameSet, ready));
    }
    // The two items were all the new account had.
    EXPECT_TRUE(player.myStuff.empty());
    EXPECT_GE(player.mat1, 0);
}

}  // namespace
}  // namespace fivefold
