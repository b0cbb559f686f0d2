/*
 * Checks that the reward in a mail reaches the player once and that the mail and the record agree
 * about it. Taking looks the mail up by id, grants through `receiveReward`, then marks the entry
 * and adds its id to `mailTake`. A mail with nothing to give is marked as well, but one whose
 * reward could not be granted stays open. The fixture's box holds ids 3, 2 and 1 at indexes 0, 1
 * and 2.
 */
#include <algorithm>
#include <limits>

#include "gameFunction/menu/mailTaking.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

MailEntry mail(int id, std::string objNo, int objNum) {
    MailEntry entry;
    entry.id = id;
    entry.objNo = std::move(objNo);
    entry.objNum = objNum;
    return entry;
}

struct MailTakingTest : test::MenuTest {
    MailBox box{"u1", {mail(3, "mat3", 5), mail(2, "c12", 2), mail(1, "0", 0)}};
};

TEST_F(MailTakingTest, ARewardIsTakenOnceAndShowsInItsBox) {
    const auto soul = takeMailReward(player, box, 3, catalogue, gameSet);
    EXPECT_EQ(soul, (TakenMail{MailTake::taken, {RewardBox::currency, {}}}));
    // The account starts with 4 soul, and the mail adds 5.
    EXPECT_EQ(player.mat3, 9);
    EXPECT_EQ(player.mat3Cal, SoulCount{});  // Counters are the store's.
    EXPECT_TRUE(box.mail[0].take);
    const Player taken = player;
    EXPECT_EQ(takeMailReward(player, box, 3, catalogue, gameSet).result, MailTake::alreadyTaken);
    EXPECT_EQ(player, taken);

    player.cardBox = 1;  // Full: the box size plays no part.
    const auto cards = takeMailReward(player, box, 2, catalogue, gameSet);
    // The starting card has `posId` 1, so the two new ones get 2 and 3.
    EXPECT_EQ(cards.received, (Received{RewardBox::cards, {2, 3}}));
    EXPECT_EQ(player.myCards.size(), 3u);
    EXPECT_EQ(player.mailTake, (std::vector<int>{3, 2}));
    EXPECT_EQ(takeMailReward(player, box, 1, catalogue, gameSet).result, MailTake::nothingToTake);
    EXPECT_TRUE(box.mail[2].take);
}

TEST_F(MailTakingTest, TheOpenMailIsFoundByItsIdAfterAFetch) {
    box.mail.insert(box.mail.begin(), mail(4, "csp1", 1));  // A fetch put a new mail in front.
    ASSERT_EQ(takeMailReward(player, box, 2, catalogue, gameSet).result, MailTake::taken);
    EXPECT_FALSE(box.mail[0].take);
    // The insertion moved mail 2 from index 1 to index 2; a position remembered from before would
    // now mark the wrong mail.
    EXPECT_TRUE(box.mail[2].take);
    EXPECT_TRUE(deleteMail(box, 2));
    EXPECT_EQ(box.mail.size(), 3u);
    EXPECT_FALSE(deleteMail(box, 2));
    EXPECT_EQ(takeMailReward(player, box, 2, catalogue, gameSet).result, MailTake::gone);
}

TEST_F(MailTakingTest, TakingAllReadsEveryMailAndGrantsOnlyRealRewards) {
    // Already read, so its id must be missing from `mailRead` below.
    box.mail[2].read = true;
    const auto taken = takeEveryMail(player, box, catalogue, gameSet);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].result, MailTake::taken);
    EXPECT_EQ(taken[2].result, MailTake::nothingToTake);
    EXPECT_TRUE(std::ranges::all_of(box.mail, [](const MailEntry& entry) { return entry.read && entry.take; }));
    EXPECT_EQ(player.mailRead, (std::vector<int>{3, 2}));
    EXPECT_EQ(player.mat3, 9);
    EXPECT_EQ(player.myCards.size(), 3u);
    EXPECT_EQ(takeEveryMail(player, box, catalogue, gameSet)[0].result, MailTake::alreadyTaken);
}

TEST_F(MailTakingTest, RewardsOfNoKnownKindGiveNothing) {
    // Two cards that cannot be granted, and a real item in too large a number: "mat16" itself is
    // granted further down.
    box.mail = {mail(9, "c999", 1), mail(8, "c0", 1), mail(7, "mat16", 1000)};
    const Player before = player;
    for (const int id : {9, 8, 7})
        EXPECT_EQ(takeMailReward(player, box, id, catalogue, gameSet).result, MailTake::nothingToTake);
    EXPECT_EQ(player.mailTake, (std::vector<int>{9, 8, 7}));
    // The noted ids are the only permitted difference, so they are cleared before the comparison.
    player.mailTake.clear();
    EXPECT_EQ(player, before);
    for (const auto& [objNo, count] : {std::pair("mat999", 1), {"csp999", 1}, {"x1", 1}, {"mat16", 0}, {"0", 5}}) {
        EXPECT_EQ(receiveReward(player, {objNo, count}, catalogue, gameSet), Received{}) << objNo;
    }
    EXPECT_EQ(player, before);
    EXPECT_EQ(receiveReward(player, {"mat16", 3}, catalogue, gameSet), (Received{RewardBox::items, {3, 4, 5}}));
    EXPECT_EQ(receiveReward(player, {"csp1", 1}, catalogue, gameSet), (Received{RewardBox::possessions, {4}}));
}

TEST_F(MailTakingTest, ARewardThatCannotBeGrantedLeavesTheMailToTake) {
    // Adding 10 would overflow the balance. Unlike a mail with nothing to give, this one must
    // remain takeable.
    player.mat1 = std::numeric_limits<int>::max();
    box.mail = {mail(5, "mat1", 10)};
    const Player before = player;
    EXPECT_EQ(takeMailReward(player, box, 5, catalogue, gameSet).result, MailTake::notGranted);
    EXPECT_EQ(player, before);
    EXPECT_FALSE(box.mail[0].take);
}

}  // namespace
}  // namespace fivefold
