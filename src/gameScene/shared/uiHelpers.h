#pragma once

#include <string>
#include <string_view>

#include "engine/core/scope.h"
#include "engine/display/displayObject.h"
#include "engine/display/handle.h"
#include "engine/display/picture.h"

namespace fivefold {

class Assets;
class Stage;

/// "black.png" over the whole screen at 0.6, taking every touch: the backdrop of a panel.
std::shared_ptr<Picture> dimmedBackdrop(Assets& assets);

/// A brightness pulse: up to `brightness` over `time`, then, after `delay`, back to 0 over `time`.
void displayObjbright(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, Millis delay = 200ms,
                      Millis time = 1000ms, double brightness = 0.4);

/// The platform key: "ios" for a name holding "iPhone", "windows" for one holding "Win", else "android".
std::string checkDeviceForAppVersion(std::string_view platformName);
/// The application's version number under a platform key.
int appVersion(std::string_view platformKey);
/// n / 100 in the shortest decimal form: 21 gives "0.21", 100 gives "1".
std::string oneDecimalFormat(int n);

}  // namespace fivefold
