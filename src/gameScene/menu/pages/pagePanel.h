#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"

namespace fivefold {

class Stage;

/// The pictures of a panel's OK button, plain and pressed, and the phase of the touch that it closes the panel on.
struct PanelOk {
    std::string_view picture = "appDownload/mail/sure.png", pressed = "appDownload/mail/surep.png";
    TouchPhase closesOn = TouchPhase::ended;
};

/// A panel over a dimmed backdrop that swallows touches: a title, room for what its owner lays in `body()`, and an
/// OK button at the foot that closes it. Kept hidden between openings, so that its parts keep their handles.
class PagePanel {
public:
    /// Centred across at `x`: the screen's middle, or the page column's for a panel under the side buttons; its
    /// picture's middle at `y`. Its OK is the mail's unless `ok` names other pictures. The backdrop swallows every
    /// touch; it is a black fill over the whole screen, or the picture `backdrop` at 0.7 from the bottom edge up.
    PagePanel(Stage& stage, Group& layer, std::string_view picture, double okY, double x = 288, PanelOk ok = {},
              double y = 512, std::string_view backdrop = {});
    PagePanel(const PagePanel&) = delete;
    PagePanel& operator=(const PagePanel&) = delete;
    ~PagePanel() {
        if (group_) group_->removeSelf();
    }

    void open(std::string_view title);
    /// Hides the panel and tells `closed`, once per opening.
    void close();
    bool isOpen() const { return group_->visible; }

    Group& body() { return *body_; }
    /// Darkens or lightens the black fill behind the panel (0.7 at first).
    void setDim(float alpha);
    float dim() const;
    Handle<PushButton> okButton() const { return ok_; }
    /// Heard after every close, by OK or by the owner.
    std::function<void()> closed;

private:
    Handle<Group> group_;
    Handle<Rectangle> blocker_;
    Handle<Group> body_;
    Handle<Text> title_;
    Handle<PushButton> ok_;
};

/// A caption that the page lays out itself, white with a dark edge, centred on `at`.
Handle<Text> addCaption(Stage& stage, Group& group, std::string_view text, Point at, double size = 26,
                        double width = 0);

}  // namespace fivefold
