/*
 * Builds three overlays once on the stage's front layer, all hidden: the turning ring, the error
 * dialog and the store notice. Showing one makes its group visible and brings it to the front; the
 * error dialog and the store notice also end the ring. The error dialog's buttons run whichever
 * callbacks the latest `showError` stored.
 */
#include "gameScene/shared/networkOverlays.h"

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "engine/widget/pushButton.h"
#include "gameScene/shared/gameSounds.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {

namespace {

// Both are measured from the screen's centre: 56 + 50 = 106 between centres, less half the ring
// (60) and half the banner (35), leaves the gap of 11.
constexpr double connectingRingAbove = 56;
constexpr double connectingCaptionBelow = 50;

}  // namespace

NetworkOverlays::NetworkOverlays(Stage& stage, GameSounds& sounds) : stage_(stage), sounds_(sounds) {
    build();
}

// The groups hang on the stage's layer and their button handlers hold `this`, so they must leave
// the stage with this object.
NetworkOverlays::~NetworkOverlays() {
    if (connecting_) connecting_->removeSelf();
    if (error_) error_->removeSelf();
    if (noStore_) noStore_->removeSelf();
}

void NetworkOverlays::build() {
    Assets& assets = stage_.assets();
    connecting_ = stage_.front().add(make<Group>());
    // The dark screen takes no touches: what lies below stays live while a call is under way.
    auto dark = connecting_->add(assets.picture("menublack.png"));
    dark->anchor = {0, 0};
    // The beads circle above the caption, clear of it: the ring (120 units) and the banner (70) stand 11 apart.
    circle_ = connecting_->add(assets.picture("network/circle.png"));
    circle_->setPosition({layout::centreX, layout::centre.y - connectingRingAbove});
    connecting_->add(assets.picture("network/connect.png"))
        ->setPosition({layout::centreX, layout::centre.y + connectingCaptionBelow});
    connecting_->visible = false;
    // Turning by elapsed time keeps the speed the same at any frame rate: a 50 ms frame turns the
    // ring 18 degrees.
    stage_.enterFrame.connect(scope_, [this](Millis elapsed) {
        if (connecting_->visible) circle_->rotation -= elapsed.count() * 0.36;  // Half a turn back each 500 ms.
    });

    error_ = stage_.front().add(make<Group>());
    auto errorDark = error_->add(assets.picture("menublack.png"));
    errorDark->anchor = {0, 0};
    errorDark->onTouch = blockTouch;
    auto panel = error_->add(assets.picture("network/error.png"));
    panel->setPosition(layout::centre);
    const auto onButton = [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::ended) return true;
        // A copy, because the action may call `showError` again and replace the stored callback
        // while it runs. Hiding comes first for the same reason: a dialog reopened by the action
        // stays visible.
        auto action = event.target->id == "ok" ? onOk_ : onCancel_;
        hideError();
        sounds_.buttonAudio();
        if (action) action();
        return true;
    };
    auto ok = error_->add(makeButton(assets, "button/sure.png", "button/surep.png", "ok", onButton));
    ok->setPosition({layout::centreX + 100, layout::centre.y + 200});
    auto cancel = error_->add(makeButton(assets, "button/cancel.png", "button/cancelp.png", "cancel", onButton));
    cancel->setPosition({layout::centreX - 100, layout::centre.y + 200});  // Cancel on the left, as in every dialog.
    error_->visible = false;

    noStore_ = stage_.front().add(make<Group>());
    noStore_->add(dimmedBackdrop(assets));
    noStore_->add(assets.picture("network/store.png"))->setPosition(layout::centre);
    auto close =
        noStore_->add(makeButton(assets, "button/sure.png", "button/surep.png", "ok", [this](const TouchEvent& event) {
            if (event.phase != TouchPhase::ended) return true;
            noStore_->visible = false;
            sounds_.buttonAudio();
            return true;
        }));
    close->setPosition({layout::centreX, layout::centre.y + 200});
    noStore_->visible = false;
}

void NetworkOverlays::showNoStore() {
    hideConnecting();
    noStore_->visible = true;
    noStore_->toFront();
}

void NetworkOverlays::showConnecting() {
    connecting_->visible = true;
    connecting_->toFront();
}

void NetworkOverlays::hideConnecting() {
    // Calls are not counted: one hide ends the ring however often it was shown.
    connecting_->visible = false;
}

void NetworkOverlays::showError(std::function<void()> onOk, std::function<void()> onCancel) {
    hideConnecting();
    // Replaces the callbacks of an error still on show, which then never run. An empty callback
    // leaves its button only closing the dialog.
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
    error_->visible = true;
    error_->alpha = 1;
    error_->toFront();
}

void NetworkOverlays::hideError() {
    // Runs neither callback; both stay stored until the next `showError`.
    error_->visible = false;
}

}  // namespace fivefold
