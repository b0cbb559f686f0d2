#pragma once

#include <functional>

#include "engine/display/group.h"
#include "gameDataSet/language.h"

namespace fivefold {

class Stage;

/// The three languages, each button in its own words, over the whole screen; built hidden.
class LanguageChooser {
public:
    LanguageChooser(Stage& stage, std::function<void(Language)> onChoice);
    ~LanguageChooser() {
        if (group_) group_->removeSelf();
    }
    LanguageChooser(const LanguageChooser&) = delete;
    LanguageChooser& operator=(const LanguageChooser&) = delete;

    void show();
    bool shown() const { return group_->visible; }

private:
    Handle<Group> group_;
    std::function<void(Language)> onChoice_;
};

}  // namespace fivefold
