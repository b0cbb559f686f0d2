#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/widget/textField.h"

namespace fivefold {

class Stage;

/// Asks a new player for a name, in the front layer; built hidden. OK with an empty field does nothing.
class FirstNameEntry {
public:
    explicit FirstNameEntry(Stage& stage);
    ~FirstNameEntry() {
        if (group_) group_->removeSelf();
    }
    FirstNameEntry(const FirstNameEntry&) = delete;
    FirstNameEntry& operator=(const FirstNameEntry&) = delete;

    /// Shows the entry with a new, focused text field; `onName` hears the name once OK takes it.
    void show(std::function<void(const std::string&)> onName);
    /// Hides the entry and removes its text field.
    void hide();
    bool shown() const { return group_->visible; }

private:
    Stage& stage_;
    Handle<Group> group_;
    Handle<TextField> field_;
    std::function<void(const std::string&)> onName_;
};

}  // namespace fivefold
