#include <algorithm>

#include "gameFunction/menu/mailTaking.h"
#include "menu/menuFixture.h"

namespace fivefold {
namespace {

/// The fields of a mail that taking reads, as the mail box holds them.
struct Mail {
    int id = 0;
    std::string objNo = "0";
    int objNum = 0;
    bool take = false;
    bool read = false;
};

struct MailTakingTest : test::MenuTest {
    std::vector<Mail> mails{{3, "mat3", 5}, {2, "c12", 2}, {1, "0", 0}};
};

TEST_F(MailTakingTest, ARewardIsTakenOnceAndShowsInItsBox) {
    const auto soul = takeMail(player, mails, 3, catalogue, gameSet);
    EXPECT_EQ(soul, (TakenMail{MailTake::taken, {RewardBox::currency, {}}}));
    EXPECT_EQ(player.mat3, 9);
    EXPECT_EQ(player.mat3Cal, SoulCount{});  // Counters are the store's.
    EXPECT_TRUE(mails[0].take);
    const Player taken = player;
    EXPECT_EQ(takeMail(player, mails, 3, catalogue, gameSet).result, MailTake::alreadyTaken);
    EXPECT_EQ(player, taken);

    player.cardBox = 1;  // Full: the box size plays no part.
    const auto cards = takeMail(player, mails, 2, catalogue, gameSet);
    EXPECT_EQ(cards.received, (Received{RewardBox::cards, {2, 3}}));
    EXPECT_EQ(player.myCards.size(), 3u);
    EXPECT_EQ(player.mailTake, (std::vector<int>{3, 2}));
    EXPECT_EQ(takeMail(player, mails, 1, catalogue, gameSet).result, MailTake::nothingToTake);
}

TEST_F(MailTakingTest, TheOpenMailIsFoundByItsIdAfterAFetch) {
    mails.insert(mails.begin(), Mail{4, "csp1", 1});  // A fetch put a new mail in front.
    ASSERT_EQ(takeMail(player, mails, 2, catalogue, gameSet).result, MailTake::taken);
    EXPECT_FALSE(mails[0].take);
    EXPECT_TRUE(mails[2].take);
    EXPECT_TRUE(deleteMail(mails, 2));
    EXPECT_EQ(mails.size(), 3u);
    EXPECT_FALSE(deleteMail(mails, 2));
    EXPECT_EQ(takeMail(player, mails, 2, catalogue, gameSet).result, MailTake::gone);
}

TEST_F(MailTakingTest, TakingAllReadsEveryMailAndGrantsOnlyRealRewards) {
    mails[2].read = true;
    const auto taken = takeEveryMail(player, mails, catalogue, gameSet);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].result, MailTake::taken);
    EXPECT_EQ(taken[2].result, MailTake::nothingToTake);
    EXPECT_TRUE(std::ranges::all_of(mails, [](const Mail& mail) { return mail.read && mail.take; }));
    EXPECT_EQ(player.mailRead, (std::vector<int>{3, 2}));
    EXPECT_EQ(player.mat3, 9);
    EXPECT_EQ(player.myCards.size(), 3u);
    EXPECT_EQ(takeEveryMail(player, mails, catalogue, gameSet)[0].result, MailTake::alreadyTaken);
}

TEST_F(MailTakingTest, RewardsOfNoKnownKindGiveNothing) {
    const Player before = player;
    for (const auto& [objNo, count] : {std::pair("mat999", 1),
                                       {"csp999", 1},
                                       {"c999", 1},
                                       {"x1", 1},
                                       {"mat16", 0},
                                       {"mat16", -3},
                                       {"mat16", 100000},
                                       {"0", 5},
                                       {"", 1}}) {
        EXPECT_EQ(receiveReward(player, objNo, count, catalogue, gameSet), Received{}) << objNo;
    }
    EXPECT_EQ(player, before);
    EXPECT_EQ(receiveReward(player, "mat16", 3, catalogue, gameSet), (Received{RewardBox::items, {3, 4, 5}}));
    EXPECT_EQ(receiveReward(player, "csp1", 1, catalogue, gameSet), (Received{RewardBox::possessions, {4}}));
    receiveReward(player, "mat2", 50, catalogue, gameSet);
    EXPECT_EQ(std::pair(player.mat2, player.mat2Cal.all), std::pair(50, 0));
}

}  // namespace
}  // namespace fivefold
