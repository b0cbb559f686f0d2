#pragma once

#include <span>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold::balance {

/// What the simulated player does in the menu between two battles, each through the menu's own rules.
struct MenuHabits {
    bool strengthen = true;        ///< Strengthens cards (and so raises their max level); off for the lazy player.
    int cardsKept = 12;            ///< Cards beyond this many, the weakest first, are sold for their "mat31".
    std::span<const int> chances;  ///< The server's capsule chances; empty for the built-in list.
};

/// A card's worth in battle at a level: the geometric mean of health and damage a second. Cards are kept and
/// chosen by their worth at the level the player means to bring them to, not by the level they stand at.
double cardWorth(const OwnedCard& card, int level, const Catalogue& catalogue, const GameSet& gameSet);
/// The level the player brings its team to: the highest max level when it strengthens, else the first one.
int aimedLevel(const MenuHabits& habits);

/// Draws capsules while soul and room last, sells surplus cards, composes fragments, picks the five best cards
/// (one of each property first), equips the best possessions and strengthens the team. `random` decides the draws.
void visitMenu(Player& player, const MenuHabits& habits, const Catalogue& catalogue, const GameSet& gameSet,
               Random& random);

/// Drinks stamina potions, the smallest first, until `cost` stamina is there; answers whether it is.
bool drinkForStamina(Player& player, int cost, UnixTime now, const GameSet& gameSet);

/// Sells what keeps a launch from going: items and possessions once their box is full.
void makeRoom(Player& player);

/// The battle team becomes the five cards worth most at `level`, one of each property first, the strongest as it
/// stands leading.
void pickTeam(Player& player, int level, const Catalogue& catalogue, const GameSet& gameSet);

/// Composes every fragment kind of which enough are owned.
void composeAll(Player& player, const Catalogue& catalogue);

/// Each team card wears the best possession owned, when it betters what the card wears.
void equipTeam(Player& player, const Catalogue& catalogue);

/// Strengthens the team's cards with the materials owned while gold lasts.
void strengthenTeam(Player& player, const Catalogue& catalogue, const GameSet& gameSet);

}  // namespace fivefold::balance
