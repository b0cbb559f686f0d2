#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace fivefold {

class Stage;

struct AlertOptions {
    std::string title;
    std::string text;
    std::vector<std::string> buttons{"OK"};
    /// With the index of the button pressed, from 0; not called when the alert is dismissed.
    std::function<void(std::size_t)> onButton;
};

/// A modal message drawn by the game over everything: a dimmed backdrop that takes every touch, a panel with the
/// title, the text and a row of buttons. Pressing a button closes the alert, then calls back.
class Alert : public Group {
public:
    Alert() = default;
    Alert(Stage& stage, AlertOptions options);

    /// Closes without calling back.
    void dismiss() { removeSelf(); }
    const AlertOptions& options() const { return options_; }

    /// Presses a button as a player would, for the tutorial and for tests.
    void press(std::size_t index);

private:
    AlertOptions options_;
};

/// Shows an alert in the stage's top layer.
Handle<Alert> showAlert(Stage& stage, AlertOptions options);

}  // namespace fivefold
