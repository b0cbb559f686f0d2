#include "gameScene/shared/uiHelpers.h"

#include <fmt/core.h>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameScene/shared/layout.h"

namespace fivefold {

std::shared_ptr<Picture> dimmedBackdrop(Assets& assets) {
    auto black = assets.picture("black.png");
    black->setPosition(layout::centre);
    black->alpha = 0.6;
    black->onTouch = blockTouch;
    return black;
}

void displayObjbright(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, Millis delay, Millis time,
                      double brightness) {
    stage.tweens().to(scope, object, {.brightness = brightness},
                      {.time = time, .onComplete = [&stage, &scope, object, delay, time] {
                           stage.tweens().to(scope, object, {.brightness = 0}, {.time = time, .delay = delay});
                       }});
}

std::string checkDeviceForAppVersion(std::string_view platformName) {
    if (platformName.find("iPhone") != std::string_view::npos) return "ios";
    if (platformName.find("Win") != std::string_view::npos) return "windows";
    return "android";
}

int appVersion(std::string_view platformKey) {
    if (platformKey == "ios") return 17;
    if (platformKey == "windows") return 16;
    return 21;
}

std::string oneDecimalFormat(int n) {
    std::string text = fmt::format("{:.14g}", n / 100.0);
    return text;
}

}  // namespace fivefold
