#pragma once

#include <map>
#include <string>

#include "engine/display/displayObject.h"
#include "engine/display/handle.h"

namespace fivefold {

/// The buttons the tutorial presses, by role ("city", "bstage", "stage1", "tsure" ...). Pages register their
/// buttons only while the tutorial runs, at every build, so a role names the latest object.
using TeachButtons = std::map<std::string, Handle<DisplayObject>, std::less<>>;

}  // namespace fivefold
