#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/scrollView.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

class Stage;

/// The nine score tiers with the prizes each may bring, over the ranking. The texts are read each time the view
/// opens, so they follow the language chosen since; the rows' heights are fixed when it is built.
class ScoreRewardView {
public:
    using LanguageNow = std::function<std::optional<Language>()>;

    ScoreRewardView(Stage& stage, Group& page, const BitmapText& fonts, LanguageNow language);

    void show();
    void hide() { group_->visible = false; }
    bool shown() const { return group_->visible; }

    Handle<PushButton> closeButton() const { return close_; }
    /// Title and text of each tier, in tier order.
    const std::vector<Handle<BitmapString>>& titles() const { return titles_; }
    const std::vector<Handle<Text>>& texts() const { return texts_; }
    double textRowHeight() const { return textRowHeight_; }

private:
    Stage& stage_;
    LanguageNow language_;
    double textRowHeight_;
    Handle<Group> group_;
    Handle<ScrollView> table_;
    Handle<PushButton> close_;
    std::vector<Handle<BitmapString>> titles_;
    std::vector<Handle<Text>> texts_;
};

}  // namespace fivefold
