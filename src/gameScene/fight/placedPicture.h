#pragma once

#include <string>
#include <string_view>

#include "engine/display/assets.h"
#include "engine/display/group.h"

namespace fivefold {

/// Where a picture lies: "black.png" ships with the application, every other one comes with the download.
std::string pictureFile(std::string_view name);

/// The picture `name` put into `group` at `at`, its anchor at `anchor` (0 to 1 within it).
Handle<Picture> placePicture(Assets& assets, Group& group, std::string_view name, Point at, Point anchor);

}  // namespace fivefold
