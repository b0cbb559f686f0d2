/*
 * Gathers small display and text helpers that keep no state of their own. The animated ones only
 * queue tweens under the caller's scope and return at once.
 */
#include "gameScene/shared/uiHelpers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/utf8.h"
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

// One flash: brightens over `time`, waits `delay`, then fades back over `time`. With 200 ms and a
// delay of 100 ms it ends after 500 ms. The stage and scope are captured by reference and must
// outlive the first tween.
void displayObjbright(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, Millis delay, Millis time,
                      double brightness) {
    stage.tweens().to(scope, object, {.brightness = brightness},
                      {.time = time, .onComplete = [&stage, &scope, object, delay, time] {
                           stage.tweens().to(scope, object, {.brightness = 0}, {.time = time, .delay = delay});
                       }});
}

void capShack(Stage& stage, Scope& scope, const Handle<DisplayObject>& object, bool shortShake) {
    constexpr double amplitude = 3;
    const Millis step = shortShake ? 40ms : 80ms;
    const int rounds = shortShake ? 1 : 3;
    // Each tween is queued now and starts where the previous one ends: 3 x 40 = 120 ms for the
    // short shake, 9 x 80 = 720 ms for the long one. A round ends at (0, 0), which must be the
    // object's resting place.
    Millis at{};
    for (int i = 0; i < rounds; ++i) {
        for (const TweenTo& target :
             {TweenTo{.x = -amplitude, .y = amplitude}, TweenTo{.x = 2 * amplitude}, TweenTo{.x = 0, .y = 0}}) {
            stage.tweens().to(scope, object, target, {.time = step, .delay = at});
            at += step;
        }
    }
}

// The search is case-sensitive, and a name with neither mark counts as Android.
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

// Divides by 100 and drops trailing zeros: 150 gives "1.5", 125 gives "1.25" and 200 gives "2".
std::string oneDecimalFormat(int n) {
    std::string text = fmt::format("{:.14g}", n / 100.0);
    return text;
}

void fitText(Text& text, std::string_view shown, double width, double smallest) {
    // Undoes the shrink of an earlier call on the same text.
    text.setScale(1);
    text.setText(shown);
    const double natural = text.size().width;
    if (natural <= width || natural <= 0) return;
    // For a width of 100 and a smallest scale of 0.5, a natural width of 160 shrinks to 0.625 and
    // fits; 300 stops at 0.5, still 150 wide, and is cut below.
    const double scale = std::max(width / natural, smallest);
    text.setScale(scale);
    if (natural * scale <= width) return;
    // Cuts whole code points, so that no UTF-8 sequence is split. If nothing else fits, the
    // ellipsis alone remains.
    std::u32string characters = utf8::decode(shown);
    while (!characters.empty()) {
        characters.pop_back();
        text.setText(utf8::encode(characters) + "\u2026");
        if (text.size().width * scale <= width) return;
    }
}

// Besides the picture ranges, this refuses the variation selectors, the zero-width joiner and the
// tag characters that emoji sequences are built with, and the private use area. Letters such as
// U+00E9 pass.
bool nameCharacter(char32_t c) {
    const bool pictograph = (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) ||
                            (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D ||
                            (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE000 && c <= 0xF8FF);
    return !pictograph;
}

}  // namespace fivefold
