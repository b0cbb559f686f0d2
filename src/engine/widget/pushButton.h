#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/assets.h"
#include "engine/display/group.h"

namespace fivefold {

/// A button with a normal and a pressed picture. Its listener hears every phase of the touch with the button as
/// target; a release away from the button arrives as "cancelled". Synthetic events act as if on the button.
class PushButton : public Group {
public:
    PushButton() = default;
    PushButton(std::shared_ptr<Picture> normal, std::shared_ptr<Picture> pressed);

    TouchListener listener;

    bool pressed() const { return pressed_; }
    const Handle<Picture>& normalPicture() const { return normal_; }

private:
    bool handle(const TouchEvent& event);
    void show(bool pressed);

    Handle<Picture> normal_;
    Handle<Picture> pressed_picture_;
    bool pressed_ = false;
};

/// A button of two pictures, with the `id` its handler tells it by.
std::shared_ptr<PushButton> makeButton(Assets& assets, std::string_view file, std::string_view pressedFile,
                                       std::string_view id = {}, TouchListener listener = {});

}  // namespace fivefold
