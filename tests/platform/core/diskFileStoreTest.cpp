/*
 * Exercises DiskFileStore on a real temporary folder and checks the results both through the store
 * and by looking at the disk directly. The fixture roots the store in a subfolder, so that tests
 * can put files beside it and see that they stay untouched. Two tests concern opening: one opens
 * the folder again while the fixture still holds it, the other lets the constructor fail inside
 * runReportingFailure.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/diskFileStore.h"
#include "platform/core/platformError.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

// `folder` is derived from `temp` and `store` from `folder`, so the declaration order matters. The
// subfolder is not made here; that is left to the store.
struct DiskFileStoreTest : testing::Test {
    test::TempFolder temp;
    fs::path folder = temp.path() / "documents";
    DiskFileStore store{folder};
};

TEST_F(DiskFileStoreTest, WritesWholeFilesAndReadsThemBack) {
    EXPECT_TRUE(store.write("player.json", "{\"lv\":1}", {}));
    // The second text is shorter than the first, so any remains of the old content would show in
    // the read below.
    EXPECT_TRUE(store.write("player.json", "{}", {.sync = true}));
    EXPECT_EQ(store.read("player.json"), "{}");
    EXPECT_TRUE(store.write("appDownload/menu/a.txt", "a", {}));
    // write() has to make the folders on the way to the file.
    EXPECT_TRUE(store.exists("appDownload/menu"));
    EXPECT_EQ(store.read("missing.json"), std::nullopt);
    // No temporary file is left beside the ones written.
    int files = 0;
    // The iterator does not descend, so a.txt is not counted, and the folder appDownload adds 0.
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file();
    EXPECT_EQ(files, 2);  // player.json and the lock
}

TEST_F(DiskFileStoreTest, KeepsSecretsFromOtherUsers) {
    ASSERT_TRUE(store.write("account.json", "{}", {.ownerOnly = true}));
    ASSERT_TRUE(store.write("audioSet.json", "{}", {}));
    EXPECT_EQ(fs::status(folder / "account.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The plain file stays readable by others, which shows that the strict mode comes from
    // `ownerOnly`.
    EXPECT_NE(fs::status(folder / "audioSet.json").permissions() & fs::perms::others_read, fs::perms::none);
}

TEST_F(DiskFileStoreTest, RefusesNamesThatLeadOutside) {
    std::ofstream(temp.path() / "outside.txt") << "keep";
    // The third name goes down before it climbs: "a/.." cancels out and the remaining ".." leaves
    // the folder. The empty name and "." mean the folder itself.
    for (const char* name : {"../outside.txt", "/etc/passwd", "a/../../outside.txt", "", "."}) {
        EXPECT_FALSE(store.write(name, "x", {})) << name;
        EXPECT_EQ(store.read(name), std::nullopt) << name;
        EXPECT_FALSE(store.rename("x", name)) << name;
        // The two deletions return nothing to check, so the files are looked at after the loop.
        store.deleteFile(name);
        store.deleteMultipleDirectory(name);
    }
    EXPECT_TRUE(fs::exists(temp.path() / "outside.txt"));
    EXPECT_TRUE(fs::exists(folder));
}

TEST_F(DiskFileStoreTest, DeletesFoldersWithoutFollowingLinks) {
    fs::create_directories(temp.path() / "elsewhere");
    std::ofstream(temp.path() / "elsewhere" / "keep.txt") << "keep";
    ASSERT_TRUE(store.write("appDownload/a/b.png", "png", {}));
    // The link sits inside the tree to be deleted but points out of it: the link must go and its
    // target stay.
    fs::create_directory_symlink(temp.path() / "elsewhere", folder / "appDownload" / "link");
    store.deleteMultipleDirectory("appDownload");
    EXPECT_FALSE(store.exists("appDownload"));
    EXPECT_TRUE(fs::exists(temp.path() / "elsewhere" / "keep.txt"));
}

TEST_F(DiskFileStoreTest, RenamesOnlyToAFreeName) {
    ASSERT_TRUE(store.write("a.zip", "a", {}));
    ASSERT_TRUE(store.write("b.zip", "b", {}));
    // A refused rename must leave its source in place, since the same "a.zip" is moved two lines
    // below.
    EXPECT_FALSE(store.rename("a.zip", "b.zip"));
    EXPECT_FALSE(store.rename("none.zip", "c.zip"));
    EXPECT_TRUE(store.rename("a.zip", "sub/c.zip"));
    EXPECT_EQ(store.read("sub/c.zip"), "a");
    store.deleteFile("sub/c.zip");
    EXPECT_FALSE(store.exists("sub/c.zip"));
}

TEST_F(DiskFileStoreTest, ASecondCopyOfTheGameIsTurnedAway) {
    try {
        // The fixture's `store` is still alive and holds the folder, so this constructor must
        // throw.
        DiskFileStore second(folder);
        FAIL() << "a second store opened the folder";
    } catch (const PlatformError& error) {
        EXPECT_NE(std::string(error.what()).find("in use by another copy"), std::string::npos) << error.what();
    }
}

TEST(DiskFileStoreStart, AFolderThatCannotBeMadeEndsTheProgramWithOneLine) {
    test::TempFolder temp;
    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the user has.
    std::ofstream(temp.path() / "file") << "not a folder";
    testing::internal::CaptureStderr();
    const int status = runReportingFailure("fivefold", [&] {
        DiskFileStore store(temp.path() / "file" / "documents");
        // Reached only if the constructor does not throw, so a status of 1 must come from the
        // reported failure.
        return 0;
    });
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(printed.starts_with("fivefold: cannot make the documents folder")) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
}

}  // namespace
}  // namespace fivefold
