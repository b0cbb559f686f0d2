/*
 * Makes a fighter's figure and moves it through the battle by pairing sequence switches with
 * tweens. A figure starts at its side's entrance, and walkIn() brings it to its stand. Only act()
 * refuses to switch a figure that is already in "Dead"; the walks switch it regardless.
 */
#include "gameScene/fight/fighterSprite.h"

#include <string>

#include "gameAnimSet/fighter/fighterScale.h"

namespace fivefold {

namespace {

constexpr Millis passTime{1000};
constexpr Color red{1, 0, 0, 1};

void switchTo(Sprite& sprite, FighterSequence sequence) {
    sprite.pause();
    sprite.setSequence(sequenceName(sequence));
    sprite.play();
}

}  // namespace

std::shared_ptr<Sprite> makeFighterSprite(Assets& assets, SheetShelf& shelf, const FighterAnimSets& sets,
                                          std::string_view id, Side side) {
    const std::string sheetId = sheetIdFor(sets, id);
    auto sheet = shelf.sheet(assets, "sprite/" + sheetId);
    std::vector<Sequence> sequences;
    for (const FighterSequence sequence : fighterSequences) {
        const SheetDescriptor* descriptor = shelf.descriptor("sprite/" + sheetId);
        // Positions count from 1 and frames from 0, so position 3 becomes frame 2. Without a
        // descriptor the sequence is still added, with no frames.
        std::vector<std::size_t> frames;
        if (descriptor)
            for (const int position : sequencePositions(sets.frameNames(id, sequence), *descriptor))
                frames.push_back(static_cast<std::size_t>(position - 1));
        const bool loops = sequence == FighterSequence::standby;
        sequences.push_back({std::string(sequenceName(sequence)), std::move(frames), passTime, loops ? 0 : 1});
    }
    auto sprite = assets.sprite(sheet, std::move(sequences));
    const SidePlaces places = placesOf(side);
    sprite->setPosition({places.enter, fighterY});
    const double size = fighterScale(id);
    // The sign of xScale carries the mirroring, so later growth must multiply xScale rather than
    // set it.
    sprite->xScale = places.mirrored ? -size : size;
    sprite->yScale = size;
    switchTo(*sprite, FighterSequence::ready);
    return sprite;
}

void act(Sprite& sprite, FighterSequence sequence, double timeScale) {
    if (sprite.sequence() == sequenceName(FighterSequence::dead)) return;
    switchTo(sprite, sequence);
    sprite.timeScale = timeScale;
}

void walkIn(Stage& stage, Scope& scope, Side side, const Handle<Sprite>& sprite) {
    stage.tweens().to(scope, sprite, {.x = placesOf(side).stand, .alpha = 1},
                      {.time = walkTime,
                       .onStart = [sprite] { switchTo(*sprite, FighterSequence::in); },
                       .onComplete = [sprite] { switchTo(*sprite, FighterSequence::ready); }});
}

void walkOut(Stage& stage, Scope& scope, Side side, const Handle<Sprite>& sprite) {
    switchTo(*sprite, FighterSequence::out);
    stage.tweens().to(scope, sprite, {.x = placesOf(side).leave, .alpha = 1},
                      {.time = walkTime, .onStart = [sprite] { switchTo(*sprite, FighterSequence::back); }});
}

void fall(Stage& stage, Scope& scope, const Handle<Sprite>& sprite) {
    // A null handle is accepted here; the other moves need a figure.
    if (!sprite) return;
    switchTo(*sprite, FighterSequence::dead);
    sprite->tint = Color{};
    stage.tweens().to(scope, sprite, {.alpha = 0}, {.time = Millis(700), .delay = Millis(1000)});
}

void shakeHit(Stage& stage, Scope& scope, const Handle<Sprite>& sprite, double baseX) {
    constexpr Millis step{30};
    sprite->tint = red;
    // The targets are counted from `baseX`, not from where the figure is, so hits in quick
    // succession cannot push it away. With a base of 115.2 it reaches 125.2 at 30 ms, 105.2 at 60
    // and 115.2 again at 90.
    stage.tweens().to(scope, sprite, {.x = baseX + 10}, {.time = step});
    stage.tweens().to(scope, sprite, {.x = baseX - 10}, {.time = step, .delay = step});
    stage.tweens().to(scope, sprite, {.x = baseX}, {.time = step, .delay = 2 * step});
    stage.scheduler().after(scope, Millis(150), [sprite] {
        // The figure may have fallen within the 150 ms; fall() sets the tint itself, so it is left
        // alone then.
        if (sprite->sequence() != sequenceName(FighterSequence::dead)) sprite->tint = Color{};
    });
}

}  // namespace fivefold
