/*
 * Checks how a player record comes into being, is repaired and grows. initializePlayer fills a new
 * account from the catalogue, playerDataCheck adds what an older record lacks, and newCards,
 * newCsp and newStuff append single entries. The three return the new entry's posId, or nothing
 * for an id the catalogue does not have. Teams refer to cards by that posId, which is why the
 * numbering matters.
 */
#include <gtest/gtest.h>

#include "gameFunction/player/levels.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "support/moment.h"
#include "support/smallCatalogue.h"

namespace fivefold {
namespace {

constexpr UnixTime now = test::aMoment;

struct NewPlayerTest : testing::Test {
    Catalogue catalogue = test::smallCatalogue();
    GameSet gameSet = initGameSet();
    DeviceInfo device{"Pixel", "Android"};
};

TEST_F(NewPlayerTest, ANewAccountStartsWithItsCollectionAndTeams) {
    const auto player = initializePlayer("u1", "secret", now, device, std::nullopt, catalogue, gameSet);
    EXPECT_EQ(player.id, "u1");
    EXPECT_EQ(player.stamintime, now.time_since_epoch().count());
    EXPECT_EQ(player.language, Language::unchosen);  // The front page then shows the language chooser.
    ASSERT_EQ(player.myCsp.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(player.myCsp[i].no, "csp1");
        EXPECT_EQ(player.myCsp[i].posId, i + 1);
        EXPECT_EQ(player.myCsp[i].name, "");  // Looked up in English, then emptied.
    }
    ASSERT_EQ(player.myStuff.size(), 2u);
    // The order is that of adding, not of the number: mat16 comes first and takes posId 1.
    EXPECT_EQ(player.myStuff[0].no, "mat16");
    EXPECT_EQ(player.myStuff[1].no, "mat9");
    EXPECT_EQ(player.myStuff[1].posId, 2);
    ASSERT_EQ(player.myCards.size(), 1u);
    const auto& card = player.myCards[0];
    EXPECT_EQ(card.id, "c91");
    EXPECT_EQ(card.posId, 1);
    EXPECT_EQ(card.lv, 1);
    EXPECT_EQ(card.maxLv, 20);
    // The card's first need comes from the curve of its own race, and with no experience yet the
    // whole of it is still to go.
    EXPECT_EQ(card.maxExp, cardExpCalculus(card.racetype, 1, gameSet).need);
    EXPECT_EQ(card.nextLvExp, card.maxExp);
    // Both teams begin with the same card, named by its posId 1 and not by its id c91.
    const Team start{1, -1, -1, -1, -1};
    EXPECT_EQ(player.team, (std::map<std::string, Team, std::less<>>{{"t1", start}, {"t2", start}}));
    EXPECT_EQ(player.maxexp, 346);
    EXPECT_EQ(player.recordMailID, 2);

    const auto chosen = initializePlayer("u1", "x", now, device, Language::simplified, catalogue, gameSet);
    EXPECT_EQ(chosen.language, Language::simplified);
}

TEST_F(NewPlayerTest, TheRepairFillsWhatIsMissingOnlyOnARecordWithAnId) {
    Player stranger;
    stranger.bossPassTime.reset();
    // Without an id the check reports false and leaves the device info unset.
    EXPECT_FALSE(playerDataCheck(stranger, device));
    EXPECT_EQ(stranger.deviceInfo, DeviceInfo{});

    Player player;
    player.id = "u1";
    // These values are set so that the reset below can be seen. clearStageTime is left absent, and
    // that absence is what triggers it.
    player.mat1Cal = {5, 6, 7};
    player.capsuleCard = "c3";
    player.pvp = PvpRecord{.score = 12};
    EXPECT_TRUE(playerDataCheck(player, device));
    // Without clearStageTime the counters start over together.
    EXPECT_EQ(player.clearStageTime, std::vector<ClearTime>{});
    EXPECT_EQ(player.mat1Cal, CurrencyCount{});
    EXPECT_EQ(player.capsuleCard, "");
    EXPECT_EQ(player.deviceInfo, device);
    EXPECT_EQ(player.bossPassTime, false);
    EXPECT_EQ(player.language, Language::unchosen);
    EXPECT_EQ(player.commentMap01, false);
    // A pvp record that exists is completed, not replaced: the score stays while the empty field
    // is filled in.
    EXPECT_EQ(player.pvp->score, 12);
    EXPECT_EQ(player.pvp->laseLose, "");

    player.mat1Cal = {5, 6, 7};
    player.language = Language::english;
    // The first pass set clearStageTime, so a second pass keeps the counters. Without that mark
    // each check would wipe them.
    playerDataCheck(player, device);
    EXPECT_EQ(player.mat1Cal, (CurrencyCount{5, 6, 7}));
    EXPECT_EQ(player.language, Language::english);
}

TEST_F(NewPlayerTest, EntriesTakeTheNextPosIdAndOnlyKnownIds) {
    Player player;
    player.language = Language::traditional;
    EXPECT_EQ(newCards(player, "c1", catalogue, gameSet), 1);
    EXPECT_EQ(newCards(player, "c2", catalogue, gameSet), 2);
    EXPECT_EQ(newCards(player, "c3", catalogue, gameSet), 3);
    player.myCards.erase(player.myCards.begin());  // Freeing a lower posId frees nothing.
    // The next posId is the highest in the list plus one: 2 and 3 remain, so 4 follows, although 1
    // is free.
    EXPECT_EQ(newCards(player, "c1", catalogue, gameSet), 4);
    player.myCards.pop_back();  // The highest is given again.
    EXPECT_EQ(newCards(player, "c2", catalogue, gameSet), 4);

    const auto before = player.myCards;
    // A failed call must append nothing, not even a blank entry, as the comparison below shows.
    EXPECT_EQ(newCards(player, "c999", catalogue, gameSet), std::nullopt);
    EXPECT_EQ(newCards(player, "0", catalogue, gameSet), std::nullopt);
    EXPECT_EQ(newCsp(player, "csp77", catalogue), std::nullopt);
    EXPECT_EQ(newStuff(player, "mat99", catalogue), std::nullopt);
    EXPECT_EQ(player.myCards, before);
    EXPECT_TRUE(player.myCsp.empty());

    // Each list numbers its own entries, so the first item gets 1 although the cards have reached
    // 4.
    EXPECT_EQ(newStuff(player, "mat4", catalogue), 1);
    EXPECT_FALSE(player.myStuff[0].select);
    // The first entry is now c2, since c1 was erased from the front. Its title stays empty even
    // with a language chosen.
    EXPECT_EQ(player.myCards[0].title, "");
    EXPECT_EQ(player.myCards[0].hp, 14400);  // c2 at level 1: 6 x 2200 + 3 x 400.
}

}  // namespace
}  // namespace fivefold
