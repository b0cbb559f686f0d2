#pragma once

#include <string>
#include <vector>

#include "engine/core/scope.h"
#include "engine/display/group.h"
#include "engine/stage/stage.h"
#include "gameFunction/fight/battle.h"

namespace fivefold {

/// The status icons of a fighter on the field, left to right, as files under "fightScene/": what helps in "buff/",
/// what hinders in "neff/". A card (either side's in a duel) shows its raises, its cut or raised skill cost and its
/// statuses; a stage's enemy or the boss its immunities first, and no stat, cost or lock icon. Passive raises and
/// poison show nothing.
std::vector<std::string> statusIcons(const Fighter& fighter);

/// Where a side's first status icon stands from the position of its bar's tray picture, and the step to the next:
/// the own row above that point, the enemy's below it. The tray is drawn around the row (see `statusTrayAnchor`).
Point statusRowOffset(bool mine);
constexpr double statusIconPitch = 30;
constexpr double statusIconSize = 28;   // Of a shown icon, the tray's height.
constexpr double statusTrayMargin = 2;  // Of the tray, before the first icon and after the last.

/// The anchor of a tray picture of `size` whose position is the point the row is laid from, so that the picture
/// lies under the whole row whatever the number of icons.
Point statusTrayAnchor(bool mine, Size size);

/// The icon rows in the trays of the two status bars. While the fight runs, each status tick of the battle takes
/// the rows away and lays them anew, every icon flashing once as it comes; after the end the last rows stay.
class StatusRows {
public:
    /// `mine` and `theirs` are the two status bars, each holding its tray picture "framebg.png".
    StatusRows(Stage& stage, Group& mine, Group& theirs);

    /// Called every frame: lays the rows again when a status tick has passed since the last call.
    void update(const Battle& battle);

    Handle<Group> row(Side side) const { return side == Side::mine ? mine_.row : theirs_.row; }

private:
    struct Row {
        Group* bar;
        Point frame;
        Handle<Group> row;
    };

    void lay(Row& row, const Fighter& fighter, bool mine);

    Stage& stage_;
    Scope scope_;
    Row mine_, theirs_;
    long ticks_ = 0;
};

}  // namespace fivefold
