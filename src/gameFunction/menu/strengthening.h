#pragma once

#include <span>
#include <vector>

#include "gameDataSet/catalogue.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"

namespace fivefold {

/// Items a strengthening takes at most: the five slots.
constexpr int strengthenSlots = 5;

/// Whether an item can go into a slot: any of `property` 3 or below.
bool canStrengthenWith(const ItemRecord& item);

/// A card's figures in the preview's columns.
struct StrengthenFigures {
    int lv = 0;
    int maxLv = 0;
    int hp = 0;
    int damage = 0;
    int avoid = 0;
    int crit = 0;
    int hitCorrect = 0;

    bool operator==(const StrengthenFigures&) const = default;
};

/// What strengthening a card with these items would do, or why it can't be done.
struct StrengthenPlan {
    enum class Verdict {
        ready,
        cardGone,
        noItems,  ///< Nothing in the slots: the begin button does nothing.
        tooManyItems,
        itemGone,       ///< A slot names no owned item, or one item twice.
        notAMaterial,   ///< A slot holds an item of `property` above 3.
        notEnoughMat1,  ///< The red cost.
        upTimesFull,    ///< The up-times dialog: the bonus items would pass the limit.
    };
    Verdict verdict = Verdict::cardGone;
    int card = 0;            ///< `posId`.
    std::vector<int> items;  ///< `posId`s in the item list's order.
    int cost = 0;            ///< mat1.
    double experience = 0;   ///< Gained, fractions kept.
    int levels = 0;
    double expLeft = 0;  ///< In the final level.
    int maxExp = 0;      ///< The final level's requirement.
    int maxLvRaise = 0;
    CardPlus plusChange;  ///< Only the five bonuses strengthening touches.
    bool reset = false;   ///< A reset item: bonuses and up-times back to 0; bonus items then count no up-time.
    int upTimes = 0;      ///< After.
    StrengthenFigures before, after;

    bool operator==(const StrengthenPlan&) const = default;
};

/// `items` are `posId`s of `myStuff`; their order does not matter.
StrengthenPlan planStrengthening(const Player& player, const Catalogue& catalogue, const GameSet& gameSet, int card,
                                 std::span<const int> items);
/// Carries out a plan that still holds for the record (planned anew and compared): pays, uses the items, clears
/// every choice mark and changes the card. False, and no change, otherwise.
bool strengthen(Player& player, const Catalogue& catalogue, const GameSet& gameSet, const StrengthenPlan& plan);

/// The item picker: marks or unmarks an item for the slots. Refused for a non-material and for a sixth mark.
enum class ItemChoice { chosen, unchosen, full, notAMaterial, gone };
ItemChoice toggleItemChoice(Player& player, int itemPosId);
/// The marked items in the list's order: what the picker's sure button puts into the slots.
std::vector<int> chosenItems(const Player& player);
/// Unmarks every item (the slots are cleared).
void clearItemChoice(Player& player);

}  // namespace fivefold
