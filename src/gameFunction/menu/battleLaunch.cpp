/*
 * Decides whether a battle may start, takes its stamina and handles the soul and rating question
 * around it. `launchStage` looks for enemies and passes on to `launchBattle`, which runs
 * `checkLaunch` before it changes anything, so a refused launch leaves the record as it was.
 */
#include "gameFunction/menu/battleLaunch.h"

#include <algorithm>

#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/player/stamina.h"

namespace fivefold {

LaunchCheck checkLaunch(const Player& player, int cost) {
    // A negative cost would pass the subtraction, so it is refused by itself. Stamina may fall to
    // exactly 0: 5 points pay a cost of 5.
    if (cost < 0 || player.stamina - cost < 0) return LaunchCheck::noStamina;
    // A box at its limit already counts as full, so 50 cards in a box of 50 stop the launch.
    if (std::ssize(player.myCards) >= player.cardBox) return LaunchCheck::cardBoxFull;
    if (std::ssize(player.myCsp) >= player.cspBox) return LaunchCheck::cspBoxFull;
    if (std::ssize(player.myStuff) >= player.stuffBox) return LaunchCheck::stuffBoxFull;
    const auto* team = battleTeam(player);
    // One position that names an owned card is enough; positions left over from cards no longer
    // owned do not count.
    const bool anyCard = team && std::ranges::any_of(*team, [&](int posId) {
                             return posId != emptyPosition && findCards(player, posId).has_value();
                         });
    return anyCard ? LaunchCheck::ready : LaunchCheck::emptyTeam;
}

LaunchCheck launchBattle(Player& player, int cost, const std::optional<std::string>& stageId, UnixTime now,
                         const GameSet& gameSet) {
    const auto check = checkLaunch(player, cost);
    if (check != LaunchCheck::ready) return check;
    // A raid leaves the last stage played in place.
    if (stageId) player.playingStage = *stageId;
    spendStamina(player, cost, now, gameSet);
    return LaunchCheck::ready;
}

LaunchCheck launchStage(Player& player, const Catalogue& catalogue, const std::string& stageId, int cost, UnixTime now,
                        const GameSet& gameSet) {
    if (!stageHasEnemy(stageId, catalogue)) return LaunchCheck::noEnemy;
    return launchBattle(player, cost, stageId, now, gameSet);
}

bool levelBonus(Player& player, int levelBefore) {
    constexpr int every = 5;
    constexpr int soul = 3;
    // Only the level reached counts: going from 8 to 10 pays once, and staying at 10 pays nothing.
    if (player.lv <= levelBefore || player.lv % every != 0) return false;
    player.mat3 += soul;
    player.mat3Cal.mat3 += soul;
    return true;
}

bool askRating(Player& player, bool firstMapCleared) {
    // A missing mark reads as not yet asked.
    if (!firstMapCleared || player.commentMap01.value_or(false)) return false;
    player.commentMap01 = true;
    return true;
}

void thankForRating(Player& player) {
    constexpr int soul = 5;
    player.mat3 += soul;
    player.mat3Cal.mat3 += soul;
}

}  // namespace fivefold
