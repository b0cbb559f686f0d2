/*
 * Builds the fighters of both sides from the catalogue and the player's record. The player's team
 * goes from position to owned card to `cardFighterOf`, while a stage's enemies are read by
 * counting up their keys. Both paths turn skill records into battle terms through the
 * `battleSkill` overloads. Nothing here changes the player, and a missing skill, passive or
 * possession record leaves that part of the fighter at its default instead of failing.
 */
#include "gameFunction/fight/stageSetup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "gameFunction/fight/stageNumbers.h"
#include "gameFunction/player/cardStats.h"
#include "gameFunction/player/ownedLists.h"
#include "gameFunction/tools/numbers.h"

namespace fivefold {

namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Card skills, passives and possessions all pass through here, so a new effect field needs copying
// only once for them. Enemy skills are copied separately in their own `battleSkill`.
Effect effectOf(const Effects& r) {
    Effect e;
    e.target = r.target;
    e.damage = r.damage;
    e.hpDamage = r.hpdamage;
    e.enemyAtkDamage = r.eatkdamage;
    e.heal = r.heal;
    e.hpHeal = r.hpheal;
    e.enemyAtkHeal = r.eatkheal;
    e.atkUp = r.atkup;
    e.avoidUp = r.avoidup;
    e.bc = r.bc;
    e.bce = r.bce;
    e.spReduce = r.spreduce;
    e.powUp = r.powup;
    e.vitUp = r.vitup;
    e.agiUp = r.agiup;
    e.keepSeconds = r.keeptime;
    return e;
}

}  // namespace

int stageNumber(std::string_view stageId) {
    int number = 0;
    // Parsing stops at the first character that is no digit, so "m05_2" also gives 5. When nothing
    // can be read, as in "m" or "map01", the number stays 0.
    if (stageId.size() > 1) std::from_chars(stageId.data() + 1, stageId.data() + stageId.size(), number);
    return number;
}

Skill battleSkill(const SkillRecord& record) {
    Skill skill;
    skill.id = record.id;
    skill.comboLevel = record.combolv;
    skill.cost = record.strategypoint;
    // A record with a count of 0 still strikes once.
    skill.hits = std::max(1, record.atkcount);
    skill.stunSeconds = record.stun;
    skill.effect = effectOf(record);
    return skill;
}

// Only these fields are taken from an enemy's record; the combo level, the cost and the other
// effects keep their defaults.
Skill battleSkill(const EnemySkillRecord& record) {
    Skill skill;
    skill.id = record.id;
    skill.hits = std::max(1, record.atkcount);
    skill.stunSeconds = record.stun;
    Effect& e = skill.effect;
    e.target = record.target;
    e.damage = record.damage;
    e.hpDamage = record.hpdamage;
    e.hpHeal = record.hpheal;
    e.bc = record.bc;
    e.atkUp = record.atkup;
    e.avoidUp = record.avoidup;
    e.keepSeconds = record.keeptime;
    return skill;
}

Passive battlePassive(const Effects& record, int switchOn) {
    // The range is tested before the cast, since a number outside it would become a `Trigger` with
    // no matching name. A switch of 4 or -1 therefore gives a passive that never fires.
    const bool known = switchOn >= 0 && switchOn <= 3;
    return {known ? static_cast<Trigger>(switchOn) : Trigger::never, effectOf(record)};
}

Fighter cardFighterOf(const OwnedCard& card, const Catalogue& catalogue, const GameSet& gameSet) {
    const CardStats stats = cardPreSet(card, card.lv, catalogue, gameSet);
    CardBase base;
    base.vitality = stats.inGameVIT;
    base.power = stats.inGamePOW;
    base.agility = stats.inGameAGI;
    base.hpPlus = card.hpPlus;
    base.atkPlus = card.atkPlus;
    base.avoidPlus = card.avoidPlus;
    base.critPlus = card.critPlus;
    // `cardFighter` makes the fighter from the levelled stats and the card's plus values; the
    // lines after it add what the base does not hold.
    Fighter f = cardFighter(base);
    f.id = card.id;
    f.posId = card.posId;
    f.property = card.property;
    f.hitCorrect = stats.hitCorrect;
    f.speed = card.aspd;
    f.effect = card.effect.value_or(0);
    // Numbers are the same in every language.
    if (auto record = catalogue.getCharAttr(card.id, Language::english)) {
        // The catalogue's speed, property and effect replace the owned card's own, which count
        // only when the card has no record. An effect missing from the record becomes 0, even if
        // the card carries one.
        f.speed = record->aspd;
        f.property = record->property;
        f.effect = record->effect.value_or(0);
        if (auto skill = catalogue.getSkillAttr(record->activeSkill, Language::english)) f.skill = battleSkill(*skill);
        if (auto passive = catalogue.getAbiliesAttr(record->passiveSkill, Language::english)) {
            f.passive = battlePassive(*passive, passive->switchOn);
            // The cooldown comes from the passive alone; a possession brings none.
            f.cooldownSeconds = passive->cooldown;
        }
    }
    if (card.csp) {
        if (auto possession = catalogue.getCsp(*card.csp, Language::english)) {
            f.possession = battlePassive(*possession, possession->switchOn);
        }
    }
    return f;
}

std::vector<Fighter> setMyFightingTeam(const Player& player, int number, const Catalogue& catalogue,
                                       const GameSet& gameSet) {
    // Slot i is place i of the team, so a gap stays a gap and the others do not move up. A shorter
    // team leaves the last slots empty, and places after the fifth are ignored.
    std::vector<Fighter> slots(5, emptySlot());
    const auto team = player.team.find(teamKey(number));
    if (team == player.team.end()) return slots;
    for (std::size_t i = 0; i < slots.size() && i < team->second.size(); ++i) {
        if (team->second[i] == emptyPosition) continue;
        if (const auto at = findCards(player, team->second[i])) {
            slots[i] = cardFighterOf(player.myCards[*at], catalogue, gameSet);
        }
    }
    return slots;
}

bool stageHasEnemy(std::string_view stageId, const Catalogue& catalogue) {
    // Enemy numbers are the same in every language.
    return !enemyTeamStageSet(stageId, catalogue, Language::english).empty();
}

std::vector<Fighter> enemyTeamStageSet(std::string_view stageId, const Catalogue& catalogue, Language language) {
    std::vector<Fighter> enemies;
    const double g = enemyGrowthBonus(stageNumber(stageId));
    const bool main = stageId.starts_with("m");
    // Places are numbered from 1. A missing place ends the list, and so does one whose enemy has
    // no record, so nothing after it is built.
    for (int k = 1;; ++k) {
        const std::string key = std::string(stageId) + "_" + std::to_string(k);
        const auto placed =
            main ? catalogue.getStageEnemy(key, language) : catalogue.getBranchStageEnemy(key, language);
        if (!placed) break;
        const auto record = catalogue.getEnemAttr(lowered(placed->valueno));
        if (!record) break;
        Fighter f;
        f.id = lowered(placed->picno);
        f.card = false;
        f.property = placed->property;
        // Level 1 has the record's own figures, and each further level adds a fixed share of them.
        // With 100 HP at level 11, stage 5 lies in no band and gives 100 x (0.06 x 10 + 1) = 160;
        // stage 10 adds 0.02 and gives 180. Damage grows the same way from 0.03.
        const int lv = placed->lv;
        // Not rounded, but a figure whole on paper stays whole: a blow of exactly its HP fells it.
        f.hp = f.maxHp = withoutDust(record->hp * ((0.06 + g) * (lv - 1) + 1));
        f.oldDamage = f.damage = withoutDust(record->damage * ((0.03 + g) * (lv - 1) + 1));
        f.oldAvoid = f.avoid = record->avoid;
        f.oldCrit = f.crit = record->crit * 100.0;  // An enemy's crit is in whole percent.
        f.hitCorrect = record->hitCorrect;
        f.speed = record->atkspeed;
        if (!placed->skill1.empty()) {
            if (auto skill = catalogue.getEnemySkill(placed->skill1, language)) {
                f.skill = battleSkill(*skill);
                // An enemy's effect number comes from its skill, where a card's comes from its
                // character record.
                f.effect = skill->effect;
            }
        }
        f.trigger = {placed->type1, placed->value1, double(placed->cd1), placed->countdown1, placed->timers1, true};
        enemies.push_back(std::move(f));
    }
    return enemies;
}

}  // namespace fivefold
