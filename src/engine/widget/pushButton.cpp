/*
 * Shows one of two stacked pictures according to the touch and passes each phase on to the
 * listener. handle() takes the focus at the start, so it hears moves and the release even off the
 * button, and it updates the picture before the listener runs.
 */
#include "engine/widget/pushButton.h"

namespace fivefold {

PushButton::PushButton(std::shared_ptr<Picture> normal, std::shared_ptr<Picture> pressed) {
    normal_ = add(std::move(normal));
    pressed_picture_ = add(std::move(pressed));
    show(false);
    onTouch = [this](const TouchEvent& event) { return handle(event); };
}

void PushButton::show(bool pressed) {
    pressed_ = pressed;
    // A pressed form that could not be loaded draws nothing: the normal one then stays, and keeps the button's area.
    Picture* pressedPicture = pressed_picture_.get();
    // With no usable pressed picture, swap is false and the normal one stays visible in both
    // states.
    const bool swap = pressedPicture && !pressedPicture->missing();
    if (auto picture = normal_.get()) picture->visible = !pressed || !swap;
    if (pressedPicture) pressedPicture->visible = pressed && swap;
}

bool PushButton::handle(const TouchEvent& event) {
    TouchEvent forwarded = event;
    // Synthetic events count as inside whatever their point.
    const bool within = event.synthetic || contentBounds().contains(event.point);
    switch (event.phase) {
        case TouchPhase::began:
            event.takeFocus();
            show(true);
            break;
        // Sliding off shows the normal picture and sliding back the pressed one; the focus is kept
        // meanwhile.
        case TouchPhase::moved: show(within); break;
        case TouchPhase::ended:
            show(false);
            event.releaseFocus();
            // Only the forwarded copy changes, so a listener that acts on "ended" does nothing
            // when the finger left the button.
            if (!within) forwarded.phase = TouchPhase::cancelled;
            break;
        case TouchPhase::cancelled: show(false); break;
    }
    const TouchListener call = listener;  // It may remove the button.
    if (call) call(forwarded);
    return true;
}

std::shared_ptr<PushButton> makeButton(Assets& assets, std::string_view file, std::string_view pressedFile,
                                       std::string_view id, TouchListener listener) {
    auto button = std::make_shared<PushButton>(assets.picture(file), assets.picture(pressedFile));
    button->id = id;
    button->listener = std::move(listener);
    return button;
}

}  // namespace fivefold
