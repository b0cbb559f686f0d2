/*
 * Works out what feeding items to a card would do, and carries it out. `planStrengthening` leaves
 * the record alone: it gathers the items, sums their effects, turns experience into levels and
 * fills the preview figures. `strengthen` plans again, requires an equal result and applies the
 * plan's own numbers, so the card gets what the preview showed. The picker keeps its choice as the
 * `select` mark on the owned items, apart from any plan.
 */
#include "gameFunction/menu/strengthening.h"

#include <algorithm>
#include <set>

#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/levels.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold {

namespace {

constexpr double ownPropertyFactor = 1.5;
constexpr int maxLvLimit = 40;
constexpr int maxLvStep = 5;

using Verdict = StrengthenPlan::Verdict;

StrengthenFigures figuresOf(const OwnedCard& card, int lv, int maxLv, const CardPlus& change,
                            const Catalogue& catalogue, const GameSet& gameSet) {
    // The card is still unchanged here, so the level comes as an argument and `change` adds only
    // the difference the plan makes to the bonuses.
    const auto stats = cardPreSet(card, lv, catalogue, gameSet);
    return {lv,
            maxLv,
            stats.hp + change.hpPlus,
            stats.damage + change.atkPlus,
            stats.avoid + change.avoidPlus,
            stats.crit + change.critPlus,
            stats.hitCorrect + change.hitPlus};
}

/// What the items give, summed; counts the bonus items into `bonusItems`.
void addItems(StrengthenPlan& plan, const OwnedCard& card, const std::vector<const OwnedItem*>& items,
              int& bonusItems) {
    int maxLvItems = 0;
    for (const auto* item : items) {
        // An item worth 100 gives 150 to a card of its own property and 100 to another. The sum is
        // a double, so halves survive.
        plan.experience += item->pluscexp * (item->property == card.property ? ownPropertyFactor : 1.0);
        const auto& no = item->no;
        if (no == "mat8") plan.plusChange.hpPlus += item->hpplus;
        if (no == "mat9") plan.plusChange.atkPlus += item->atkplus;
        if (no == "mat10") plan.plusChange.avoidPlus += item->avoplus;
        if (no == "mat11") plan.plusChange.critPlus += item->critplus;
        if (no == "mat12") plan.plusChange.hitPlus += item->hitplus;
        // Counts items, not points: three "mat8" make three up-times whatever their `hpplus`.
        if (no == "mat8" || no == "mat9" || no == "mat10" || no == "mat11" || no == "mat12") ++bonusItems;
        if (no == "mat14") plan.reset = true;
        if (no == "mat31") ++maxLvItems;
    }
    // Two "mat31" on a card with `maxLv` 35 would give 10 but are held to 5. The inner maximum
    // keeps the upper bound from falling below 0 for a card already past 40, which `std::clamp`
    // does not allow.
    plan.maxLvRaise = std::clamp(maxLvItems * maxLvStep, 0, std::max(0, maxLvLimit - card.maxLv));
    // Negated so that the additions in `strengthen` end at 0: an `hpPlus` of 12 gets a change of
    // -12. Done after the loop, so the place of the reset item among the others does not matter.
    if (plan.reset) {
        // The reset replaces the bonus items' sums.
        plan.plusChange = {.hpPlus = -card.hpPlus,
                           .atkPlus = -card.atkPlus,
                           .avoidPlus = -card.avoidPlus,
                           .critPlus = -card.critPlus,
                           .hitPlus = -card.hitPlus};
    }
}

/// The levels the experience buys; a card at its max level keeps taking its level's need and loses it.
void addLevels(StrengthenPlan& plan, const OwnedCard& card, const GameSet& gameSet) {
    double pool = card.expValue + plan.experience;
    int need = cardExpCalculus(card.racetype, card.lv, gameSet).need;
    // A need of 0 has to stop the loop, since it would never shrink the pool.
    while (need > 0 && need <= pool) {
        pool -= need;
        // The limit is the card's present `maxLv`, without the raise from this same plan. At level
        // 10 of 10 with a need of 100, a pool of 250 loses 100 twice and ends at 50 with no level
        // gained.
        if (card.lv + plan.levels + 1 <= card.maxLv) ++plan.levels;
        need = cardExpCalculus(card.racetype, card.lv + plan.levels, gameSet).need;
    }
    plan.expLeft = pool;
    plan.maxExp = need;
}

/// The slot items, or the verdict that refuses them.
Verdict gatherItems(const Player& player, std::span<const int> posIds, std::vector<const OwnedItem*>& items) {
    if (posIds.empty()) return Verdict::noItems;
    if (std::ssize(posIds) > strengthenSlots) return Verdict::tooManyItems;
    // A repeated id shrinks the set: 4, 4 gives one element against two.
    if (std::set<int>(posIds.begin(), posIds.end()).size() != posIds.size()) return Verdict::itemGone;
    // Walking the owned list gives the items in its order, whatever the order of the slots, so
    // equal choices make equal plans. The pointers lead into `myStuff` and hold only while that
    // list is unchanged.
    for (const auto& item : player.myStuff) {
        if (std::ranges::find(posIds, item.posId) != posIds.end()) items.push_back(&item);
    }
    // Fewer items than ids means that some id is not owned.
    if (items.size() != posIds.size()) return Verdict::itemGone;
    const bool materials = std::ranges::all_of(items, [](const auto* item) { return canStrengthenWith(*item); });
    return materials ? Verdict::ready : Verdict::notAMaterial;
}

}  // namespace

bool canStrengthenWith(const ItemRecord& item) {
    return item.property <= 3;  // 4 marks the usable items, the stamina draughts.
}

StrengthenPlan planStrengthening(const Player& player, const Catalogue& catalogue, const GameSet& gameSet, int card,
                                 std::span<const int> items) {
    StrengthenPlan plan;
    plan.card = card;
    const auto position = findCards(player, card);
    // The plan's verdict starts as `cardGone`, so it can be returned untouched.
    if (!position) return plan;
    const auto& owned = player.myCards[*position];
    std::vector<const OwnedItem*> slotItems;
    plan.verdict = gatherItems(player, items, slotItems);
    for (const auto* item : slotItems) plan.items.push_back(item->posId);
    if (plan.verdict != Verdict::ready) return plan;
    // Priced by the number of items and the level before strengthening, not the level reached.
    plan.cost = stuffCost(static_cast<int>(slotItems.size()), owned.lv, gameSet);
    int bonusItems = 0;
    addItems(plan, owned, slotItems, bonusItems);
    addLevels(plan, owned, gameSet);
    // A card with 3 up-times and two bonus items goes to 5; with a reset item among them it goes
    // to 0.
    plan.upTimes = plan.reset ? 0 : owned.upTimes + bonusItems;
    plan.before = figuresOf(owned, owned.lv, owned.maxLv, {}, catalogue, gameSet);
    plan.after =
        figuresOf(owned, owned.lv + plan.levels, owned.maxLv + plan.maxLvRaise, plan.plusChange, catalogue, gameSet);
    // Tested last, so a plan refused for cost or up-times still carries all its figures for the
    // preview. When both fail, the cost is the one reported.
    if (player.mat1 < plan.cost)
        plan.verdict = Verdict::notEnoughMat1;
    else if (plan.upTimes > gameSet.maxUpTimes)
        plan.verdict = Verdict::upTimesFull;
    return plan;
}

bool strengthen(Player& player, const Catalogue& catalogue, const GameSet& gameSet, const StrengthenPlan& plan) {
    if (plan.verdict != Verdict::ready) return false;
    // Comparing whole plans catches changes made since the preview, such as mat1 spent or an item
    // used. The item order counts as well, so a plan made before `myStuff` was sorted differently
    // can be refused.
    if (planStrengthening(player, catalogue, gameSet, plan.card, plan.items) != plan) return false;
    player.mat1 -= plan.cost;
    player.mat1Cal.cost += plan.cost;
    cleanStuffInStrZone(player, plan.items);
    // The position can be dereferenced because the new plan has just found this card.
    auto& card = player.myCards[*findCards(player, plan.card)];
    card.lv += plan.levels;
    card.expValue = plan.expLeft;
    card.maxExp = plan.maxExp;
    // What is still missing for the next level: a need of 100 with 30 left over gives 70.
    card.nextLvExp = plan.maxExp - plan.expLeft;
    card.maxLv += plan.maxLvRaise;
    card.hpPlus += plan.plusChange.hpPlus;
    card.atkPlus += plan.plusChange.atkPlus;
    card.avoidPlus += plan.plusChange.avoidPlus;
    card.critPlus += plan.plusChange.critPlus;
    card.hitPlus += plan.plusChange.hitPlus;
    card.upTimes = plan.upTimes;
    // Comes last, so that it works from the new level and bonuses.
    cardConstitution(card, catalogue, gameSet);
    return true;
}

ItemChoice toggleItemChoice(Player& player, int itemPosId) {
    const auto position = findStuff(player, itemPosId);
    if (!position) return ItemChoice::gone;
    auto& item = player.myStuff[*position];
    // Unmarking comes before the other tests, so a marked item can be released even when all five
    // marks are in use.
    if (item.select) {
        item.select = false;
        return ItemChoice::unchosen;
    }
    if (!canStrengthenWith(item)) return ItemChoice::notAMaterial;
    // The item itself is unmarked at this point, so five found marks are five others and a sixth
    // is refused.
    if (std::ssize(chosenItems(player)) >= strengthenSlots) return ItemChoice::full;
    item.select = true;
    return ItemChoice::chosen;
}

std::vector<int> chosenItems(const Player& player) {
    std::vector<int> posIds;
    for (const auto& item : player.myStuff) {
        if (item.select) posIds.push_back(item.posId);
    }
    return posIds;
}

void clearItemChoice(Player& player) {
    for (auto& item : player.myStuff) item.select = false;
}

}  // namespace fivefold
