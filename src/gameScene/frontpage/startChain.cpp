/*
 * Runs the steps between the start tap and the menu, each begun by the answer to the one before.
 * The steps that ask for a standing show the connecting notice, hide it on the answer, then go on,
 * change scene or hand themselves to `failed` to be repeated. No position is stored, so the chain
 * can also be entered midway, as the front page does with `offerUpdate`.
 */
#include "gameScene/frontpage/startChain.h"

#include <array>
#include <string_view>

#include "engine/stage/stage.h"
#include "gameScene/frontpage/languageChooser.h"
#include "gameScene/shared/storePage.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

// The whole tag has to match. A call whose tag is not listed is not repeated by OK, which then
// just unlocks the start tap.
bool retriesCall(std::string_view retryTag) {
    constexpr std::array<std::string_view, 7> retried{"save", "read", "sendtrans", "asktrans", "ver", "appver", "lan"};
    for (std::string_view tag : retried) {
        if (tag == retryTag) return true;
    }
    return false;
}

StartChain::StartChain(GameContext& context, LanguageChooser& chooser, std::function<void()> backToFront,
                       std::function<void()> unlock)
    : context_(context), chooser_(chooser), backToFront_(std::move(backToFront)), unlock_(std::move(unlock)) {}

void StartChain::failed(std::function<void()> again) {
    context_.hint.hide();
    // Read at the failure and not at the OK tap, so the decision belongs to the call that has just
    // failed.
    const bool retry = retriesCall(context_.calls.retryTag());
    context_.network.showError(
        [this, retry, again = std::move(again)] {
            if (retry) {
                again();
            } else {
                unlock_();  // The chain has stopped: the next start tap begins it again.
            }
        },
        backToFront_);
}

void StartChain::transferStep() {
    context_.network.showConnecting();
    context_.calls.transferStatus([this](TransferStanding standing) {
        context_.network.hideConnecting();
        switch (standing) {
            case TransferStanding::deleted: context_.gotoScene("begin"); return;  // Through the loading cover.
            case TransferStanding::failed: failed([this] { transferStep(); }); return;
            case TransferStanding::stays: languageStep(); return;
        }
    });
}

void StartChain::languageStep() {
    // With no language chosen the chain pauses here, and the chooser's callback resumes it in
    // `languageChosen`.
    if (!chosen(context_.calls.language())) {
        chooser_.show();
        return;
    }
    appVersionStep();
}

void StartChain::languageChosen(Language language) {
    context_.calls.chooseLanguage(language);
    appVersionStep();
}

void StartChain::appVersionStep() {
    context_.network.showConnecting();
    context_.calls.appVersion([this](AppStanding standing) {
        context_.network.hideConnecting();
        switch (standing) {
            case AppStanding::current: assetVersionStep(); return;
            case AppStanding::newer: toAppStore(); return;  // The start tap stays locked.
            case AppStanding::failed: failed([this] { appVersionStep(); }); return;
        }
    });
}

void StartChain::toAppStore() {
    context_.stage.scheduler().after(scope_, 500ms, [this] { openStorePage(context_); });
}

void StartChain::assetVersionStep() {
    context_.network.showConnecting();
    context_.calls.assetVersion([this](AssetStanding standing) {
        context_.network.hideConnecting();
        switch (standing) {
            case AssetStanding::current: frontToMenu(); return;
            case AssetStanding::offered: offerUpdate(); return;
            case AssetStanding::failed: failed([this] { assetVersionStep(); }); return;
        }
    });
}

void StartChain::offerUpdate() {
    context_.update.show([this] { download(); }, backToFront_);
}

// The first callback feeds the progress display while the package loads; the second ends the step.
void StartChain::download() {
    context_.calls.downloadAssets(
        [this](double share, const std::string& text) { context_.update.setProgress(share, text); },
        [this](StepResult result) {
            if (result == StepResult::done) {
                frontToMenu();
                return;
            }
            // A broken download is asked for again from the version check.
            context_.update.hide();
            failed([this] { assetVersionStep(); });
        });
}

void StartChain::frontToMenu() {
    context_.update.hide();
    context_.network.showConnecting();
    context_.calls.playerName([this](const NameAnswer& answer) {
        context_.network.hideConnecting();
        nameStep(answer);
    });
    // Both run without waiting for the name answer, and run again when a failed name request
    // repeats this step.
    context_.stage.setTouchMarkers(true);
    context_.loadWordFont();
}

void StartChain::nameStep(const NameAnswer& answer) {
    if (answer.result == StepResult::failed) {
        failed([this] { frontToMenu(); });
        return;
    }
    // A filled name alone is not enough: an account marked new still goes to the name entry, as
    // does an empty name.
    if (!answer.name.empty() && !answer.newAccount) {
        context_.gotoScene("menu");
        return;
    }
    context_.hint.hide();
    context_.nameEntry.show([this](const std::string& name) {
        context_.sounds.buttonAudio();
        // No callback is passed, so the change to the menu does not depend on a reported result.
        context_.calls.savePlayerName(name);
        context_.gotoScene("menu");
    });
}

}  // namespace fivefold
