/*
 * Puts a dimmed picture and then a touch blocker into a group, so callers add their own controls
 * afterwards.
 */
#include "gameScene/pvp/backdrop.h"

#include "engine/display/assets.h"
#include "engine/display/picture.h"
#include "engine/widget/blocker.h"

namespace fivefold {

void addBackdrop(Assets& assets, Group& group, std::string_view file) {
    auto backdrop = group.add(assets.picture(file));
    backdrop->anchor = {0, 0};
    backdrop->alpha = 0.7;
    group.add(makeBlocker());
}

}  // namespace fivefold
