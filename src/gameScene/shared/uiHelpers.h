#pragma once

#include <string>
#include <string_view>

#include "engine/core/scope.h"
#include "engine/display/displayObject.h"
#include "engine/display/handle.h"
#include "engine/display/picture.h"
#include "engine/display/text.h"

namespace fivefold {

class Assets;
class Stage;

/// "black.png" over the whole screen at 0.6, taking every touch: the backdrop of a panel.
std::shared_ptr<Picture> dimmedBackdrop(Assets& assets);

/// A brightness pulse: up to `brightness` over `time`, then, after `delay`, back to 0 over `time`.
void displayObjbright(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, Millis delay = 200ms,
                      Millis time = 1000ms, double brightness = 0.4);

/// Shakes an object that rests at (0, 0) in its group by 3 units: to (-3, 3), to x 6, back to (0, 0), one step
/// of 40 ms each; a long shake makes these moves three times over with steps of 80 ms.
void capShack(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, bool shortShake);

/// The platform key: "ios" for a name holding "iPhone", "windows" for one holding "Win", else "android".
std::string checkDeviceForAppVersion(std::string_view platformName);
/// The application's version number under a platform key.
int appVersion(std::string_view platformKey);
/// n / 100 in the shortest decimal form: 21 gives "0.21", 100 gives "1".
std::string oneDecimalFormat(int n);

/// Fits a one-line text into `width`: it shrinks, to `smallest` of its size at most, and what still runs over is cut
/// and ends in "…". The text is set (and scaled) anew, so call it whenever the text or the room changes.
void fitText(Text& text, std::string_view shown, double width, double smallest = 0.6);

/// Whether a name may hold the character: the game's fonts have no pictographs (emoji, their joiners and
/// variation selectors), which would draw as boxes.
bool nameCharacter(char32_t c);

}  // namespace fivefold
