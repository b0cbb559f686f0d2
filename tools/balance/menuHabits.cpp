/*
 * Plays the menu between battles for a simulated player by changing one Player record through the
 * menu's own functions. visitMenu sets the order: draw, pick a team, sell spare cards, compose,
 * equip, then, if the habits say so, strengthen and pick and equip again, and make room at the
 * end. Cards and items are passed between steps as posIds and looked up afresh, because a step may
 * change the lists that pointers and iterators refer to. drinkForStamina stands apart from that
 * sequence and spends potions against a stamina cost.
 */
#include "balance/menuHabits.h"

#include <algorithm>
#include <cmath>

#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/menu/boxActions.h"
#include "gameFunction/menu/capsuleDraw.h"
#include "gameFunction/menu/equipping.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold::balance {
namespace {

// Serves twice: raiseMaxLevel stops at this cap, and aimedLevel returns it for a player that
// strengthens, so cards are compared at the level they can end up at.
constexpr int highestMaxLv = 40;
constexpr std::string_view maxLvItem = "mat31";
constexpr std::string_view resetItem = "mat14";

bool isFruit(const OwnedItem& item) {
    return item.no == "mat8" || item.no == "mat9" || item.no == "mat10" || item.no == "mat11" || item.no == "mat12";
}

// Fruits are kept out because strengthenTeam spends them in a separate step, and the reset item is
// kept out even if it carries experience.
bool givesExperience(const OwnedItem& item) {
    return canStrengthenWith(item) && item.pluscexp > 0 && !isFruit(item) && item.no != resetItem;
}

// The pointer leads into player.myCards, so fetch it again after anything that may change that
// list. Null means no card has this posId.
const OwnedCard* cardOf(const Player& player, int posId) {
    const auto at = findCards(player, posId);
    return at ? &player.myCards[*at] : nullptr;
}

// Ids that match no card are skipped, so callers may look up each returned id without a null check
// as long as the cards stay. The order is that of the team's slots.
std::vector<int> teamPosIds(const Player& player) {
    std::vector<int> ids;
    if (const Team* team = battleTeam(player)) {
        for (const int posId : *team) {
            if (cardOf(player, posId)) ids.push_back(posId);
        }
    }
    return ids;
}

/// Carries out the largest leading part of `items` that the record allows; answers whether one was carried out.
bool strengthenWith(Player& player, const Catalogue& catalogue, const GameSet& gameSet, int card,
                    std::vector<int> items) {
    // A shorter list can cure these two refusals, so the last item is dropped and the plan made
    // again: five items, then four, and so on. Any other refusal ends the attempt, and an empty
    // list gives false.
    while (!items.empty()) {
        const StrengthenPlan plan = planStrengthening(player, catalogue, gameSet, card, items);
        if (plan.verdict == StrengthenPlan::Verdict::ready) return strengthen(player, catalogue, gameSet, plan);
        if (plan.verdict != StrengthenPlan::Verdict::notEnoughMat1 &&
            plan.verdict != StrengthenPlan::Verdict::upTimesFull)
            return false;
        items.pop_back();
    }
    return false;
}

/// Up to five experience items for a card: its own property first, the smallest first so little is lost.
std::vector<int> experienceItems(const Player& player, const OwnedCard& card) {
    std::vector<const OwnedItem*> items;
    for (const OwnedItem& item : player.myStuff) {
        if (givesExperience(item)) items.push_back(&item);
    }
    // For a card of property 1, items of (property 0, 50), (property 1, 200) and (property 1, 100)
    // come out as 100, 200, 50. Since strengthenWith drops from the end, foreign and larger items
    // are given up first.
    std::stable_sort(items.begin(), items.end(), [&](const OwnedItem* a, const OwnedItem* b) {
        const bool ownA = a->property == card.property, ownB = b->property == card.property;
        return ownA != ownB ? ownA : a->pluscexp < b->pluscexp;
    });
    std::vector<int> ids;
    for (const OwnedItem* item : items) {
        if (ids.size() == strengthenSlots) break;
        ids.push_back(item->posId);
    }
    return ids;
}

std::vector<int> itemsNamed(const Player& player, bool (*wanted)(const OwnedItem&)) {
    std::vector<int> ids;
    for (const OwnedItem& item : player.myStuff) {
        if (wanted(item) && ids.size() < strengthenSlots) ids.push_back(item.posId);
    }
    return ids;
}

void raiseMaxLevel(Player& player, const Catalogue& catalogue, const GameSet& gameSet, int posId) {
    const OwnedCard* card = cardOf(player, posId);
    // Works just for a card that has reached its current max level and is still below the cap; a
    // card at 19 of 20 is left alone.
    if (!card || card->lv < card->maxLv || card->maxLv >= highestMaxLv) return;
    const auto item = std::find_if(player.myStuff.begin(), player.myStuff.end(),
                                   [](const OwnedItem& i) { return i.no == maxLvItem; });
    // The result is not passed on; strengthenTeam sees it by reading lv and maxLv again.
    if (item != player.myStuff.end()) strengthenWith(player, catalogue, gameSet, posId, {item->posId});
}

/// The slot (1 to 5) of the current team that holds `posId`; 0 for none.
int slotOf(const Player& player, int posId) {
    const Team* team = battleTeam(player);
    if (!team) return 0;
    const auto at = std::find(team->begin(), team->end(), posId);
    // Turns the index into a slot number, index 2 into slot 3, which leaves 0 free to mean that
    // the card is not in the team.
    return at == team->end() ? 0 : static_cast<int>(at - team->begin()) + 1;
}

/// Edits the current team on the team page into `wanted` (posIds, leader first): each card swapped from where it
/// stands or placed from the collection, then the slots beyond them emptied.
void arrangeTeam(Player& player, const std::vector<int>& wanted) {
    // The slot is looked up anew for each card because earlier swaps move others. From 7, 8, 9 to
    // the wanted 9, 7: the first swap gives 9, 8, 7, the second finds 7 in slot 3 and gives 9, 7,
    // 8, and the loop below then empties slot 3.
    for (std::size_t i = 0; i < wanted.size() && i < 5; ++i) {
        const int slot = static_cast<int>(i) + 1;
        const int from = slotOf(player, wanted[i]);
        if (from == slot) continue;
        TeamEdit edit = from > 0 ? startSwapping(player, from) : startPlacing(player, wanted[i]);
        touchSlot(player, edit, slot);
    }
    for (int slot = static_cast<int>(wanted.size()) + 1; slot <= 5; ++slot) {
        TeamEdit edit = startRemoving(player);
        touchSlot(player, edit, slot);
    }
}

// The -1 for a bare card or an unknown id lies below a price of 0, so even a possession that sells
// for nothing counts as better than none.
int possessionWorth(const Catalogue& catalogue, const std::optional<std::string>& id) {
    if (!id || id->empty()) return -1;
    const auto record = catalogue.getCsp(*id, Language::english);
    return record ? record->sell : -1;
}

}  // namespace

double cardWorth(const OwnedCard& card, int level, const Catalogue& catalogue, const GameSet& gameSet) {
    // Works on a copy, so the owned card keeps its level.
    OwnedCard grown = card;
    grown.lv = level;
    const Fighter fighter = cardFighterOf(grown, catalogue, gameSet);
    // Health 100, damage 8 and speed 2 give the root of 1600, which is 40. The clamp keeps a
    // negative product from turning into NaN, which would upset the sorts.
    return std::sqrt(std::max(0.0, fighter.maxHp * fighter.damage * fighter.speed));
}

int aimedLevel(const MenuHabits& habits) {
    return habits.strengthen ? highestMaxLv : OwnedCard{}.maxLv;
}

void pickTeam(Player& player, int level, const Catalogue& catalogue, const GameSet& gameSet) {
    std::vector<std::pair<double, const OwnedCard*>> cards;
    for (const OwnedCard& card : player.myCards) cards.emplace_back(cardWorth(card, level, catalogue, gameSet), &card);
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const OwnedCard*> chosen;
    // The list runs from strongest to weakest, so the first match is the best of its property.
    // With worths 90, 80, 70 of property 0, 40 of property 1 and 30 of property 2, this takes 90,
    // 40 and 30, and the next loop adds 80 and 70. A property nobody owns leaves its place to that
    // loop.
    for (int property = 0; property < 3; ++property) {
        const auto best =
            std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.second->property == property; });
        if (best != cards.end()) chosen.push_back(best->second);
    }
    for (const auto& [worth, card] : cards) {
        if (chosen.size() == 5) break;
        if (std::find(chosen.begin(), chosen.end(), card) == chosen.end()) chosen.push_back(card);
    }
    // The strongest card leads: it walks in first.
    std::stable_sort(chosen.begin(), chosen.end(), [&](const OwnedCard* a, const OwnedCard* b) {
        // Ranks by the present level, unlike the choice above, so a card picked for its promise
        // does not lead while it is still weak.
        return cardWorth(*a, a->lv, catalogue, gameSet) > cardWorth(*b, b->lv, catalogue, gameSet);
    });
    std::vector<int> wanted;
    for (const OwnedCard* card : chosen) wanted.push_back(card->posId);
    arrangeTeam(player, wanted);
}

void composeAll(Player& player, const Catalogue& catalogue) {
    // Composing may change myCsp, so the inner loop is left after each success and the search
    // starts over. It ends after a full pass that composes nothing.
    for (bool composed = true; composed;) {
        composed = false;
        for (const OwnedPossession& possession : player.myCsp) {
            if (possession.equip != 0 || fragmentsOwned(player, possession.posId) < possession.need) continue;
            composed = composePossession(player, possession.posId, catalogue).result == BoxAction::done;
            if (composed) break;
        }
    }
}

void equipTeam(Player& player, const Catalogue& catalogue) {
    for (const int posId : teamPosIds(player)) {
        const OwnedPossession* best = nullptr;
        for (const OwnedPossession& possession : player.myCsp) {
            if (possession.equip == 1 && (!best || possession.sell > best->sell)) best = &possession;
        }
        const OwnedCard* card = cardOf(player, posId);
        // The comparison is strict, so a worn possession of equal price stays on. Cards are served
        // in slot order, which gives the leader the first pick.
        if (best && card && best->sell > possessionWorth(catalogue, card->csp))
            equipPossession(player, posId, best->posId);
    }
}

void strengthenTeam(Player& player, const Catalogue& catalogue, const GameSet& gameSet) {
    std::vector<int> team = teamPosIds(player);
    // The lowest card first, so that the team climbs together.
    std::stable_sort(team.begin(), team.end(),
                     [&](int a, int b) { return cardOf(player, a)->lv < cardOf(player, b)->lv; });
    for (const int posId : team) {
        // At most 20 rounds go to one card. Raising the max level comes first, since a card
        // standing at its limit would otherwise end the loop at the check below.
        for (int round = 0; round < 20; ++round) {
            raiseMaxLevel(player, catalogue, gameSet, posId);
            const OwnedCard* card = cardOf(player, posId);
            if (card->lv >= card->maxLv) break;
            if (!strengthenWith(player, catalogue, gameSet, posId, experienceItems(player, *card))) break;
        }
    }
    // The last id is the card that had the highest level when the team was sorted; it gets all the
    // fruits, until none are left or a strengthening is refused.
    if (!team.empty()) {
        while (strengthenWith(player, catalogue, gameSet, team.back(), itemsNamed(player, isFruit))) {
        }
    }
}

void visitMenu(Player& player, const MenuHabits& habits, const Catalogue& catalogue, const GameSet& gameSet,
               Random& random) {
    while (player.mat3 >= capsulePrice && capsuleBoxHasRoom(player)) {
        if (drawCapsule(player, habits.chances, random, catalogue, gameSet).outcome != CapsuleDraw::Outcome::drawn)
            break;
    }
    const int level = aimedLevel(habits);
    // The team is set before selling, so that checkTeam keeps its cards out of the spare list.
    pickTeam(player, level, catalogue, gameSet);
    std::vector<std::pair<double, int>> spare;
    for (const OwnedCard& card : player.myCards) {
        if (!checkTeam(player, card.posId)) spare.emplace_back(cardWorth(card, level, catalogue, gameSet), card.posId);
    }
    std::sort(spare.begin(), spare.end());
    // Spare cards were gathered beforehand, as selling changes myCards. With 15 cards and 12 kept,
    // the three weakest spares go; team cards stay even if cardsKept is below their number.
    for (std::size_t i = 0; i < spare.size() && player.myCards.size() > static_cast<std::size_t>(habits.cardsKept); ++i)
        sellCard(player, spare[i].second, catalogue);
    composeAll(player, catalogue);
    equipTeam(player, catalogue);
    if (habits.strengthen) {
        strengthenTeam(player, catalogue, gameSet);
        // Strengthening changes the levels that decide who leads, so the team is ordered and
        // equipped once more.
        pickTeam(player, level, catalogue, gameSet);
        equipTeam(player, catalogue);
    }
    makeRoom(player);
}

// Enough stamina at the start gives true without a drink. On false, the potions already drunk stay
// spent.
bool drinkForStamina(Player& player, int cost, UnixTime now, const GameSet& gameSet) {
    while (player.stamina < cost) {
        const OwnedItem* smallest = nullptr;
        for (const OwnedItem& item : player.myStuff) {
            if (item.stamina > 0 && (!smallest || item.stamina < smallest->stamina)) smallest = &item;
        }
        if (!smallest || useItem(player, smallest->posId, now, gameSet) != BoxAction::done) return false;
    }
    return true;
}

void makeRoom(Player& player) {
    // The box's cheapest entries go first; a full box refuses the launch.
    while (static_cast<int>(player.myStuff.size()) >= player.stuffBox && !player.myStuff.empty()) {
        const auto cheapest = std::min_element(player.myStuff.begin(), player.myStuff.end(),
                                               [](const OwnedItem& a, const OwnedItem& b) { return a.sell < b.sell; });
        // A refused sale must end the loop, as the same cheapest item would be picked again
        // forever. Otherwise selling goes on until one place is free: 29 items in a box of 30.
        if (sellItem(player, cheapest->posId) != BoxAction::done) break;
    }
    while (static_cast<int>(player.myCsp.size()) >= player.cspBox && !player.myCsp.empty()) {
        const auto cheapest =
            std::min_element(player.myCsp.begin(), player.myCsp.end(),
                             [](const OwnedPossession& a, const OwnedPossession& b) { return a.sell < b.sell; });
        if (sellPossession(player, cheapest->posId) != BoxAction::done) break;
    }
}

}  // namespace fivefold::balance
