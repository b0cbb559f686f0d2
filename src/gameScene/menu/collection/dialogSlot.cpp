/*
 * Holds a single dialog and replaces it when another is asked for. An answer is handled one
 * scheduler turn later: the slot empties first, then the action runs, so the action can fill the
 * slot again.
 */
#include "gameScene/menu/collection/dialogSlot.h"

#include "engine/stage/stage.h"

namespace fivefold {

void DialogSlot::style(ConfirmDialog::Options& options) const {
    if (shippedButtons_) options = withPlainButtons(std::move(options));
}

void DialogSlot::ask(Group& layer, std::string question, std::function<void()> act, Point at, std::string panel) {
    ConfirmDialog::Options options{.text = std::move(question), .language = language_, .at = at};
    if (!panel.empty()) options.panel = std::move(panel);
    // Styling may replace the whole options object, so it gets the panel already set, and the
    // sound and backdrop follow it.
    style(options);
    options.sound = sound_;
    options.soundOnPress = soundOnPress_;
    // The collection's questions dim the page with the menu's own backdrop.
    if (shippedButtons_) options.backdrop = "appDownload/menu/menubg.png";
    dialog_.emplace(stage_, layer, std::move(options), [this, act = std::move(act)](bool sure) {
        // The dialog is let go after its answer has returned.
        stage_.scheduler().after(scope_, 0ms, [this, act, sure] {
            // Resetting within the answer itself would destroy the dialog along with the callback
            // still running in it. Cancelling also empties the slot but runs nothing.
            dialog_.reset();
            if (sure) act();
        });
    });
}

void DialogSlot::tell(Group& layer, std::string text, std::string panel) {
    ConfirmDialog::Options options = noticeOptions(std::move(text), language_);
    if (!panel.empty()) options.panel = std::move(panel);
    style(options);
    tell(layer, std::move(options));
}

void DialogSlot::tell(Group& layer, ConfirmDialog::Options options) {
    // Waits a turn for the same reason as in `ask`; either answer just closes the notice.
    dialog_.emplace(stage_, layer, std::move(options),
                    [this](bool) { stage_.scheduler().after(scope_, 0ms, [this] { dialog_.reset(); }); });
}

}  // namespace fivefold
