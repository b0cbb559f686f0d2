#pragma once

#include <functional>

#include "engine/display/assets.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Steps through the player's teams with two arrows under the title "Team n / m": the first team shows only the
/// right arrow, the last only the left one. It tells which team is shown after every step.
class TeamPager {
public:
    struct Layout {
        Point title;
        Point left;
        Point right;
    };

    TeamPager(Assets& assets, Group& layer, const Player& player, Language language, Layout layout,
              std::function<void(int team)> changed);

    /// Shows team `number`, held to the player's teams.
    void show(int number);
    int team() const { return team_; }
    Handle<PushButton> arrow(bool right) const { return right ? right_ : left_; }

private:
    const Player& player_;
    Language language_;
    std::function<void(int)> changed_;
    Handle<Text> title_;
    Handle<PushButton> left_, right_;
    int team_ = 1;
};

}  // namespace fivefold
