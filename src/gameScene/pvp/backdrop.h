#pragma once

#include <string_view>

#include "engine/display/group.h"

namespace fivefold {

class Assets;

/// The lobby views' backdrop: `file` over the whole screen at 0.7, and a blocker that takes every touch.
void addBackdrop(Assets& assets, Group& group, std::string_view file);

}  // namespace fivefold
