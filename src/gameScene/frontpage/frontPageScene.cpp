/*
 * Builds the start screen and leads from the start tap into the chain. Creation asks for the
 * account and, after a language change, for the standing of the new package; the two answers may
 * come in either order, since a package answer that arrives early is held in `languageStanding_`.
 * A tap sets `hitFrontPage_`, blinks the start picture and calls `runChain`, which goes on once
 * the read is done. `backToFront` is the shared way back: it clears those flags and closes the
 * overlays.
 */
#include "gameScene/frontpage/frontPageScene.h"

#include <array>

#include "engine/stage/stage.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

constexpr double startY = 460;  // A little above the middle of the screen.

// A picture added to the page or its panels belongs here too, and the size goes up with it: an
// entry too many does not compile, one too few leaves an empty path at the end.
constexpr std::array<std::string_view, 22> pictures{
    "frontpage/bg.png",         "frontpage/transbegin.png", "frontpage/transbeginp.png",
    "frontpage/start.png",      "frontpage/L.png",          "frontpage/R.png",
    "frontpage/transbg.png",    "frontpage/trans.png",      "frontpage/transp.png",
    "frontpage/transucces.png", "frontpage/transfail.png",  "button/cancel.png",
    "button/cancelp.png",       "button/sure.png",          "button/surep.png",
    "language/bg.png",          "language/1.png",           "language/2.png",
    "language/3.png",           "language/n1.png",          "language/n2.png",
    "language/n3.png",
};

}  // namespace

std::span<const std::string_view> frontPagePictures() {
    return pictures;
}

void FrontPageScene::create() {
    // The callback uses `chain_`, which is set one statement later; it runs on a player's choice,
    // when the chain exists. The chooser comes first because the chain keeps a reference to it.
    chooser_ =
        std::make_unique<LanguageChooser>(stage(), [this](Language language) { chain_->languageChosen(language); });
    chain_ = std::make_unique<StartChain>(
        context_, *chooser_, [this] { backToFront(); }, [this] { hitFrontPage_ = false; });
    buildPage();
    slowBlink();
    context_.sounds.audioSet = context_.calls.prepareFiles();
    context_.page = page::mainToMenu;
    context_.hint.hintNum = 0;
    context_.sounds.stopAll();
    context_.nameEntry.hide();
    readAccount();
    awaitLanguageChange();
    // Already decoded when the logo came before.
    context_.sounds.prepareMusicFile(frontPageMusic);
}

void FrontPageScene::buildPage() {
    Assets& assets = stage().assets();
    page_ = view().add(make<Group>());
    auto title = page_->add(assets.picture("frontpage/bg.png"));
    title->anchor = {0, 0};
    title->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) startTap();
        return true;
    };
    auto transfer = page_->add(makeButton(assets, "frontpage/transbegin.png", "frontpage/transbeginp.png", "trans",
                                          [this](const TouchEvent& event) {
                                              if (event.phase != TouchPhase::began) return true;
                                              context_.sounds.buttonAudio();
                                              transfer_->show();
                                              return true;
                                          }));
    transfer->setPosition({layout::displayX - 100, layout::displayY - 80});
    version_ = page_->add(assets.text("", {.size = 22, .color = {1, 1, 1, 1}, .bold = true, .outline = 2}));
    version_->anchor = {1, 1};
    version_->setPosition({layout::displayX - 12, layout::displayY - 12});
    start_ = page_->add(assets.picture("frontpage/start.png"));
    start_->setPosition({layout::centreX, startY});
    transfer_ = std::make_unique<TransferPanel>(context_, *page_, [this] { backToFront(); });
    // The side pictures fill the margins of a screen wider than the content.
    auto left = view().add(assets.picture("frontpage/L.png"));
    left->anchor = {1, 0};
    auto right = view().add(assets.picture("frontpage/R.png"));
    right->anchor = {0, 0};
    right->x = layout::displayX;
}

void FrontPageScene::show(ScenePhase phase) {
    stage().touches().setMultitouch(false);
    if (phase == ScenePhase::will) {
        const std::string key = checkDeviceForAppVersion(context_.platformName);
        version_->setText("Ver. " + oneDecimalFormat(appVersion(key)));
        context_.hint.hide();
        context_.update.hide();
        context_.calls.checkRecord();
        return;
    }
    context_.network.hideConnecting();
    context_.sounds.musicPlayFile(frontPageMusic);
    context_.hint.hide();
}

void FrontPageScene::hide(ScenePhase phase) {
    if (phase != ScenePhase::will) return;
    context_.sounds.releaseMusicFile();
    // `slowBlink` starts itself again after each round, so without this it would go on after the
    // page is left.
    stage().tweens().cancelAll();
}

void FrontPageScene::readAccount() {
    // Set before the call, so that an answer given during the call is not overwritten.
    read_ = Read::running;
    context_.calls.readAccount(scope().guard([this](StepResult result) {
        read_ = result == StepResult::done ? Read::done : Read::failed;
        // A failed read is told at once, not at the start tap; OK reads again.
        if (read_ == Read::failed) return readFailed();
        // The package answer came before the read ended and was held; `languageAnswered` now finds
        // `Read::done` and tells it.
        if (languageStanding_) return languageAnswered();
        if (waitingForRead_) {
            waitingForRead_ = false;
            runChain();
        }
    }));
}

void FrontPageScene::readFailed() {
    context_.network.showError(
        [this] {
            // The connecting notice returns only for a tap that is waiting; otherwise the read is
            // repeated without it.
            if (waitingForRead_) context_.network.showConnecting();
            readAccount();
        },
        [this] { backToFront(); });
}

// The flag is set before the call because the answer may come during it. If the read is done by
// then, `languageAnswered` clears the flag and the lock below is skipped; if the read still runs,
// the answer is held, the flag stays set and the tap is locked until both are in.
void FrontPageScene::awaitLanguageChange() {
    awaitingLanguage_ = true;
    const bool changing = context_.calls.languageChangeAnswer(scope().guard([this](AssetStanding standing) {
        if (!awaitingLanguage_) return;  // The player went back to the start screen meanwhile.
        languageStanding_ = standing;
        languageAnswered();
    }));
    if (!changing) awaitingLanguage_ = false;
    if (!awaitingLanguage_) return;  // No change, or its answer is told already.
    hitFrontPage_ = true;
    context_.network.showConnecting();
}

void FrontPageScene::languageAnswered() {
    if (!languageStanding_ || read_ != Read::done) return;  // A failed read's OK reads again and comes back.
    const AssetStanding standing = *std::exchange(languageStanding_, std::nullopt);
    awaitingLanguage_ = false;
    context_.network.hideConnecting();
    switch (standing) {
        // The start tap is not unlocked here; Cancel on the offer does that through `backToFront`.
        case AssetStanding::offered: chain_->offerUpdate(); return;
        case AssetStanding::current: hitFrontPage_ = false; return;
        case AssetStanding::failed:
            context_.hint.hide();
            context_.network.showError(
                [this] {
                    context_.calls.changeLanguage();
                    awaitLanguageChange();
                },
                [this] { backToFront(); });
            return;
    }
}

void FrontPageScene::startTap() {
    if (hitFrontPage_) return;
    hitFrontPage_ = true;
    context_.sounds.buttonAudio();
    stage().tweens().cancelAll();
    fastBlink(9);
}

// Each fade starts the next with one fewer left. From 9, the odd counts are five fades out of 40 +
// 20 ms and the even ones four fades in of 20 + 20 ms, 460 ms together. The last fade is an out,
// so the picture is made opaque again before the chain runs.
void FrontPageScene::fastBlink(int fadesLeft) {
    if (fadesLeft == 0) {
        start_->alpha = 1;
        runChain();
        return;
    }
    const bool fadeOut = fadesLeft % 2 == 1;  // Nine fades, out first.
    stage().tweens().to(
        scope(), start_, {.alpha = fadeOut ? 0.0 : 1.0},
        {.time = 20ms, .delay = fadeOut ? 40ms : 20ms, .onComplete = [this, fadesLeft] { fastBlink(fadesLeft - 1); }});
}

void FrontPageScene::runChain() {
    // The start tap waits for the account read, so the chain never runs on an empty record.
    switch (read_) {
        case Read::running:
            waitingForRead_ = true;
            context_.network.showConnecting();
            return;
        // Reached when the error was cancelled and the player taps again. With `waitingForRead_`
        // set, a successful repeat goes straight on to the chain.
        case Read::failed:
            waitingForRead_ = true;
            readFailed();
            return;
        case Read::done: chain_->start(); return;
    }
}

// One round takes 800 + 300 ms to fade out and 400 + 200 ms to come back, 1.7 s in all, and then
// begins anew until the tweens are cancelled.
void FrontPageScene::slowBlink() {
    Tweens& tweens = stage().tweens();
    tweens.to(scope(), start_, {.alpha = 0},
              {.time = 300ms, .delay = 800ms, .onComplete = [this] {
                   stage().tweens().to(scope(), start_, {.alpha = 1},
                                       {.time = 200ms, .delay = 400ms, .onComplete = [this] { slowBlink(); }});
               }});
}

void FrontPageScene::backToFront() {
    context_.nameEntry.hide();
    hitFrontPage_ = false;
    // Clearing these three keeps an answer that is held or still on its way from starting the
    // chain or opening an offer after the player has returned.
    waitingForRead_ = false;
    awaitingLanguage_ = false;
    languageStanding_.reset();
    context_.network.hideError();
    context_.network.hideConnecting();
    context_.update.hide();
    context_.calls.reloadVersion();
    start_->alpha = 1;
    slowBlink();
}

}  // namespace fivefold
