/*
 * Checks what a player can do with the contents of the boxes: use potions, sell items, possessions
 * and cards, and compose fragments into a possession. Entries are addressed by posId, not by their
 * place in the list, and an action that cannot be carried out names its reason and leaves the
 * record as it was. The starting boxes come from the menu fixture.
 */
#include <algorithm>

#include "gameFunction/menu/boxActions.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/player/stamina.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

using test::aMoment;

struct BoxActionsTest : test::MenuTest {
    int count(const std::string& no) const {
        return static_cast<int>(std::ranges::count_if(player.myCsp, [&](const auto& entry) { return entry.no == no; }));
    }
};

// A "mat4" gives 10 points, so 5 becomes 15, while "mat5" stops at the maximum of 20. Used at full
// stamina, a potion is still consumed without effect. Each case works on its own copy of the
// record.
TEST_F(BoxActionsTest, PotionsRestoreStaminaToTheMaximumAndAreUsedUp) {
    struct Case {
        const char* potion;
        int stamina;
        int after;
    };
    for (const auto& [potion, stamina, after] :
         {Case{"mat4", 5, 15}, Case{"mat5", 5, 20}, Case{"mat6", 0, 20}, Case{"mat4", 20, 20}}) {
        auto record = player;
        setStamina(record, stamina, aMoment, gameSet);
        const int posId = *newStuff(record, potion, catalogue);
        ASSERT_EQ(useItem(record, posId, aMoment, gameSet), BoxAction::done) << potion;
        EXPECT_EQ(record.stamina, after) << potion;
        EXPECT_FALSE(findStuff(record, posId));
        // Stamina is worked out again from the clock here, so a potion that raised only the points
        // and not the matching time would lose them.
        calculusPlayerEnerge(record, aMoment + std::chrono::seconds(1), gameSet);  // A resume keeps the points.
        EXPECT_EQ(record.stamina, after) << potion;
    }
    const Player before = player;
    EXPECT_EQ(useItem(player, player.myStuff.front().posId, aMoment, gameSet), BoxAction::notUsable);
    EXPECT_EQ(useItem(player, 99, aMoment, gameSet), BoxAction::gone);
    EXPECT_EQ(player, before);
}

// The payment goes both to the balance, 2000 + 100 for mat1, and to the running count of earnings.
// Selling the same posId twice answers gone and pays nothing.
TEST_F(BoxActionsTest, SalesPayTheirPriceAndCountItEarned) {
    const int material = player.myStuff.front().posId;  // "mat16", 100 mat1.
    ASSERT_EQ(sellItem(player, material), BoxAction::done);
    EXPECT_EQ(player.mat1, 2100);
    EXPECT_EQ(player.mat1Cal.all, 100);
    EXPECT_FALSE(findStuff(player, material));
    const int worn = possession("csp4");
    ASSERT_EQ(sellPossession(player, worn), BoxAction::done);
    EXPECT_EQ(std::pair(player.mat2, player.mat2Cal.all), std::pair(100, 100));
    const Player before = player;
    EXPECT_EQ(sellItem(player, material), BoxAction::gone);
    EXPECT_EQ(sellPossession(player, worn), BoxAction::gone);
    EXPECT_EQ(player, before);
}

TEST_F(BoxActionsTest, ACardSellsForACrystalOnlyOutsideEveryTeam) {
    const int spare = card("c1");
    const int elsewhere = card("c2");
    player.team["t2"] = {1, elsewhere, -1, -1, -1};  // Not the current team.
    // Makes the item box exactly full, to show that the crystal from the sale is added all the
    // same.
    player.stuffBox = static_cast<int>(player.myStuff.size());
    player.myCards[*findCards(player, spare)].csp = "csp4";
    const Player before = player;
    EXPECT_EQ(sellCard(player, 1, catalogue), BoxAction::inTeam);
    EXPECT_EQ(sellCard(player, elsewhere, catalogue), BoxAction::inTeam);
    EXPECT_EQ(sellCard(player, 42, catalogue), BoxAction::gone);
    EXPECT_EQ(player, before);

    ASSERT_EQ(sellCard(player, spare, catalogue), BoxAction::done);
    EXPECT_FALSE(findCards(player, spare));
    EXPECT_EQ(player.myStuff.size(), before.myStuff.size() + 1);  // Past the box size.
    EXPECT_TRUE(std::ranges::any_of(player.myStuff, [](const auto& item) { return item.no == "mat31"; }));
    EXPECT_EQ(player.myCsp, before.myCsp);  // The worn possession went with the card.
    EXPECT_EQ(player.mat1, before.mat1);
}

// Three fragments make one possession. The posId passed in only chooses the kind: 5 is given, yet
// entries 1, 2 and 3 are used and 5 stays. The worn "csp4" has posId 6, so the new one gets 7.
TEST_F(BoxActionsTest, ComposingUsesTheFirstFragmentsOrNothing) {
    possession("csp1");
    possession("csp1");  // Five "csp1", posIds 1 to 5.
    const int worn = possession("csp4");
    player.cspSort = 1;
    EXPECT_TRUE(fragmentsOwned(player, 5) == 5);
    const auto made = composePossession(player, 5, catalogue);
    ASSERT_EQ(made.result, BoxAction::done);
    EXPECT_EQ(count("csp1"), 2);
    EXPECT_EQ(count("csp4"), 2);
    EXPECT_TRUE(findCsp(player, 4) && findCsp(player, 5));  // The first three went.
    EXPECT_EQ(made.posId, worn + 1);
    EXPECT_EQ(player.myCsp.back().no, "csp4");  // Sorted by catalogue number.

    const Player before = player;
    // Two fragments are left, one short of the three needed. Entry 1 was used up above, so the
    // last call finds nothing under it.
    EXPECT_EQ(composePossession(player, 4, catalogue).result, BoxAction::tooFewFragments);
    EXPECT_EQ(composePossession(player, worn, catalogue).result, BoxAction::notAFragment);
    EXPECT_EQ(composePossession(player, 1, catalogue).result, BoxAction::gone);
    EXPECT_EQ(player, before);
}

}  // namespace
}  // namespace fivefold
