#pragma once

#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gameDataSet/catalogue.h"

namespace fivefold {

class Stage;

/// The panel of loading hints, in the front layer, built hidden (alpha 0). Whoever waits shows it by alpha.
class HintPanel {
public:
    HintPanel(Stage& stage, const Catalogue& catalogue);
    ~HintPanel() {
        if (group_) group_->removeSelf();
    }
    HintPanel(const HintPanel&) = delete;
    HintPanel& operator=(const HintPanel&) = delete;

    /// A new hint, never the one before unless that was the last of the table; does not show the panel.
    void refreshHint(Random& random, Language language);
    void show() { group_->alpha = 1, group_->toFront(); }
    /// Also at the end of the game, when the overlays that hold it may be gone.
    void hide() {
        if (group_) group_->alpha = 0;
    }
    Group& group() { return *group_; }
    /// The number of the hint shown last; the front page sets it back to 0.
    int hintNum = 0;

private:
    const Catalogue& catalogue_;
    Handle<Group> group_;
    Handle<Text> title_;
    Handle<Text> note_;
};

}  // namespace fivefold
