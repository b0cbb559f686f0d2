/*
 * Builds small archives with libzip in a temporary folder, runs ZipUnzipper over them and checks
 * both its verdict and what lies on disk afterwards. A test prepares the archive and the fixture's
 * limits, then calls unpack(), which starts one job and polls until the callback reports.
 * claimSize() edits the headers of a finished archive, so that the stated sizes disagree with the
 * content. Every archive gets the one name that unpack() asks for, so each new one replaces the
 * last.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/core/zipUnzipper.h"
#include "support/folders.h"

namespace fivefold {
namespace {

namespace fs = std::filesystem;

// A name ending in "/" becomes a folder entry and its text is ignored. With `link` set, the entry
// is marked as a symbolic link and the text is its target.
struct ZipEntry {
    std::string name;
    std::string text;
    bool link = false;
};

/// Writes an archive of `entries` to `path`.
void makeArchive(const fs::path& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    // ZIP_TRUNCATE drops the content of an archive left by an earlier case, so a loop can reuse
    // the path.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(archive);
    for (const auto& entry : entries) {
        if (entry.name.ends_with('/')) {
            zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip reads the bytes when the archive closes, and frees them then.
        void* copy = std::malloc(std::max<std::size_t>(entry.text.size(), 1));
        std::copy_n(entry.text.data(), entry.text.size(), static_cast<char*>(copy));
        // The final 1 hands the buffer to libzip, which releases it with free(); it must therefore
        // come from malloc and not from new.
        zip_source_t* source = zip_source_buffer(archive, copy, entry.text.size(), 1);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        // For Unix entries the file mode sits in the upper 16 bits of the external attributes,
        // hence the shift; S_IFLNK is what makes the entry a link.
        if (entry.link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

/// Makes every header of the archive say that its entries unpack to `size` bytes, as a hostile archive may.
void claimSize(const fs::path& path, std::uint32_t size) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // Finds headers by their signature alone and does not parse the archive, so it suits entries
    // whose own bytes do not contain that signature.
    const auto patch = [&](std::string_view signature, std::size_t offset) {
        for (auto at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            // Zip fields are little-endian: a size of 100 is written as the bytes 100, 0, 0, 0.
            for (int k = 0; k < 4; ++k) bytes[at + offset + k] = static_cast<char>((size >> (8 * k)) & 0xff);
        }
    };
    // The unpacked size stands at offset 22 of a local header and at offset 24 of a central
    // directory header. Both are patched so that they agree with each other.
    patch(std::string_view("PK\x03\x04", 4), 22);
    patch(std::string_view("PK\x01\x02", 4), 24);
    // The patch keeps the length, so writing over the file from its start replaces all of it.
    file.seekp(0).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct ZipUnzipperTest : testing::Test {
    // Runs one job with a fresh unzipper and the fixture's current limits. Returns the reported
    // result, or empty if 10,000 polls bring none.
    std::optional<bool> unpack(std::chrono::microseconds slice = std::chrono::microseconds(4000)) {
        ZipUnzipper unzipper(documents, slice);
        std::optional<bool> done;
        unzipper.unzip(scope,
                       {.archive = "assets-1.zip",
                        .destination = "",
                        .requiredPrefix = "appDownload/",
                        .largestTotal = largestTotal,
                        .required = required},
                       [&](bool ok) { done = ok; });
        EXPECT_FALSE(done);  // never before the caller has returned
        // The count stays in `polls` after the return, so a test can see how finely the work was
        // cut.
        for (polls = 0; !done && polls < 10000; ++polls) unzipper.poll();
        return done;
    }

    test::TempFolder temp;
    DiskFileStore documents{temp.path()};
    Scope scope;
    int polls = 0;
    // Zero does not mean that nothing may be unpacked: the first test leaves it at zero and still
    // expects 3 MiB to come out.
    std::uint64_t largestTotal = 0;
    std::vector<std::string> required;
};

TEST_F(ZipUnzipperTest, UnpacksUnderThePrefixInSteps) {
    const std::string big(3 * 1024 * 1024, 'p');
    makeArchive(temp.path() / "assets-1.zip", {{"appDownload/"},
                                               {"appDownload/menu/"},
                                               {"appDownload/menu/bg.png", big},
                                               {"appDownload/audio/hit.ogg", "ogg"}});
    // With a slice of zero a poll should stop at the first chance, which is why more than ten
    // polls are expected for only four entries.
    EXPECT_EQ(unpack(std::chrono::microseconds(0)), true);
    EXPECT_GT(polls, 10);
    EXPECT_EQ(documents.read("appDownload/menu/bg.png"), big);
    EXPECT_EQ(documents.read("appDownload/audio/hit.ogg"), "ogg");
    EXPECT_FALSE(documents.exists("appDownload/menu/bg.png.part"));
}

TEST_F(ZipUnzipperTest, RefusesArchivesWithUnsafeOrStrayEntriesAndWritesNothing) {
    // Apart from the last case, a good entry comes before the bad one. Its absence afterwards
    // shows that all entries are checked before the first is written.
    const std::map<std::string, std::vector<ZipEntry>> cases = {
        {"climbs out", {{"appDownload/a.png", "a"}, {"appDownload/../../evil.txt", "x"}}},
        {"absolute", {{"appDownload/a.png", "a"}, {"/tmp/evil.txt", "x"}}},
        {"lacks the prefix", {{"appDownload/a.png", "a"}, {"player.json", "{}"}}},
        {"a link", {{"appDownload/a.png", "a"}, {"appDownload/link", "/etc", true}}},
        {"empty", {}},
    };
    for (const auto& [name, entries] : cases) {
        makeArchive(temp.path() / "assets-1.zip", entries);
        // libzip leaves no file for an archive without entries, so a file of zero bytes is put
        // there to be opened.
        if (entries.empty()) std::ofstream(temp.path() / "assets-1.zip") << "";
        EXPECT_EQ(unpack(), false) << name;
        EXPECT_FALSE(documents.exists("appDownload")) << name;
        EXPECT_FALSE(documents.exists("player.json")) << name;
    }
}

TEST_F(ZipUnzipperTest, RefusesAPackageTooLargeOrWithoutItsFilesOrLargerThanItSays) {
    // 64 * 1024 = 65,536 bytes. Two halves of 32,768 meet the bound exactly and pass; one more
    // byte makes 65,537 and is refused.
    largestTotal = 64 * 1024;
    required = {"appDownload/menu/menu.png"};
    const std::string half(largestTotal / 2, 'h');
    struct Case {
        const char* name;
        std::vector<ZipEntry> entries;
        // The size to write into the headers, or empty to leave them truthful.
        std::optional<std::uint32_t> claimed;
        bool ok;
    };
    const std::vector<Case> cases{
        {"within bounds", {{"appDownload/menu/menu.png", half}, {"appDownload/b.png", half}}, std::nullopt, true},
        {"too large together",
         {{"appDownload/menu/menu.png", half}, {"appDownload/b.png", half + "x"}},
         std::nullopt,
         false},
        {"without a required file", {{"appDownload/menu/", ""}, {"appDownload/b.png", "b"}}, std::nullopt, false},
        {"the required file as a folder", {{"appDownload/menu/menu.png/", ""}}, std::nullopt, false},
        // Headers that claim 100 bytes for an entry that inflates to a mebibyte.
        {"larger than it says", {{"appDownload/menu/menu.png", std::string(1 << 20, '\0')}}, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case succeeds and leaves its files, which would spoil the checks of the cases
        // after it.
        documents.deleteMultipleDirectory("appDownload");
        makeArchive(temp.path() / "assets-1.zip", c.entries);
        // The claimed 100 bytes fit within the total allowed, so stated sizes alone do not give
        // this entry away; it has to be noticed while inflating.
        if (c.claimed) claimSize(temp.path() / "assets-1.zip", *c.claimed);
        EXPECT_EQ(unpack(), c.ok);
        if (c.ok) continue;
        EXPECT_FALSE(documents.exists("appDownload/b.png"));
        const auto written = documents.read("appDownload/menu/menu.png");
        // A missing file counts as 0. Up to 100 bytes are tolerated, the size claimed in the last
        // case; a whole half of 32,768 from a refused package would fail here.
        EXPECT_LE(written ? written->size() : 0, 100u);
        EXPECT_FALSE(documents.exists("appDownload/menu/menu.png.part"));
    }
}

TEST_F(ZipUnzipperTest, FailsOnADamagedOrMissingArchive) {
    // No archive has been written yet, so this is the missing one.
    EXPECT_EQ(unpack(), false);
    makeArchive(temp.path() / "assets-1.zip", {{"appDownload/a.png", std::string(5000, 'a')}});
    // The store is rooted in the same temporary folder, so it can read the archive back to learn
    // its length.
    std::string bytes = *documents.read("assets-1.zip");
    // Eight bytes in the middle are overwritten in place; the length stays as it was.
    std::fstream(temp.path() / "assets-1.zip", std::ios::in | std::ios::out | std::ios::binary)
        .seekp(bytes.size() / 2)
        .write("garbage!", 8);
    EXPECT_EQ(unpack(), false);
    // Opening for output empties the file first, so none of the damaged archive remains.
    std::ofstream(temp.path() / "assets-1.zip") << "not a zip archive at all";
    EXPECT_EQ(unpack(), false);
}

TEST_F(ZipUnzipperTest, AnEndedScopeHearsNothing) {
    makeArchive(temp.path() / "assets-1.zip", {{"appDownload/a.png", "a"}});
    ZipUnzipper unzipper(documents);
    bool called = false;
    unzipper.unzip(scope, {.archive = "assets-1.zip", .requiredPrefix = "appDownload/"}, [&](bool) { called = true; });
    // The scope ends before the first poll. The ten polls that follow give the single tiny entry
    // time to be unpacked, and the callback must still stay silent.
    scope.cancel();
    for (int i = 0; i < 10; ++i) unzipper.poll();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace fivefold
