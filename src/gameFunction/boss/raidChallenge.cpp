/*
 * Carries a raid from the server's offer to the enemy on the field. The answer text becomes a
 * RaidBoss, BossChallenge holds it while the dialog is open, accept turns it into a RaidStage, and
 * bossFighter builds the opponent from that stage. The request number ties an answer to its
 * question, so ask must come before answered and answered before accept.
 */
#include "gameFunction/boss/raidChallenge.h"

#include <algorithm>
#include <array>

#include "gameFunction/boss/raidTables.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/protocol/answers.h"
#include "gameFunction/tools/numbers.h"

namespace fivefold {

namespace {

/// The special skills act on the player's team whoever casts them.
constexpr std::array<std::string_view, 4> specialSkills{"AS3", "AS4", "AS6", "AS19"};
constexpr std::array plainStandIns{16, 17, 18, 20};

constexpr double hpPerLevel = 0.075;
constexpr double damagePerLevel = 0.048;

}  // namespace

std::optional<RaidBoss> raidBossOf(std::string_view answer, const Catalogue& catalogue) {
    const auto offer = decodeBossOffer(answer);
    if (!offer || offer->level < 1 || offer->level > highestBossLevel) return std::nullopt;
    RaidBoss boss{"c" + std::to_string(offer->card), offer->level};
    const auto record = catalogue.getCharAttr(boss.card, Language::english);
    // A record whose id is "0" counts as no card, just like a missing one.
    if (!record || record->id == "0") return std::nullopt;
    return boss;
}

int BossChallenge::ask() {
    offer_.reset();
    return ++newest_;
}

BossChallenge::Answer BossChallenge::answered(int number, std::string_view text, const Catalogue& catalogue) {
    // Checked before the offer is touched: after two calls of ask, the answer to number 1 leaves
    // the offer for number 2 to fill.
    if (number != newest_) return Answer::stale;
    offer_ = raidBossOf(text, catalogue);
    return offer_ ? Answer::boss : Answer::noBoss;
}

std::optional<RaidStage> BossChallenge::accept(Random& random) const {
    if (!offer_) return std::nullopt;
    // The offer stays in place and another call draws new prizes, so the caller has to keep the
    // stage it got.
    return bossStageSet(offer_->card, offer_->level, random);
}

Fighter bossFighter(const RaidStage& stage, const Catalogue& catalogue, Random& random) {
    Fighter f;
    f.card = false;
    const auto record = catalogue.getCharAttr(stage.bossCard, Language::english);
    if (!record) return emptySlot();
    f.id = record->id;
    f.property = record->property;
    f.hitCorrect = record->hitCorrect;
    f.speed = record->aspd;
    f.effect = record->effect.value_or(0);
    // At level 41 the scale is 40: a record with 1000 health and 100 damage gives 1000 * 0.075 *
    // 40 = 3000 health and 100 * 0.048 * 40 = 192 damage.
    const double scale = stage.level - 1;
    f.hp = f.maxHp = withoutDust(record->hp * hpPerLevel * scale);
    f.damage = f.oldDamage = withoutDust(record->damage * damagePerLevel * scale);
    f.avoid = f.oldAvoid = record->avoid;
    f.crit = f.oldCrit = record->crit;  // Hundredths, like every card.
    // The chance trigger as the record holds it; its countdown never runs down, so the boss never casts.
    f.trigger.castsLeft = random.between(2, 10);
    f.trigger.cooldownSeconds = random.between(4, 8);
    f.trigger.kind = 4;
    f.trigger.value = random.between(10, 70);
    f.trigger.countdown = random.between(2, 10);
    std::string skillId = record->activeSkill;
    if (std::find(specialSkills.begin(), specialSkills.end(), skillId) != specialSkills.end()) {
        skillId = "AS" + std::to_string(random.pick(plainStandIns));
    }
    if (auto skill = catalogue.getSkillAttr(skillId, Language::english)) f.skill = battleSkill(*skill);
    return f;
}

}  // namespace fivefold
