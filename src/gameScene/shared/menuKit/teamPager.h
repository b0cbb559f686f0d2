#pragma once

#include <functional>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/player/player.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

/// Steps through the player's teams with two arrows and the counter "n/m" in teamfont: the first team shows only
/// the right arrow, the last only the left one. It tells which team is shown after every step.
class TeamPager {
public:
    struct Layout {
        Point title;
        Point left;
        Point right;
    };

    /// The counter's left end lies at `layout.title`.
    TeamPager(Assets& assets, Group& layer, const BitmapText* fonts, const Player& player, Layout layout,
              std::function<void(int team)> changed);

    /// Shows team `number`, held to the player's teams.
    void show(int number);
    int team() const { return team_; }
    Handle<PushButton> arrow(bool right) const { return right ? right_ : left_; }

    /// Heard as an arrow is pressed down, for the button sound.
    std::function<void()> pressed;

private:
    const Player& player_;
    std::function<void(int)> changed_;
    Handle<BitmapString> title_;
    Handle<PushButton> left_, right_;
    int team_ = 1;
};

}  // namespace fivefold
