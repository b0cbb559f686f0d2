/*
 * Offers and sells the store's goods. `storeOffer` only reads the record to choose between dialog
 * and notice, while `buyStoreGood` tests the limit again, pays, counts the purchase and then
 * delivers. Both find a box's size through the same helper, so the field tested is the field
 * raised.
 */
#include "gameFunction/menu/store.h"

#include "gameFunction/menu/soul.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/player/stamina.h"

namespace fivefold {

namespace {

constexpr int boxStep = 5;

/// The size a box purchase raises; nothing for the other goods. For a const or a changeable record.
template <class Record>
auto boxSize(Record& player, StoreGood good) -> decltype(&player.cardBox) {
    switch (good) {
        case StoreGood::cardBox: return &player.cardBox;
        case StoreGood::stuffBox: return &player.stuffBox;
        case StoreGood::cspBox: return &player.cspBox;
        // Stamina and the team slot end here, so callers must deal with those two before
        // dereferencing the result.
        default: return nullptr;
    }
}

// `buyStoreGood` dereferences the result untested, so every good needs a case here.
int* counter(Player& player, StoreGood good) {
    switch (good) {
        case StoreGood::stamina: return &player.mat3Cal.energe;
        case StoreGood::teamSlot: return &player.mat3Cal.teambox;
        case StoreGood::cardBox: return &player.mat3Cal.cardbox;
        case StoreGood::stuffBox: return &player.mat3Cal.stuffbox;
        case StoreGood::cspBox: return &player.mat3Cal.cspbox;
    }
    return nullptr;
}

bool atMaximum(const Player& player, StoreGood good, const GameSet& gameSet) {
    if (good == StoreGood::stamina) return false;  // Tested when the dialog opens only.
    if (good == StoreGood::teamSlot) return player.maxteam >= gameSet.maxTeam;
    return *boxSize(player, good) >= gameSet.maxBox;
}

}  // namespace

StoreOffer storeOffer(const Player& player, StoreGood good, const GameSet& gameSet) {
    // Follows the order of the enum: `stamina` gives 1 and `cspBox` gives 5, so reordering
    // `StoreGood` would change the notices.
    const int notice = static_cast<int>(good) + 1;
    if (good == StoreGood::stamina) {
        if (player.stamina >= player.maxstamina) return {.maximumNotice = notice};
        return {.open = true};
    }
    if (atMaximum(player, good, gameSet)) return {.maximumNotice = notice};
    if (good == StoreGood::teamSlot) return {.open = true, .before = player.maxteam, .after = player.maxteam + 1};
    const int size = *boxSize(player, good);
    // A box of 50 is offered as 50 to 55.
    return {.open = true, .before = size, .after = size + boxStep};
}

std::optional<int> newTeamLeader(const Player& player) {
    if (findCards(player, 1)) return 1;
    if (const auto* team = battleTeam(player)) {
        for (const int posId : *team) {
            // Skips empty places and cards no longer owned: with places empty, 7, 9 and card 7
            // gone, the answer is 9.
            if (posId != emptyPosition && findCards(player, posId)) return posId;
        }
    }
    if (!player.myCards.empty()) return player.myCards.front().posId;
    return std::nullopt;
}

Purchase buyStoreGood(Player& player, StoreGood good, UnixTime now, const GameSet& gameSet) {
    // Comes before `paySoul`, which takes the soul as soon as it succeeds.
    if (atMaximum(player, good, gameSet)) return Purchase::atMaximum;
    if (!paySoul(player, 1)) return Purchase::noSoul;
    ++*counter(player, good);
    if (good == StoreGood::stamina) {
        // The full time moves with the refill, so that a recount on resume does not take the points back.
        setStamina(player, player.maxstamina, now, gameSet);
    } else if (good == StoreGood::teamSlot) {
        // Raised before the key is made, so the team gets the new number: going from 3 to 4 stores
        // it under the key for 4.
        ++player.maxteam;
        Team team{emptyPosition, emptyPosition, emptyPosition, emptyPosition, emptyPosition};
        // Without any card the new team starts wholly empty.
        team[0] = newTeamLeader(player).value_or(emptyPosition);
        player.team[teamKey(player.maxteam)] = team;
    } else {
        *boxSize(player, good) += boxStep;
    }
    return Purchase::done;
}

}  // namespace fivefold
