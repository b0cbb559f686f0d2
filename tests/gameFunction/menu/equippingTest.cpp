/*
 * Checks how a possession moves between the player's list and a card. Equipping takes the entry
 * out of `myCsp` and leaves only its catalogue id on the card, so its `posId` is lost. Taking it
 * off, for mat2 or for soul, puts it back as a new entry. Refusals are compared with a full copy
 * of the record.
 */
#include <algorithm>

#include "gameFunction/menu/equipping.h"
#include "gameFunction/player/ownedLists.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

struct EquippingTest : test::MenuTest {
    // The account starts with three fragments, so these two get `posId` 4 and 5.
    EquippingTest() {
        first = possession("csp4");
        second = possession("csp5");
    }

    const std::optional<std::string>& worn() { return player.myCards[*findCards(player, 1)].csp; }

    int first = 0;
    int second = 0;
};

TEST_F(EquippingTest, EquippingWearsThePossessionAndDiscardsTheWornOne) {
    ASSERT_EQ(equipPossession(player, 1, first), (Equipped{Equipping::done, std::nullopt}));
    EXPECT_EQ(worn(), "csp4");
    EXPECT_FALSE(findCsp(player, first));
    ASSERT_EQ(equipPossession(player, 1, second), (Equipped{Equipping::done, "csp4"}));
    EXPECT_EQ(worn(), "csp5");
    EXPECT_EQ(player.myCsp.size(), 3u);  // The three starting fragments; "csp4" is gone for good.

    const Player before = player;
    EXPECT_EQ(equipPossession(player, 1, player.myCsp.front().posId).result, Equipping::notEquippable);
    EXPECT_EQ(equipPossession(player, 1, first).result, Equipping::possessionGone);
    // Card 9 does not exist and the possession is a fragment: `cardGone` shows that the card is
    // judged before the possession.
    EXPECT_EQ(equipPossession(player, 9, player.myCsp.front().posId).result, Equipping::cardGone);
    EXPECT_EQ(player, before);
}

TEST_F(EquippingTest, TakingOffCostsExactlyItsPrice) {
    equipPossession(player, 1, first);
    // One short of the price of 100, and no soul for the other way.
    player.mat2 = 99;
    player.mat3 = 0;
    const Player poor = player;
    EXPECT_EQ(takeOffForMat2(player, 1, catalogue), Equipping::notEnoughMat2);
    EXPECT_EQ(takeOffForSoul(player, 1, catalogue), Equipping::noSoul);
    EXPECT_EQ(player, poor);

    player.mat2 = 100;
    ASSERT_EQ(takeOffForMat2(player, 1, catalogue), Equipping::done);
    EXPECT_EQ(std::pair(player.mat2, player.mat2Cal.cost), std::pair(0, 100));
    EXPECT_FALSE(worn());
    // Searched by catalogue id, because the answer does not tell the new `posId`.
    const auto back = std::ranges::find(player.myCsp, std::string("csp4"), &OwnedPossession::no);
    ASSERT_NE(back, player.myCsp.end());
    EXPECT_EQ(back->posId, second + 1);         // A new posId, one above the highest.
    EXPECT_EQ(player.myCsp.back().no, "csp5");  // Sorted by catalogue number.

    equipPossession(player, 1, second);
    player.mat3 = 1;
    ASSERT_EQ(takeOffForSoul(player, 1, catalogue), Equipping::done);
    EXPECT_EQ(player.mat3, 0);
    EXPECT_FALSE(worn());

    const Player bare = player;
    // Both balances are 0 here, so `nothingWorn` also shows that the bare card is noticed before
    // the missing payment.
    EXPECT_EQ(takeOffForMat2(player, 1, catalogue), Equipping::nothingWorn);
    EXPECT_EQ(takeOffForSoul(player, 1, catalogue), Equipping::nothingWorn);
    EXPECT_EQ(player, bare);
}

}  // namespace
}  // namespace fivefold
