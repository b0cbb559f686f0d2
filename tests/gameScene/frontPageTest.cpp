/*
 * Walks the start screen through its chain of server calls, with the answers given by hand. A tap
 * on the title starts the chain, and answerUpTo() then answers the waiting calls in the order they
 * must come: read, askTrans, appver, ver, getname, with download after an accepted offer. A test
 * sets the standings and results in calls before the answer that is to carry them, then checks
 * which call waits next, which panel is shown and which scene follows. Panels are worked by
 * tapping fixed points on the stage.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "gameFunction/player/ownedLists.h"
#include "gameScene/frontpage/frontPageScene.h"
#include "gameScene/frontpage/startChain.h"
#include "gameScene/loading/loadingScene.h"
#include "gameScene/shared/storePage.h"
#include "sceneFixture.h"

namespace fivefold::test {
namespace {

// These points repeat the layout of the panels; a button that moves there has to be moved here as
// well.
constexpr Point title{288, 300};
// Cancel stands on the left and OK on the right, on the error and on the update's offer alike.
constexpr Point errorOk{388, 712};
constexpr Point errorCancel{188, 712};
constexpr Point updateOk{388, 722};
constexpr Point updateCancel{188, 722};
constexpr Point englishButton{288, 642};
constexpr Point nameOk{288, 722};

class FrontPageTest : public SceneFixture, public testing::Test {
protected:
    // The start and loading scenes are the real ones, while the menu is an empty Scene, since
    // these tests only ask whether it is reached.
    FrontPageTest() {
        stage.scenes().add("frontpage", [this] { return std::make_unique<FrontPageScene>(context); });
        stage.scenes().add("loading", [this] { return std::make_unique<LoadingScene>(context); });
        stage.scenes().add("menu", [] { return std::make_unique<Scene>(); });
        stage.scenes().gotoScene("frontpage");
        frames(2);
    }

    /// The start tap and its fast blink.
    void startTap() {
        tap(title);
        frames(40);
    }
    bool shows(const std::string& file) {
        const auto seen = stage.look().pictures;
        return std::any_of(seen.begin(), seen.end(), [&file](const auto& picture) { return picture.file == file; });
    }
    // Answers the named calls one after another, and fails if one of them is not waiting at its
    // turn, so the list also checks the chain's order. The parameter's underscore keeps it from
    // hiding the member calls.
    void answerUpTo(std::initializer_list<const char*> calls_) {
        for (const char* call : calls_) ASSERT_TRUE(calls.answer(call)) << call;
    }
};

TEST_F(FrontPageTest, TheStartTapWaitsForTheAccountReadAndTheChainEndsInTheMenu) {
    EXPECT_EQ(context.page, "mainToMenu");
    startTap();
    // The tap is remembered: once the read is answered, askTrans follows without another tap.
    EXPECT_FALSE(calls.waits("askTrans"));
    answerUpTo({"read", "askTrans"});
    startTap();  // A second tap while the chain runs starts nothing.
    answerUpTo({"appver", "ver", "getname"});
    EXPECT_FALSE(calls.waits("askTrans"));
    frames(10);  // The cover fades in over 100 ms.
    EXPECT_EQ(stage.scenes().overlay(), "loading");
    EXPECT_EQ(context.page, "Menu");
    // At 16 ms a frame these are 237 frames, or 3792 ms. With the 160 ms before, 3952 ms have
    // passed, just short of the change.
    frames(3800 / 16);
    EXPECT_EQ(stage.scenes().current(), "frontpage");  // The change waits its 4000 ms, then fades.
    frames(800 / 16);
    EXPECT_EQ(stage.scenes().current(), "menu");
}

TEST_F(FrontPageTest, TheHandOverSortsTheListsByTheirSavedModes) {
    Player& player = context.player.emplace();
    player.myCards.assign(2, OwnedCard{});
    player.myCards[0].posId = 1;
    player.myCards[1].posId = 2;
    // Newest first puts the card with posId 2 in front of the one with posId 1, the reverse of the
    // order set above.
    player.teamSort = static_cast<int>(SortMode::newestFirst);
    // Goes straight to the hand-over without the chain of calls; the sorting happens on the way to
    // the menu.
    context.gotoScene("menu");
    frames(10);
    EXPECT_EQ(context.page, "Menu");
    EXPECT_EQ(player.myCards.front().posId, 2);
}

TEST_F(FrontPageTest, APlayerWithoutALanguageChoosesOneBeforeTheVersionCheck) {
    // Without a language the chain halts between askTrans and appver, and the choice itself sets
    // it going again.
    calls.chosenLanguage = Language::unchosen;
    startTap();
    answerUpTo({"read", "askTrans"});
    EXPECT_FALSE(calls.waits("appver"));
    tap(englishButton);
    EXPECT_EQ(calls.chosenLanguage, Language::english);
    EXPECT_TRUE(calls.waits("appver"));
}

TEST_F(FrontPageTest, OkRepeatsARetriedCallAndOtherwiseUnlocksTheStartTap) {
    calls.appStanding = AppStanding::failed;
    startTap();
    answerUpTo({"read", "askTrans", "appver"});
    ASSERT_TRUE(context.network.errorShown());
    // Set before OK is tapped, so that the repeated call finds the good answer.
    calls.appStanding = AppStanding::current;
    tap(errorOk);
    EXPECT_FALSE(context.network.errorShown());
    answerUpTo({"appver", "ver"});

    calls.nameAnswer.result = StepResult::failed;
    answerUpTo({"getname"});
    ASSERT_TRUE(context.network.errorShown());
    tap(errorOk);
    // getname is not among the calls that are repeated, so OK only closes the error and the player
    // has to start the chain again from askTrans.
    EXPECT_FALSE(calls.waits("getname"));
    startTap();
    EXPECT_TRUE(calls.waits("askTrans"));
}

TEST_F(FrontPageTest, AFailedDownloadShowsTheErrorAndOkAsksForTheVersionAgain) {
    calls.assetStanding = AssetStanding::offered;
    calls.downloadResult = StepResult::failed;
    startTap();
    answerUpTo({"read", "askTrans", "appver", "ver"});
    tap(updateOk);
    answerUpTo({"download"});
    ASSERT_TRUE(context.network.errorShown());
    calls.assetStanding = AssetStanding::current;
    tap(errorOk);
    EXPECT_FALSE(context.network.errorShown());
    // After a failed download OK goes back to the version check, not to the download. Now that the
    // assets count as current, no second offer comes and getname follows.
    answerUpTo({"ver", "getname"});
    frames(10);
    EXPECT_EQ(context.page, "Menu");
}

TEST_F(FrontPageTest, CancelOnTheUpdateOrTheErrorForgetsTheOfferAndUnlocksTheStartTap) {
    calls.assetStanding = AssetStanding::offered;
    startTap();
    answerUpTo({"read", "askTrans", "appver", "ver"});
    tap(updateCancel);
    EXPECT_EQ(calls.versionReloads, 1);  // An offer not unpacked is forgotten.
    startTap();
    // The second round begins at askTrans, because the account read has already succeeded and is
    // not repeated.
    answerUpTo({"askTrans", "appver"});

    calls.assetStanding = AssetStanding::failed;
    answerUpTo({"ver"});
    ASSERT_TRUE(context.network.errorShown());
    tap(errorCancel);
    EXPECT_FALSE(context.network.errorShown());
    // Cancelling the error reloads the version just as declining the offer did, hence the second
    // count.
    EXPECT_EQ(calls.versionReloads, 2);
    startTap();
    EXPECT_TRUE(calls.waits("askTrans"));
}

// The settings' language change comes back to the start screen, which offers the new package as soon as it is
// answered; a refusal or a transport error is told, and OK asks again.
TEST_F(FrontPageTest, ALanguageChangeOffersItsPackageAtOnceAndTellsARefusal) {
    answerUpTo({"read"});
    // Leaves and comes back, so that the start screen is made anew while a language change is
    // pending.
    stage.scenes().gotoScene("menu");
    frames(2);
    calls.languageChanging = true;
    calls.languageStanding = AssetStanding::failed;
    stage.scenes().gotoScene("frontpage");
    frames(2);
    answerUpTo({"lan"});
    EXPECT_FALSE(context.network.errorShown());  // Not before the account read has ended.
    answerUpTo({"read"});
    ASSERT_TRUE(context.network.errorShown());
    calls.languageStanding = AssetStanding::offered;
    tap(errorOk);
    startTap();  // The tap waits for the answer.
    EXPECT_FALSE(calls.waits("askTrans"));
    answerUpTo({"lan"});
    EXPECT_TRUE(context.update.shown());
    tap(updateOk);
    // The waiting tap goes on from the download straight to getname, without askTrans, appver and
    // ver.
    answerUpTo({"download", "getname"});
    frames(10);
    EXPECT_EQ(context.page, "Menu");
}

TEST_F(FrontPageTest, AFailedAccountReadShowsTheErrorAndOkReadsAgain) {
    calls.readResult = StepResult::failed;
    answerUpTo({"read"});
    EXPECT_TRUE(context.network.errorShown());  // At once, before any tap.
    tap(errorOk);
    answerUpTo({"read"});
    ASSERT_TRUE(context.network.errorShown());
    tap(errorCancel);
    startTap();  // A tap after a failed read asks again whether to read.
    // The tap brings the error back instead of reading on its own; only OK sends the read.
    ASSERT_TRUE(context.network.errorShown());
    calls.readResult = StepResult::done;
    tap(errorOk);
    answerUpTo({"read"});
    // The earlier tap still counts, so the chain moves on without a new one.
    EXPECT_TRUE(calls.waits("askTrans"));
}

TEST_F(FrontPageTest, ANewAccountNamesItselfAndAnEmptyNameIsRefused) {
    calls.nameAnswer.newAccount = true;
    startTap();
    answerUpTo({"read", "askTrans", "appver", "ver", "getname"});
    ASSERT_TRUE(context.nameEntry.shown());
    tap(nameOk);
    EXPECT_TRUE(context.nameEntry.shown());
    // The text goes in without a tap on the field first, so the panel must open with its field
    // ready for typing.
    ASSERT_TRUE(stage.type("Aria"));
    tap(nameOk);
    EXPECT_FALSE(context.nameEntry.shown());
    EXPECT_EQ(calls.savedName, "Aria");
    frames(10);  // The cover fades in over 100 ms.
    EXPECT_EQ(stage.scenes().overlay(), "loading");
}

TEST_F(FrontPageTest, ANewerApplicationEndsTheChainAtTheStoreWithTheTapLocked) {
    calls.appStanding = AppStanding::newer;
    startTap();
    answerUpTo({"read", "askTrans", "appver"});
    EXPECT_TRUE(calls.storeOpened.empty());  // Half a second later.
    // 32 frames of 16 ms make 512 ms, just past the half second.
    frames(32);
    EXPECT_EQ(calls.storeOpened, "market://details?id=com.example.fivefold");
    EXPECT_FALSE(context.network.noStoreShown());
    // The lock outlasts the visit to the store: this tap must not start the chain again.
    startTap();
    EXPECT_FALSE(calls.waits("askTrans"));
}

TEST_F(FrontPageTest, AStorePageTheDeviceCannotOpenIsSaidPlainly) {
    calls.appStanding = AppStanding::newer;
    calls.storeOpens = false;
    startTap();
    answerUpTo({"read", "askTrans", "appver"});
    frames(32);
    EXPECT_TRUE(context.network.noStoreShown());
}

TEST(StorePageTest, NamesTheStoreOfThePlatformOnlyByAnIdentifierOfItsForm) {
    const GameSettings both{.appleStoreId = "1234567", .androidPackage = "com.example.game_2"};
    EXPECT_EQ(storePageUrl(both, "ios"), "https://apps.apple.com/app/id1234567");
    EXPECT_EQ(storePageUrl(both, "android"), "market://details?id=com.example.game_2");
    EXPECT_EQ(storePageUrl(both, "windows"), std::nullopt);
    // The identifiers become part of an address, so those of the wrong form give no page at all.
    // "12a" holds a letter, "game" has no dot, "com..x" has nothing between its dots, and
    // "com.x&y=1" holds characters that a package name can't have.
    for (const GameSettings& odd :
         {GameSettings{}, GameSettings{.appleStoreId = "12a", .androidPackage = "game"},
          GameSettings{.appleStoreId = "", .androidPackage = "com..x"}, GameSettings{.androidPackage = "com.x&y=1"}}) {
        EXPECT_EQ(storePageUrl(odd, "ios"), std::nullopt);
        EXPECT_EQ(storePageUrl(odd, "android"), std::nullopt);
    }
}

TEST_F(FrontPageTest, ATakeOverNeedsBothTextsAndARefusalOffersAnotherTry) {
    constexpr Point transferButton{476, 944}, idField{288, 372}, codeField{288, 492}, takeOver{398, 662};
    answerUpTo({"read"});
    tap(transferButton);
    ASSERT_TRUE(stage.type("12345"));
    tap(takeOver);
    EXPECT_FALSE(calls.waits("sendtrans"));  // The code is still empty.
    // The first text went in without a tap, but the code needs its field chosen first.
    tap(codeField);
    ASSERT_TRUE(stage.type("ABCD"));
    tap(takeOver);
    ASSERT_TRUE(calls.answer("sendtrans"));
    EXPECT_TRUE(shows("frontpage/transfail.png"));

    calls.takeOverResult = TakeOverResult::done;
    tap({288, 792});  // The result's OK, then the panel again with empty fields.
    tap(idField);
    ASSERT_TRUE(stage.type("12345"));
    tap(codeField);
    ASSERT_TRUE(stage.type("ABCD"));
    tap(takeOver);
    ASSERT_TRUE(calls.answer("sendtrans"));
    EXPECT_TRUE(shows("frontpage/transucces.png"));
    // The earlier refusal must be gone, not merely covered by the new result.
    EXPECT_FALSE(shows("frontpage/transfail.png"));
}

// A device whose account has moved goes to the logo through the loading cover, as every scene change does.
TEST_F(FrontPageTest, AMovedAccountLeadsToTheLogoThroughTheLoadingCover) {
    // Only this test reaches the logo, so its scene is added here and not in the fixture.
    stage.scenes().add("begin", [] { return std::make_unique<Scene>(); });
    calls.transferStanding = TransferStanding::deleted;
    startTap();
    answerUpTo({"read", "askTrans"});
    frames(10);
    EXPECT_EQ(stage.scenes().overlay(), "loading");
    EXPECT_EQ(stage.scenes().current(), "frontpage");
    // 287 frames, or 4592 ms, on top of the 160 ms above: enough for the wait of 4000 ms and the
    // fade after it.
    frames(4600 / 16);
    EXPECT_EQ(stage.scenes().current(), "begin");
}

TEST(RetryTag, OnlyTheCallsThatCanBeRepeatedAreAskedAgain) {
    // The tags are compared exactly, including case: asktrans is repeated, while askTrans, the
    // chain's own call, is not.
    for (const char* tag : {"save", "read", "sendtrans", "asktrans", "ver", "appver", "lan"}) {
        EXPECT_TRUE(retriesCall(tag)) << tag;
    }
    for (const char* tag : {"askTrans", "getname", "readmail", "name", ""}) EXPECT_FALSE(retriesCall(tag)) << tag;
}

}  // namespace
}  // namespace fivefold::test
