#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/scope.h"
#include "gameScene/shared/menuKit/confirmDialog.h"

namespace fivefold {

/// The one question or notice a page may show at a time. The action behind a question runs once the dialog has
/// gone, so that a notice may take its place and a second tap finds nothing to confirm.
class DialogSlot {
public:
    /// `shippedButtons`: sure and cancel are the application's own wordless buttons and a question dims the page
    /// with the menu's backdrop, as the box page's and the card details' dialogs have them.
    DialogSlot(Stage& stage, Language language, bool shippedButtons = false)
        : stage_(stage), language_(language), shippedButtons_(shippedButtons) {}

    /// `panel`, when given, is the picture of the dialog's own that lies behind the words.
    void ask(Group& layer, std::string question, std::function<void()> act, Point at = ConfirmDialog::defaultCentre,
             std::string panel = {});
    void tell(Group& layer, std::string text, std::string panel = {});
    /// A notice laid out by its own options: its backdrop, panel and OK pictures.
    void tell(Group& layer, ConfirmDialog::Options options);
    /// The button sound of the questions, heard as a button is pressed or, without `onPress`, as it answers.
    void setSound(std::function<void()> sound, bool onPress) {
        sound_ = std::move(sound);
        soundOnPress_ = onPress;
    }
    void close() { dialog_.reset(); }
    explicit operator bool() const { return dialog_.has_value(); }
    ConfirmDialog* get() { return dialog_ ? &*dialog_ : nullptr; }

private:
    void style(ConfirmDialog::Options& options) const;

    Stage& stage_;
    Language language_;
    bool shippedButtons_;
    std::function<void()> sound_;
    bool soundOnPress_ = false;
    std::optional<ConfirmDialog> dialog_;
    Scope scope_;
};

}  // namespace fivefold
