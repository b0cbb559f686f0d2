/*
 * Checks the record checker from both sides: a sound folder must give no faults, and the same
 * folder with one thing broken must give some. Each case builds its own player and in-memory
 * folder, so no break carries over into the next.
 */
#include <functional>

#include <gtest/gtest.h>

#include "gameFunction/datahandle/savedFileNames.h"
#include "gameFunction/datahandle/savedFiles.h"
#include "gameFunction/player/playerJson.h"
#include "recordCheck.h"
#include "support/memoryFileStore.h"

namespace fivefold {
namespace {

// Two cards with posId 1 and 2 are the least that lets a case make a duplicate, by setting the
// second to 1.
Player soundPlayer() {
    Player player;
    player.id = "a1";
    player.pwd = "b2";
    for (int posId : {1, 2}) {
        OwnedCard card;
        card.id = "c" + std::to_string(posId);
        card.posId = posId;
        player.myCards.push_back(card);
    }
    return player;
}

// The account is always a1 with b2, whatever the player holds, so a player whose `pwd` was changed
// no longer matches it.
test::MemoryFileStore folderWith(const Player& player) {
    test::MemoryFileStore files;
    SavedFiles saved(files);
    saved.savePlayer(player);
    saved.saveAccount({"a1", "b2"});
    return files;
}

TEST(RecordCheck, ASoundFolderHasNoFaults) {
    auto files = folderWith(soundPlayer());
    EXPECT_TRUE(recordFaults(files).empty());
}

TEST(RecordCheck, EachBrokenRuleIsAFault) {
    // Limits are taken from the player itself, as in `maxLv + 1`, so these cases hold whatever the
    // defaults are.
    const std::vector<std::pair<const char*, std::function<void(Player&)>>> breaks = {
        {"negative currency", [](Player& player) { player.mat2 = -1; }},
        {"posId twice", [](Player& player) { player.myCards[1].posId = 1; }},
        {"card above its cap", [](Player& player) { player.myCards[0].lv = player.myCards[0].maxLv + 1; }},
        {"team out of range", [](Player& player) { player.currentteam = player.maxteam + 1; }},
        {"another account", [](Player& player) { player.pwd = "other"; }},
    };
    for (const auto& [name, breakIt] : breaks) {
        Player player = soundPlayer();
        breakIt(player);
        auto files = folderWith(player);
        EXPECT_FALSE(recordFaults(files).empty()) << name;
    }
}

TEST(RecordCheck, FilesThatDoNotReadAreFaults) {
    for (const std::string_view name :
         {savedFile::player, savedFile::account, savedFile::playerMail, savedFile::playerNews, savedFile::version}) {
        auto files = folderWith(soundPlayer());
        // Cut inside a string, this can't parse as JSON. It is put in after the sound files are
        // saved, so that saving can't overwrite it.
        files.files[std::string(name)] = "{\"cut";
        EXPECT_FALSE(recordFaults(files).empty()) << name;
    }
}

}  // namespace
}  // namespace fivefold
