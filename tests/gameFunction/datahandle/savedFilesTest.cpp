/*
 * Saves and loads the small JSON files of an account through SavedFiles over an in-memory store.
 * The store also records the write options and can refuse writes, which lets the tests check file
 * protection and failed saves. Loads yield an empty optional for missing or unusable text, so
 * callers see one kind of failure.
 */
#include <gtest/gtest.h>

#include "gameFunction/datahandle/savedFiles.h"
#include "support/memoryFileStore.h"

namespace fivefold {
namespace {

struct SavedFilesTest : testing::Test {
    test::MemoryFileStore store;
    SavedFiles files{store};
};

TEST_F(SavedFilesTest, ThePasswordIsForItsOwnerAndTheAccountReachesTheDisk) {
    Player player;
    // The id is required: savePlayer refuses a record without one.
    player.id = "u1";
    ASSERT_TRUE(files.savePlayer(player));
    ASSERT_TRUE(files.saveAccount({"u1", "pw"}));
    ASSERT_TRUE(files.saveAudioSet({true, false}));
    EXPECT_TRUE(store.writeOptions.at("player.json").ownerOnly);
    EXPECT_FALSE(store.writeOptions.at("player.json").sync);  // Written every second by the stamina clock.
    EXPECT_TRUE(store.writeOptions.at("account.json").ownerOnly);
    EXPECT_TRUE(store.writeOptions.at("account.json").sync);
    EXPECT_FALSE(store.writeOptions.at("audioSet.json").ownerOnly);

    EXPECT_EQ(files.loadPlayer(), player);
    EXPECT_EQ(files.loadAccount(), (Account{"u1", "pw"}));
    EXPECT_EQ(files.loadAudioSet(), (AudioSet{true, false}));
}

TEST_F(SavedFilesTest, ARecordWithoutIdIsNeverWritten) {
    EXPECT_FALSE(files.savePlayer(Player{}));
    EXPECT_FALSE(store.exists("player.json"));
}

TEST_F(SavedFilesTest, AFailedWriteLeavesTheFileAsItWas) {
    ASSERT_TRUE(files.savePlayerName("Ayla"));
    // From here on the store refuses writes, so the earlier name must still be readable.
    store.full = true;
    EXPECT_FALSE(files.savePlayerName("Bram"));
    EXPECT_EQ(files.loadPlayerName(), "Ayla");
}

TEST_F(SavedFilesTest, BrokenOrMisshapenFilesReadAsNothing) {
    // No file exists yet, so this covers the missing file before the broken ones.
    EXPECT_EQ(files.loadPlayer(), std::nullopt);
    // Each text fails differently: cut-off JSON, a number as id, a missing key, an array for an
    // object, and a number for a boolean. In the last, the valid music value does not rescue the
    // set.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"player.json", "{\"id\": \"u1\", \"lv\""},
             {"account.json", "{\"id\": 5, \"pwd\": \"x\"}"},
             {"pname.json", "{}"},
             {"status.json", "[\"InMenu\"]"},
             {"audioSet.json", "{\"sound\": 1, \"music\": true}"}}) {
        store.files[name] = text;
    }
    EXPECT_EQ(files.loadPlayer(), std::nullopt);
    EXPECT_EQ(files.loadAccount(), std::nullopt);
    EXPECT_EQ(files.loadPlayerName(), std::nullopt);
    EXPECT_EQ(files.loadStatus(), std::nullopt);
    EXPECT_EQ(files.loadAudioSet(), std::nullopt);

    // A broken file must not block the next save.
    ASSERT_TRUE(files.saveStatus("InMenu"));
    EXPECT_EQ(files.loadStatus(), "InMenu");
}

TEST_F(SavedFilesTest, AMovedAccountLeavesVersionsAudioAndChances) {
    for (const char* name : {"player.json", "account.json", "playerMail.json", "playerNews.json", "pname.json",
                             "status.json", "version.json", "audioSet.json", "cardsChance.json"}) {
        store.files[name] = "{}";
    }
    files.deleteAccountFiles();
    std::vector<std::string> left;
    // The map is walked in key order, so the expected names must be listed alphabetically.
    for (const auto& [name, text] : store.files) left.push_back(name);
    EXPECT_EQ(left, (std::vector<std::string>{"audioSet.json", "cardsChance.json", "version.json"}));
}

}  // namespace
}  // namespace fivefold
