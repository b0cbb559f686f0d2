#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/handle.h"
#include "engine/widget/pushButton.h"
#include "gameDataSet/language.h"

namespace fivefold {

class Stage;

/// A question over a dimmed backdrop with "OK" on the right and, unless it is a notice, "Cancel" on the left, both
/// 110 below the panel's centre. A button closes the dialog first, then answers once; a touch that slides off a
/// button answers nothing. The touches of the moment after an answer are spent where the dialog stood.
///
/// A dialog that answers as its button is pressed closes and answers on the touch's start; the rest of that touch
/// is nobody's. The dialog itself must live on until that start has been handled: let it go on a later step, never
/// from within the answer.
class ConfirmDialog {
public:
    /// The middle of the page's column beside the side buttons, under the header: clear of the tabs.
    static constexpr Point defaultCentre{247, 552};
    /// The middle of the screen's width, for a dialog that is centred on it (over the tabs' left edges).
    static constexpr Point screenCentre{288, 552};
    static constexpr double buttonsBelow = 110;

    struct Options {
        std::string text;
        bool withCancel = true;
        Language language = Language::english;
        /// The panel's centre: by default in the middle of the page under the header.
        Point at = defaultCentre;
        /// The panel behind the text: a dialog named for what it asks has a picture of its own.
        std::string panel = "appDownload/menu/dialog.png";
        /// The two buttons' pictures and their pressed ones, where a dialog has buttons of its own.
        std::string sure = "appDownload/menu/sure.png";
        std::string surePressed = "appDownload/menu/surep.png";
        std::string cancel = "appDownload/menu/cancel.png";
        std::string cancelPressed = "appDownload/menu/cancelp.png";
        /// A picture that dims the page behind in place of the plain half-dark cover, standing on the screen's lower
        /// edge (a full-screen one, or one that leaves the header clear); it swallows touches as the cover does.
        std::string backdrop;
        double backdropAlpha = 0.7;
        /// Answers as a button is pressed, not as the touch ends.
        bool answerOnPress = false;
        /// The button sound: heard as a button is pressed (`soundOnPress`), else as it answers.
        std::function<void()> sound;
        bool soundOnPress = false;
    };
    using Answer = std::function<void(bool sure)>;

    ConfirmDialog(Stage& stage, Group& layer, Options options, Answer answer);
    ConfirmDialog(const ConfirmDialog&) = delete;
    ConfirmDialog& operator=(const ConfirmDialog&) = delete;
    ~ConfirmDialog() { close(); }

    void close() {
        if (group_) group_->removeSelf();
    }
    bool open() const { return static_cast<bool>(group_); }
    /// The dialog's group, for what a dialog shows besides its text (empty once it has closed).
    Handle<Group> group() const { return group_; }
    Handle<PushButton> sureButton() const { return sure_; }
    Handle<PushButton> cancelButton() const { return cancel_; }

private:
    bool onButton(const TouchEvent& event);

    Stage& stage_;
    Group& layer_;
    Answer answer_;
    TouchPhase answersOn_;
    std::function<void()> sound_;
    TouchPhase soundsOn_;
    Handle<Group> group_;
    Handle<PushButton> sure_;
    Handle<PushButton> cancel_;
    Scope scope_;
};

/// A notice: a text and "OK", which closes it.
ConfirmDialog::Options noticeOptions(std::string text, Language language);
/// `options` with the plain "OK" and "Cancel" buttons that the game's own pictures of questions are drawn for.
ConfirmDialog::Options withPlainButtons(ConfirmDialog::Options options);

}  // namespace fivefold
