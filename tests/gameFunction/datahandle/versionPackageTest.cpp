/*
 * Tests how the game learns of a new asset package, downloads it and swaps it in without losing
 * the old one. The fixture starts from a complete version 3; VersionCalls turns server answers
 * into signals and an offer held in memory, and PackageDownload fetches, unpacks to a staging
 * folder and replaces the assets. The version record on disk changes only after the new files are
 * in place. Both work through a recording store, so a test can restart the game from the files as
 * they were after each step.
 */
#include <algorithm>
#include <functional>

#include "gameFunction/datahandle/packageDownload.h"
#include "gameFunction/datahandle/versionCalls.h"
#include "gameFunction/protocol/answers.h"
#include "shellFixture.h"

namespace fivefold::test {
namespace {

/// The entries of a package of this game: its essential files, and the others given.
std::map<std::string, std::string> package(std::map<std::string, std::string> entries, const std::string& text) {
    // An essential file that is also among the given entries gets this text instead of its own.
    for (const std::string& file : packageEssentials()) entries[file] = text;
    return entries;
}

/// Unpacks a scripted list of entries under the destination, or fails, as the real one does when an entry it
/// requires is missing.
class FakeUnzipper final : public Unzipper {
public:
    explicit FakeUnzipper(FileStore& files) : files_(files) {}
    // Keeps the request even when it refuses it, so tests can look at the limits asked for.
    // Success needs the switch on, each required entry in the list and the archive in the store. A
    // failure writes nothing, and the callback runs before this returns.
    void unzip(Scope& scope, UnzipRequest request, std::function<void(bool)> onDone) override {
        asked = request;
        const bool whole = std::all_of(request.required.begin(), request.required.end(),
                                       [this](const std::string& file) { return entries.contains(file); });
        const bool ok = works && whole && files_.exists(request.archive);
        if (ok) {
            // Names keep their own folder, so "appDownload/a.png" lands in
            // "appDownload.staging/appDownload/a.png".
            for (const auto& [name, text] : entries) files_.write(request.destination + "/" + name, text, {});
        }
        scope.guard(std::move(onDone))(ok);
    }

    std::map<std::string, std::string> entries =
        package({{"appDownload/a.png", "new"}, {"appDownload/b.png", "new"}}, "new");
    bool works = true;
    UnzipRequest asked;

private:
    FileStore& files_;
};

struct VersionPackageTest : ShellTest {
    // The calls and the unzipper all write through the recorder, which puts the unpacking among
    // the recorded moments too.
    RecordingStore recorder{store};
    SavedFiles recorded{recorder};
    DataPorts recPorts{link, recorded, scheduler, clock, device, nullptr, catalogue, gameSet, records};
    VersionCalls versions{recPorts};
    FakeUnzipper unzipper{recorder};
    PackageDownload download{recPorts, unzipper};
    Scope listening;

    VersionPackageTest() {
        // Only "a.png" is there at first, and reads "old". A "b.png" or the text "new" therefore
        // shows that the new package has reached the assets. This setup goes straight to the
        // store, past the recorder.
        for (const auto& [name, text] : package({{"appDownload/a.png", "old"}}, "old")) store.files[name] = text;
        records.version = {"3", true, Language::english, "http://cdn.test/", "assets-3.zip"};
        saveVersionRecord(store, records.version);
    }
    /// The package "assets-3.zip" of version 4 is offered, fetched and unpacked.
    void runDownload() {
        versions.getUpdate({4, "http://cdn.test/", "assets-3.zip"});
        download.zipDownload();
        // A fatal failure here leaves only this helper, not the test that called it.
        ASSERT_EQ(http.downloads.size(), 1u);
        // The scripted download stores no file itself, so the archive is put in place by hand
        // before success is reported. Without it the unzipper would refuse.
        store.files["assets-3.zip"] = "zip bytes";
        http.downloads.back().onProgress({5 * 1048576, 20 * 1048576});
        http.downloads.back().onDone(true);
        advance(500ms);
    }
};

TEST_F(VersionPackageTest, TheAssetCheckAsksWithNothingWhileTheLastPackageIsIncomplete) {
    records.version.loadComplete = false;
    // The number 7 must not be sent: with the last package incomplete the check asks with "0", as
    // if nothing were installed.
    records.version.zip = "7";
    versions.getVersion();
    EXPECT_EQ(fields(http.sent.at(0).body).at(0), (std::pair<std::string, std::string>{"ver", "0"}));
    int current = 0;
    versions.assetsCurrent.connect(listening, [&] { ++current; });
    // For this call "fail" means that there is nothing newer, so it ends in the signal that the
    // assets are current and not in an error.
    http.answer("fail");
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(loadVersionRecord(store)->loadComplete);
}

TEST_F(VersionPackageTest, AnOfferIsHeldInMemoryUntilThePackageIsWhole) {
    std::vector<int> offered;
    versions.updateOffered.connect(listening, [&](const AssetOffer& offer) { offered.push_back(offer.version); });
    versions.getVersion();
    http.answer("8,http://cdn.test/,assets-3.zip");
    EXPECT_EQ(offered, std::vector<int>{8});
    // Memory already names 8 while the disk still names 3. A game closed now starts again with the
    // package it really has.
    EXPECT_EQ(records.version.zip, "8");
    EXPECT_EQ(loadVersionRecord(store)->zip, "3");
}

TEST_F(VersionPackageTest, AnAnswerWithoutThreeValidFieldsIsAFailureThatOkAsksAgain) {
    // In turn: nothing, two fields, a scheme other than http, a file name that climbs out of its
    // folder, a version that is no number, an error page, and four fields. The version in memory
    // must stay at 3 each time.
    for (const std::string answer : {"", "8,http://cdn.test/", "8,ftp://cdn.test/,a.zip", "8,http://cdn.test/,../a.zip",
                                     "x,http://cdn.test/,a.zip", "<html>503</html>", "8,http://a/,b.zip,c"}) {
        SCOPED_TRACE(answer);
        http.sent.clear();
        versions.getVersion();
        http.answer(answer);
        EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
        EXPECT_EQ(records.version.zip, "3");
        link.retry();
        EXPECT_EQ(http.lastPath(), "/gameVersion/getVersion");
        http.pending.clear();
    }
}

// The front page that follows a language change tells its failure itself: the call only says how it ended, and
// asking again sends the same request.
TEST_F(VersionPackageTest, ALanguageChangeSaysWhetherAPackageIsOfferedNoneOrTheChangeFailed) {
    Scope scope;
    std::string heard;
    versions.languageFailed.connect(scope, [&] { heard += "failed "; });
    versions.languageUnchanged.connect(scope, [&] { heard += "unchanged "; });
    versions.updateOffered.connect(scope, [&](const AssetOffer&) { heard += "offered "; });
    // The same texts mean other things here than in the asset check: "fail" is a failure, and the
    // empty answer, an error there, says that no package is offered. No answer and an answer of
    // two fields count as failures too.
    const std::vector<std::optional<std::string>> answers{std::nullopt, "fail", "8,http://cdn.test/", "",
                                                          "8,http://cdn.test/,assets-1.zip"};
    for (const auto& answer : answers) {
        versions.changeLanguage();
        EXPECT_EQ(link.retryTag(), "lan");
        EXPECT_EQ(http.lastPath(), "/gameVersion/changeLanguage");
        http.answer(answer);
        EXPECT_FALSE(link.shown(NetworkOverlay::connectionError));
    }
    EXPECT_EQ(heard, "failed failed failed unchanged offered ");
    EXPECT_EQ(records.version.zip, "8");
}

TEST_F(VersionPackageTest, TheApplicationCheckGoesOnOnlyOnFail) {
    int store_ = 0;
    versions.appStore.connect(listening, [&] { ++store_; });
    versions.getAppVersion();
    http.answer("fail");
    EXPECT_EQ(http.lastPath(), "/gameVersion/getVersion");
    versions.getAppVersion();
    // Drops the asset check that the first "fail" started, so the next answer reaches the second
    // application check. There an empty answer leads to the store.
    http.pending.pop_front();
    http.answer("");
    EXPECT_EQ(store_, 1);
}

TEST_F(VersionPackageTest, ARecordThatSaysCompleteWithoutUsableAssetsIsNot) {
    EXPECT_TRUE(loadVersionRecord(store)->loadComplete);
    const auto kept = store.files;
    // Three ways to lose the assets behind a record that says complete: the folder is gone, a
    // plain file has taken its name, or a single essential file is missing. Each starts from the
    // same intact files.
    const std::vector<std::function<void()>> spoil{
        [&] { store.deleteMultipleDirectory("appDownload"); },
        [&] {
            store.deleteMultipleDirectory("appDownload");
            store.files["appDownload"] = "a file where the folder was";
        },
        [&] { store.deleteFile(packageEssentials().front()); },
    };
    for (std::size_t n = 0; n < spoil.size(); ++n) {
        store.files = kept;
        spoil[n]();
        EXPECT_FALSE(loadVersionRecord(store)->loadComplete) << n;
    }
}

TEST_F(VersionPackageTest, APackageWithoutTheGamesFilesIsRefusedAndTheOldAssetsStay) {
    // Zero before any request, so the limits checked below must come from the download itself.
    EXPECT_EQ(unzipper.asked.largestTotal, 0u);
    // Leaves out the essential files, so the unzipper finds a required entry missing although both
    // pictures are there.
    unzipper.entries = {{"appDownload/a.png", "new"}, {"appDownload/b.png", "new"}};
    int failed = 0;
    download.failed.connect(listening, [&] { ++failed; });
    runDownload();
    EXPECT_EQ(unzipper.asked.required, packageEssentials());
    EXPECT_GT(unzipper.asked.largestTotal, 100u * 1048576);  // A little above the real packages.
    EXPECT_LT(unzipper.asked.largestTotal, 1024u * 1048576);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(store.files.at("appDownload/a.png"), "old");
    EXPECT_TRUE(loadVersionRecord(store)->loadComplete);
    EXPECT_EQ(loadVersionRecord(store)->zip, "3");
}

TEST_F(VersionPackageTest, TheProgressCountsWholeMebibytes) {
    const auto half = downloadView({5 * 1048576, 20 * 1048576});
    ASSERT_TRUE(half);
    EXPECT_EQ(half->text, "DownLoading ( 5MB/20MB )");
    // A quarter is loaded, and -249.75 is three quarters of -333, which agrees with an offset that
    // rises evenly to 0 at the end.
    EXPECT_DOUBLE_EQ(half->maskOffset, -249.75);
    // One byte short of a mebibyte still counts as 0, since the number is rounded down. A total of
    // zero gives no view at all, and more bytes than announced stop at the full bar.
    EXPECT_EQ(downloadView({1048575, 3 * 1048576})->text, "DownLoading ( 0MB/3MB )");
    EXPECT_FALSE(downloadView({100, 0}));
    EXPECT_DOUBLE_EQ(downloadView({900, 100})->maskOffset, 0);  // A server that sends more than it said.
}

TEST_F(VersionPackageTest, AWholePackageReplacesTheAssetsAndIsRecordedLast) {
    int done = 0;
    download.done.connect(listening, [&] { ++done; });
    runDownload();
    EXPECT_EQ(http.downloads.front().url, "http://cdn.test/assets-3.zip");
    // Unpacking goes beside the live folder, so the old assets stay usable until the package is
    // whole. The staging folder and the archive must both be gone afterwards.
    EXPECT_EQ(unzipper.asked.destination, "appDownload.staging");
    EXPECT_EQ(unzipper.asked.requiredPrefix, "appDownload/");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(store.files.at("appDownload/a.png"), "new");
    EXPECT_EQ(store.files.at("appDownload/b.png"), "new");
    EXPECT_FALSE(store.exists("appDownload.staging"));
    EXPECT_FALSE(store.exists("assets-3.zip"));
    EXPECT_EQ(loadVersionRecord(store),
              (VersionRecord{"4", true, Language::english, "http://cdn.test/", "assets-3.zip"}));
    EXPECT_TRUE(recorder.moments.back().contains("version.json"));
    EXPECT_TRUE(device.awakeAsked);
}

TEST_F(VersionPackageTest, AFailedDownloadOrUnpackingLeavesTheOldAssetsAndAsksAgain) {
    int failed = 0;
    download.failed.connect(listening, [&] { ++failed; });
    for (const bool unpackFails : {false, true}) {
        SCOPED_TRACE(unpackFails);
        http.downloads.clear();
        failed = 0;
        versions.getUpdate({4, "http://cdn.test/", "assets-3.zip"});
        download.zipDownload();
        unzipper.works = !unpackFails;
        store.files["assets-3.zip"] = "zip bytes";
        // The flag serves twice: in the first pass it reports a failed download to a working
        // unzipper, in the second a good download to an unzipper that fails. Both must end alike.
        http.downloads.back().onDone(unpackFails);
        advance(500ms);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
        EXPECT_EQ(store.files.at("appDownload/a.png"), "old");
        EXPECT_FALSE(store.exists("appDownload/b.png"));
        EXPECT_FALSE(store.exists("appDownload.staging"));
        EXPECT_FALSE(store.exists("assets-3.zip"));
        EXPECT_EQ(records.version.zip, "3");  // The offer is forgotten.
        // Hidden again so that the second pass has to raise its own error.
        link.hide(NetworkOverlay::connectionError);
    }
}

TEST_F(VersionPackageTest, APackageNameThatCouldStandForASavedFileIsRefused) {
    // The archive is kept under this name and deleted after use, so "player.json" would cost the
    // player the saved record. The refusal has to come before any request goes out.
    records.version.file = "player.json";
    download.zipDownload();
    EXPECT_TRUE(http.downloads.empty());
    EXPECT_TRUE(link.shown(NetworkOverlay::connectionError));
}

TEST_F(VersionPackageTest, AKillAtAnyMomentOfTheDownloadLeavesAGameThatStarts) {
    runDownload();
    ASSERT_GT(recorder.moments.size(), 4u);
    for (std::size_t at = 0; at < recorder.moments.size(); ++at) {
        SCOPED_TRACE(at);
        MemoryFileStore after;
        after.files = recorder.moments[at];
        // Recovery runs before the version record is read, as its verdict depends on which assets
        // are in place. An incomplete record is allowed at any moment; a complete one must match
        // its files, 3 with the old picture alone or 4 with both new ones.
        recoverPackageFolders(after);
        EXPECT_FALSE(after.exists("appDownload.staging"));
        const auto version = loadVersionRecord(after);
        ASSERT_TRUE(version);
        if (!version->loadComplete) continue;  // The next start asks for the package again.
        // A record that says complete names the package that is there, whole.
        if (version->zip == "3") {
            EXPECT_EQ(after.files.at("appDownload/a.png"), "old");
            EXPECT_FALSE(after.exists("appDownload/b.png"));
        } else {
            EXPECT_EQ(version->zip, "4");
            EXPECT_EQ(after.files.at("appDownload/a.png"), "new");
            EXPECT_EQ(after.files.at("appDownload/b.png"), "new");
        }
    }
}

}  // namespace
}  // namespace fivefold::test
