/*
 * Plays one side of a battle by tapping, with casting a skill tried before switching cards. The
 * loop at the end advances the battle by a frame, lets the pilot look and then drains the events,
 * until the battle ends or the time limit is reached.
 */
#include "balance/battlePilot.h"

#include <algorithm>

namespace fivefold::balance {
namespace {

/// A share of HP below which the card on the field steps back when another can take its place.
constexpr double retreatShare = 0.25;

double factor(const Battle& battle, const Fighter& card, const Fighter& enemy) {
    return propertyFactor(card.property, enemy.property, battle.rules().gameSet);
}

}  // namespace

void BattlePilot::look(Battle& battle) {
    if (!battle.inFight() || battle.finished() || battle.skillRunning() || !battle.bothReady()) return;
    if (cast(battle)) return;
    switchCard(battle);
}

bool BattlePilot::cast(Battle& battle) {
    const int current = battle.side(Side::mine).current;
    const Fighter& card = battle.side(Side::mine).fighter();
    if (!card.skillReady || !card.skill || !battle.canTap(current)) return false;
    battle.tap(current);
    return true;
}

bool BattlePilot::switchCard(Battle& battle) {
    const BattleSide& mine = battle.side(Side::mine);
    const Fighter& enemy = battle.side(Side::theirs).fighter();
    const Fighter& onField = mine.fighter();
    const bool retreat = onField.hp < onField.maxHp * retreatShare;
    // A card with the property advantage stays unless its HP is low: with 200 at most, below 50.
    if (factor(battle, onField, enemy) > 1 && !retreat) return false;
    int best = -1;
    // The score to beat is 1 for an even match, and 0 when the card is at a disadvantage or must
    // retreat. A candidate with factor 1.5 at half HP scores 0.75, so it comes in only in the
    // second case.
    double bestScore = factor(battle, onField, enemy) < 1 || retreat ? 0 : 1;
    for (int slot = 0; slot < static_cast<int>(mine.fighters.size()); ++slot) {
        const Fighter& card = mine.fighters[static_cast<std::size_t>(slot)];
        if (slot == mine.current || !card.living() || card.cooling || card.hp < card.maxHp * retreatShare) continue;
        const double score = factor(battle, card, enemy) * card.hp / std::max(1.0, card.maxHp);
        if (score > bestScore && battle.canTap(slot)) {
            best = slot;
            bestScore = score;
        }
    }
    if (best < 0) return false;
    battle.tap(best);
    return true;
}

bool playToEnd(Battle& battle, BattlePilot* pilot, Millis frame, Millis limit) {
    battle.start();
    while (!battle.finished() && battle.now() < limit) {
        battle.advance(frame);
        // Without a pilot the battle runs with no taps from here.
        if (pilot) pilot->look(battle);
        battle.takeEvents();
    }
    return battle.finished();
}

}  // namespace fivefold::balance
