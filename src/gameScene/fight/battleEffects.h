#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "engine/stage/stage.h"
#include "gameFunction/fight/battleEvent.h"
#include "gameScene/fight/fightSounds.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

/// Frame names of skill effect `n` (1 to 16): "1" up to its frame count; none for another number.
std::vector<std::string> skillEffectFrames(int n);
/// The sound number of skill effect `n`: 10 to 12 share 6, 13 to 15 share 5.
int skillEffectSound(int n);
/// Whether the effect is drawn against its caster's direction (5, 7, 13, 14, 15).
bool skillEffectMirrored(int n);

/// The full-screen skill effects of one battle, one sprite and one sound per effect number, made once however many
/// fighters share it, and the hit sparks of normal blows. Everything goes with the layer it was put into.
class BattleEffects {
public:
    BattleEffects(Stage& stage, Scope& scope, SheetShelf& shelf, FightSounds& sounds, Random& cosmetic)
        : stage_(stage), scope_(scope), shelf_(shelf), sounds_(sounds), cosmetic_(cosmetic) {}

    /// Makes effect `n` hidden in `layer` unless it exists; nothing for a number outside 1 to 16.
    void prepare(int n, Group& layer);
    /// Makes the eight sparks (four for each side) hidden in `layer`.
    void prepareSparks(Group& layer);
    /// Shows effect `n` over the field for a cast by `caster`, with its sound; nothing for an unprepared number.
    void show(int n, Side caster);
    void hideAll();
    /// A spark at a fighter struck at `at`: one of three at random, or the critical one.
    void spark(Side struck, bool critical, Point at);
    bool showing() const;

private:
    Stage& stage_;
    Scope& scope_;
    SheetShelf& shelf_;
    FightSounds& sounds_;
    Random& cosmetic_;
    std::array<Handle<Sprite>, 17> effects_;
    std::array<std::array<Handle<Sprite>, 4>, 2> sparks_;
};

}  // namespace fivefold
