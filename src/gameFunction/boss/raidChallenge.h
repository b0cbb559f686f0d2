#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/boss/raidResults.h"
#include "gameFunction/fight/fighter.h"

namespace fivefold {

/// The boss the server offers: a card of the catalogue ("c12") at a level from 1 to 999.
struct RaidBoss {
    std::string card;
    int level = 1;

    bool operator==(const RaidBoss&) const = default;
};
inline constexpr int highestBossLevel = 999;

/// Nothing ("no boss") unless the answer is two whole numbers naming a card of the catalogue and a level in range.
std::optional<RaidBoss> raidBossOf(std::string_view answer, const Catalogue& catalogue);

/// The boss request and the boss dialog. Only the newest request counts; the boss, its cost and its prizes are
/// fixed when the player accepts, so that no later answer changes them.
class BossChallenge {
public:
    enum class Answer { stale, noBoss, boss };

    /// A new request: whatever was on offer is gone. Answers the request's number.
    int ask();
    /// The answer text of request `number`; an older request's answer is stale and changes nothing.
    Answer answered(int number, std::string_view text, const Catalogue& catalogue);
    /// The boss on offer, for the dialog: nothing while a request is under way or after "no boss".
    const std::optional<RaidBoss>& offer() const { return offer_; }
    /// The dialog's OK: the raid's figures for the boss on offer, drawn once; nothing when none is on offer.
    std::optional<RaidStage> accept(Random& random) const;

private:
    int newest_ = 0;
    std::optional<RaidBoss> offer_;
};

/// The raid's one enemy: card `bossCard` of the stage at its level, a flat fighter whose health and damage scale
/// by the level minus one (a level-1 boss has none, and falls to the first blow resolved against it). A special
/// skill, which would act on the player's team, is swapped for one of four plain ones. The boss never casts.
Fighter bossFighter(const RaidStage& stage, const Catalogue& catalogue, Random& random);

}  // namespace fivefold
