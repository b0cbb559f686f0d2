/*
 * Shows the number that floats up from a fighter after a blow or a heal. lookOf() and numberText()
 * turn the amount and the blow into pictures, font, sound and words; show() places and animates
 * them. Both treat an amount of zero or less as a miss, whatever the blow. The number and its kind
 * picture share a group that drifts as one, while the pop and the shrinking act on the parts.
 */
#include "gameScene/fight/floatingNumbers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "gameFunction/tools/numbers.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

namespace {

// How far above the fighter's place a number starts; its kind picture stands 15 units lower.
constexpr double rise = 230;
constexpr double screenWidth = 576;

// Fast at first, then slowing: half the time already covers sqrt(0.75), about 0.87 of the way.
double outCircle(double t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}

}  // namespace

NumberLook lookOf(Blow blow, double amount) {
    if (amount <= 0) return {"a.png", true, false, {5, 10}, "avoidAttack", 1.8, "wordfont"};
    switch (blow) {
        case Blow::critical: return {"c.png", true, true, {-5, 8}, "critAttack", 2, "critDamage"};
        case Blow::skill: return {"s.png", false, false, {-10, 5}, "", 2.3, "skillfont"};
        case Blow::heal: return {"h.png", false, false, {5, 0}, "", 1.8, "healFont"};
        case Blow::normal: return {"a.png", true, false, {5, 10}, "normalAttack", 1.8, "normalDamage"};
        default: return {"a.png", true, false, {5, 0}, "", 1.8, "redfont"};
    }
}

std::string numberText(double amount) {
    if (amount <= 0) return "MISS!!";
    return fmt::format("{}", ceilWhole(amount));
}

void FloatingNumbers::preload(Group& layer) {
    // These are all the kind pictures lookOf() can name; they stay in the layer unseen.
    for (const char* kind : {"a.png", "c.png", "s.png", "h.png"}) {
        auto picture = stage_.assets().picture(downloaded(std::string("fightScene/") + kind));
        picture->alpha = 0;
        layer.add(picture);
    }
}

void FloatingNumbers::show(Group& layer, Side side, Point at, double amount, Blow blow, bool battleFinished) {
    const NumberLook look = lookOf(blow, amount);
    if (look.spark) effects_.spark(side, look.criticalSpark, at);
    Stack& stack = stacks_[side == Side::mine ? 0 : 1];
    const Millis now = stage_.scheduler().now();
    const bool close = stack.last && now - *stack.last < staggerWindow;
    // The window runs from the side's previous number, not from the first of the pile. Were
    // staggerSteps 3, close numbers would take steps 0, 1, 2, 3 and then 0 again.
    stack.step = close ? (stack.step + 1) % (staggerSteps + 1) : 0;
    stack.last = now;
    at.y -= staggerStep * stack.step;
    const bool miss = amount <= 0;
    Handle<Group> number = layer.add(std::make_shared<Group>());
    auto kind = number->add(stage_.assets().picture(downloaded("fightScene/" + look.kindPicture)));
    kind->setPosition({at.x + 20, at.y - rise + 15});
    kind->setScale(0.5);
    auto text = number->add(fontText(stage_.assets(), fonts_, look.font, numberText(amount)));
    const double shift = blow == Blow::skill && !miss && side == Side::theirs ? timing_.skillShiftOverOpponent : 0;
    const double shownScale = miss ? 2 : 1.7;
    text->setScale(shownScale);
    // At the height of its pop a long number stays on the screen, however near the edge its fighter stands.
    const double half = text->extent().width * std::max(shownScale, 1.2 * look.pop) / 2;
    // A half width of 240 keeps x within 240 to 336. At 300 both bounds become 288, which centres
    // the number and keeps the lower bound from passing the upper, as std::clamp requires.
    const double x = std::clamp(at.x + look.offset.x + shift, std::min(half, screenWidth / 2),
                                std::max(screenWidth - half, screenWidth / 2));
    text->setPosition({x, at.y + look.offset.y - rise});
    if (!look.sound.empty()) sounds_.play(look.sound);
    if (battleFinished && timing_.goneAfterEnd) {
        number->removeSelf();
        return;
    }
    if (!battleFinished) {
        stage_.tweens().to(scope_, text, {.xScale = 1.2 * look.pop, .yScale = 1.2 * look.pop},
                           {.time = Millis(50), .delay = timing_.popAt});
        stage_.tweens().to(scope_, text, {.xScale = 0.6, .yScale = 0.6},
                           {.time = Millis(500), .delay = timing_.shrinkAt});
        stage_.tweens().to(scope_, kind, {.xScale = 0.1, .yScale = 0.1},
                           {.time = Millis(500), .delay = timing_.shrinkAt});
    }
    const double drift = cosmetic_.between(-50, 50);
    // The parts hold the screen position and the group starts at the origin, so these targets are
    // offsets: 80 units up and at most 50 sideways.
    stage_.tweens().to(scope_, number, {.x = side == Side::mine ? -drift : drift, .y = -80, .alpha = 0.6},
                       {.time = timing_.drift, .delay = timing_.driftAt, .easing = outCircle, .onComplete = [number] {
                            number->removeSelf();
                        }});
}

}  // namespace fivefold
