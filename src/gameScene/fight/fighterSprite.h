#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scope.h"
#include "engine/display/sprite.h"
#include "engine/stage/stage.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameFunction/fight/battleEvent.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {

/// Where a side's fighters are made, stand and leave to, in content units (width 576).
struct SidePlaces {
    double enter, stand, leave;
    bool mirrored;
};
constexpr SidePlaces placesOf(Side side) {
    return side == Side::mine ? SidePlaces{-500, 115.2, -500, true} : SidePlaces{1076, 472.32, 1076, false};
}
inline constexpr double fighterY = 490;
inline constexpr Millis walkTime{500};  ///< Both walks fit the half second after which the core counts a side ready.

/// A fighter's figure: the eight sequences of its animation set on its sheet (the sheet of "c0" for an id without
/// a set), at its side's entrance, mirrored on the player's side, playing "Ready". The caller inserts it.
std::shared_ptr<Sprite> makeFighterSprite(Assets& assets, SheetShelf& shelf, const FighterAnimSets& sets,
                                          std::string_view id, Side side);

/// Pause, set, play: a switch never waits for the running sequence. A fallen figure keeps "Dead".
void act(Sprite& sprite, FighterSequence sequence, double timeScale = 1);

/// The walk in: "In" while it moves to its place, then "Ready".
void walkIn(Stage& stage, Scope& scope, Side side, const Handle<Sprite>& sprite);
/// The walk off: "Out", then "Back" while it moves off; alpha comes back to 1 on the way.
void walkOut(Stage& stage, Scope& scope, Side side, const Handle<Sprite>& sprite);
/// The fall: "Dead" untinted, then a fade from 1000 ms to 1700 ms.
void fall(Stage& stage, Scope& scope, const Handle<Sprite>& sprite);
/// The hit shake: red, 10 units either way in 30 ms steps around `baseX`; the red goes 150 ms later.
void shakeHit(Stage& stage, Scope& scope, const Handle<Sprite>& sprite, double baseX);

}  // namespace fivefold
