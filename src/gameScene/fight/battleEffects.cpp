/*
 * Plays the full-screen skill animations and the hit sparks of a battle. prepare and prepareSparks
 * create the sprites invisible and paused, so they have to run before show and spark, which do
 * nothing for a sprite that was never made. A spark hides itself when its animation ends, while a
 * skill effect stays visible, and showing stays true, until hideAll.
 */
#include "gameScene/fight/battleEffects.h"

#include <fmt/core.h>

namespace fivefold {

namespace {

// Entry 0 is a filler, so that an effect's number is its index: effect 1 has 24 frames and effect
// 16 has 17.
constexpr std::array<int, 17> frameCounts = {0, 24, 18, 18, 20, 23, 20, 18, 17, 21, 20, 20, 20, 23, 23, 23, 17};
constexpr Millis effectTime{2000};
constexpr Point effectPlace{288, 471.04};  // The middle of the field, whoever casts.
constexpr Millis sparkTime{500};

bool known(int n) {
    return n >= 1 && n <= 16;
}

}  // namespace

std::vector<std::string> skillEffectFrames(int n) {
    std::vector<std::string> names;
    if (!known(n)) return names;
    for (int frame = 1; frame <= frameCounts[static_cast<std::size_t>(n)]; ++frame)
        names.push_back(std::to_string(frame));
    return names;
}

int skillEffectSound(int n) {
    if (n >= 10 && n <= 12) return 6;
    if (n >= 13 && n <= 15) return 5;
    return n;
}

bool skillEffectMirrored(int n) {
    return n == 5 || n == 7 || (n >= 13 && n <= 15);
}

void BattleEffects::prepare(int n, Group& layer) {
    // The range test comes first because it guards the array index after it.
    if (!known(n) || effects_[static_cast<std::size_t>(n)]) return;
    const std::string name = fmt::format("s{}", n);
    auto sheet = shelf_.sheet(stage_.assets(), "skillAnim/" + name);
    auto sprite =
        stage_.assets().sprite(sheet, {{"skill", framesNamed(sheet->frames, skillEffectFrames(n)), effectTime, 1}});
    sprite->setScale(2);
    sprite->setPosition(effectPlace);
    sprite->alpha = 0;
    sprite->pause();
    effects_[static_cast<std::size_t>(n)] = layer.add(sprite);
    // The sound is stored under the effect's own name, the one show plays: s10 and s11 are
    // separate entries, both loaded from skill6.wav.
    sounds_.load(name, fmt::format("audio/skill/skill{}.wav", skillEffectSound(n)));
}

void BattleEffects::prepareSparks(Group& layer) {
    auto sheet = shelf_.sheet(stage_.assets(), "skillAnim/attack");
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t k = 0; k < 4; ++k) {
            std::vector<std::string> names;
            // Each spark takes four consecutive frames: k = 0 takes 1 to 4, and k = 3, the
            // critical one, takes 13 to 16.
            for (std::size_t frame = 4 * k + 1; frame <= 4 * k + 4; ++frame) names.push_back(std::to_string(frame));
            auto sprite = stage_.assets().sprite(sheet, {{"attack", framesNamed(sheet->frames, names), sparkTime, 1}});
            sprite->alpha = 0;
            sprite->pause();
            if (side == 1) sprite->xScale = -1;
            Handle<Sprite> handle = layer.add(sprite);
            sprite->ended.connect(scope_, [handle] { handle->alpha = 0; });
            sparks_[side][k] = handle;
        }
    }
}

void BattleEffects::show(int n, Side caster) {
    if (!known(n)) return;
    const Handle<Sprite>& sprite = effects_[static_cast<std::size_t>(n)];
    if (!sprite) return;
    double xScale = caster == Side::mine ? 2 : -2;
    // Effect 5, for example, is mirrored, so the player's cast gets -2 and the enemy's gets 2.
    if (skillEffectMirrored(n)) xScale = -xScale;
    sprite->alpha = 1;
    sprite->setPosition(effectPlace);
    sprite->xScale = xScale;
    sprite->yScale = 2;
    sprite->toFront();
    sprite->setSequence("skill");
    sprite->play();
    sounds_.play(fmt::format("s{}", n));
}

void BattleEffects::hideAll() {
    for (const auto& sprite : effects_) {
        if (!sprite) continue;
        sprite->alpha = 0;
        sprite->setSequence("skill");  // Paused on its first frame.
    }
}

bool BattleEffects::showing() const {
    for (const auto& sprite : effects_)
        if (sprite && sprite->alpha > 0) return true;
    return false;
}

void BattleEffects::spark(Side struck, bool critical, Point at) {
    const bool mine = struck == Side::mine;
    const std::size_t k = critical ? 3 : static_cast<std::size_t>(cosmetic_.between(0, 2));
    const Handle<Sprite>& sprite = sparks_[mine ? 0 : 1][k];
    if (!sprite) return;
    // For a fighter struck at (100, 500) the spark stands at (120, 410) on the player's side and
    // at (80, 410) on the enemy's.
    sprite->setPosition({at.x + (mine ? 20 : -20), at.y - 90});
    sprite->alpha = 1;
    sprite->toFront();
    sprite->setSequence("attack");
    sprite->play();
}

}  // namespace fivefold
