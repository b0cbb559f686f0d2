/*
 * Checks the goods sold for soul: what the store offers, what a purchase changes and when it is
 * refused. `storeOffer` only reads the record, while `buyStoreGood` tests limit and balance itself
 * before it takes the single soul. Buying a team slot also creates the team, led by the card that
 * `newTeamLeader` picks.
 */
#include "gameFunction/menu/store.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/player/stamina.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

using test::aMoment;

struct StoreTest : test::MenuTest {};

TEST_F(StoreTest, OffersShowTheirNumbersOrTheirMaximumNotice) {
    player.stamina = 4;
    player.maxteam = 4;
    player.cardBox = 95;
    player.cspBox = 100;
    EXPECT_EQ(storeOffer(player, StoreGood::stamina, gameSet), (StoreOffer{.open = true}));
    // The fields are whether it is open, the present number, the number after buying and the
    // notice. Team slots grow by 1 and boxes by 5.
    EXPECT_EQ(storeOffer(player, StoreGood::teamSlot, gameSet), (StoreOffer{true, 4, 5, 0}));
    EXPECT_EQ(storeOffer(player, StoreGood::cardBox, gameSet), (StoreOffer{true, 95, 100, 0}));
    EXPECT_EQ(storeOffer(player, StoreGood::stuffBox, gameSet), (StoreOffer{true, 20, 25, 0}));
    // At 100 the box is at its limit: the offer is closed and only the notice number is set.
    EXPECT_EQ(storeOffer(player, StoreGood::cspBox, gameSet), (StoreOffer{.maximumNotice = 5}));
    player.stamina = player.maxstamina;
    player.maxteam = 5;
    player.cardBox = 100;
    EXPECT_EQ(storeOffer(player, StoreGood::stamina, gameSet).maximumNotice, 1);
    EXPECT_EQ(storeOffer(player, StoreGood::teamSlot, gameSet).maximumNotice, 2);
    EXPECT_EQ(storeOffer(player, StoreGood::cardBox, gameSet).maximumNotice, 3);
}

TEST_F(StoreTest, EachPurchaseCostsOneSoulAndCountsItself) {
    player.mat3 = 5;
    // Below the maximum, because full stamina has nothing on offer.
    player.stamina = 4;
    ASSERT_EQ(buyStoreGood(player, StoreGood::stamina, aMoment, gameSet), Purchase::done);
    EXPECT_EQ(player.stamina, player.maxstamina);
    ASSERT_EQ(buyStoreGood(player, StoreGood::cardBox, aMoment, gameSet), Purchase::done);
    ASSERT_EQ(buyStoreGood(player, StoreGood::stuffBox, aMoment, gameSet), Purchase::done);
    ASSERT_EQ(buyStoreGood(player, StoreGood::cspBox, aMoment, gameSet), Purchase::done);
    ASSERT_EQ(buyStoreGood(player, StoreGood::teamSlot, aMoment, gameSet), Purchase::done);
    EXPECT_EQ(player.mat3, 0);
    // Five ones for the five purchases, each good having its own counter.
    EXPECT_EQ(player.mat3Cal, (SoulCount{0, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(player.mat3Cal.mat3, 0);  // Soul earned is not soul spent.
    // The account began with 50, 20, 20 and 2.
    EXPECT_EQ(std::tuple(player.cardBox, player.stuffBox, player.cspBox, player.maxteam), std::tuple(55, 25, 25, 3));
    // The third slot brings team "t3", with card 1 in front and the other four places empty.
    EXPECT_EQ(player.team.at("t3"), (Team{1, -1, -1, -1, -1}));

    const Player before = player;
    EXPECT_EQ(buyStoreGood(player, StoreGood::cardBox, aMoment, gameSet), Purchase::noSoul);
    EXPECT_EQ(player, before);
}

TEST_F(StoreTest, LimitsAreHeldAtTheSaleBeforeAnySoulIsPaid) {
    // Enough soul for both purchases, so only the limits can refuse them.
    player.mat3 = 3;
    player.maxteam = 5;
    player.stuffBox = 100;
    const Player before = player;
    EXPECT_EQ(buyStoreGood(player, StoreGood::teamSlot, aMoment, gameSet), Purchase::atMaximum);
    EXPECT_EQ(buyStoreGood(player, StoreGood::stuffBox, aMoment, gameSet), Purchase::atMaximum);
    EXPECT_EQ(player, before);
}

TEST_F(StoreTest, BoughtStaminaOutlastsTheRecountOnResume) {
    player.mat3 = 1;
    spendStamina(player, 16, aMoment, gameSet);
    ASSERT_EQ(buyStoreGood(player, StoreGood::stamina, aMoment, gameSet), Purchase::done);
    // Five seconds after the spending, the recount must not bring back the lower value from before
    // the purchase.
    calculusPlayerEnerge(player, aMoment + std::chrono::seconds(5), gameSet);
    EXPECT_EQ(player.stamina, player.maxstamina);
}

TEST_F(StoreTest, ANewTeamStartsWithAnOwnedCard) {
    const int second = card("c1");
    EXPECT_EQ(newTeamLeader(player), 1);
    player.myCards.erase(player.myCards.begin());  // The first card was sold.
    // An empty place, the sold card's `posId` and an owned card: the leader search has to skip the
    // first two.
    player.team["t1"] = {-1, 1, second, -1, -1};
    EXPECT_EQ(newTeamLeader(player), second);
    player.team["t1"] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(newTeamLeader(player), second);  // Any owned card rather than none.
    player.myCards.clear();
    EXPECT_EQ(newTeamLeader(player), std::nullopt);
    player.mat3 = 1;
    ASSERT_EQ(buyStoreGood(player, StoreGood::teamSlot, aMoment, gameSet), Purchase::done);
    // Without any card the slot is still sold, and its team is left empty.
    EXPECT_EQ(player.team.at("t3"), (Team{-1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace fivefold
