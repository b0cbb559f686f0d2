/*
 * Turns experience into levels and scales attack values by property. Card and player curves share
 * one quadratic formula in curveTotal, and curveAt derives a level's need from it. takeLevels
 * spends experience against the player curve and calls back for each level gained, so the two
 * player functions differ only in what a level does to stamina and in their answer.
 */
#include "gameFunction/player/levels.h"

#include "gameFunction/player/stamina.h"
#include "gameFunction/tools/numbers.h"

namespace fivefold {

namespace {

/// Total experience from level 1 to `level` on a curve of scale `base`.
int curveTotal(double base, int level, const GameSet& gameSet) {
    // Level 1 has a total of 0. Player level 20 has 19 steps: 500000 * 19 * 19 / (38 * 38) =
    // 125000.
    const double steps = level - 1;
    return ceilWhole(base * steps * steps / (gameSet.exppm * gameSet.exppm));
}

LevelExp curveAt(double base, int level, const GameSet& gameSet) {
    const int total = curveTotal(base, level, gameSet);
    return {total, curveTotal(base, level + 1, gameSet) - total};
}

/// The loop both level functions share: whole steps of the level's need are taken off the experience.
template <class OnLevel>
bool takeLevels(Player& player, double experience, const GameSet& gameSet, OnLevel onLevel) {
    bool gained = false;
    int need = playerExpCalculusAt(player.lv, gameSet).need;
    // A need of 0 would take nothing off the experience and never end the loop.
    while (need > 0 && need <= experience) {
        experience -= need;
        // At the highest level the need is still taken off without a gain, so the stored `exp`
        // ends below `maxexp` there too.
        if (player.lv + 1 <= gameSet.playerLv) {
            ++player.lv;
            gained = true;
            onLevel();
        }
        need = playerExpCalculusAt(player.lv, gameSet).need;
    }
    player.exp = experience;
    player.maxexp = need;
    return gained;
}

}  // namespace

LevelExp cardExpCalculus(int racetype, int level, const GameSet& gameSet) {
    const double base = racetype == 0   ? gameSet.cardBaseExp0
                        : racetype == 1 ? gameSet.cardBaseExp1
                                        : gameSet.cardBaseExp2;
    return curveAt(base, level, gameSet);
}

LevelExp playerExpCalculusAt(int level, const GameSet& gameSet) {
    return curveAt(gameSet.playerBaseExp, level, gameSet);
}

bool playerExpCalculusInGame(Player& player, double experience, UnixTime now, const GameSet& gameSet) {
    return takeLevels(player, experience, gameSet, [&] {
        // `lv` is already the new level here: reaching 3 raises the maximum, reaching 4 only
        // refills. The raise comes first so that the refill goes up to the new maximum.
        if (player.lv % 2 == 1) ++player.maxstamina;
        setStamina(player, player.maxstamina, now, gameSet);
    });
}

MenuLevelUp playerExpCalculus(Player& player, double experience, UnixTime now, const GameSet& gameSet) {
    MenuLevelUp result;
    result.gained = takeLevels(player, experience, gameSet, [&] {
        if (player.lv % 2 == 0) return;
        ++player.maxstamina;
        setStamina(player, player.maxstamina, now, gameSet);
        // Stays set when an even level follows in the same call, as in going from 2 to 4 by way of
        // 3.
        result.refilled = true;
    });
    return result;
}

double fightingPropertyCalculus(int attacker, int target, double value, const GameSet& gameSet) {
    const auto known = [](int property) { return property >= 0 && property <= 2; };
    if (!known(attacker) || !known(target) || attacker == target) return value;
    // 0 beats 2, 2 beats 1, 1 beats 0.
    const bool strong =
        (attacker == 0 && target == 2) || (attacker == 2 && target == 1) || (attacker == 1 && target == 0);
    // A value of 100 becomes 150 when strong and 75 when weak.
    return value * (strong ? gameSet.pro_2 : gameSet.pro_0);
}

}  // namespace fivefold
