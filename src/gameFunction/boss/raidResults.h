#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/rewards.h"

namespace fivefold {

/// The raid's fixed stage figures and the boss the server named, fixed when the player accepts the boss.
struct RaidStage {
    int exp = 1000;
    double goldpm = 2;
    std::string bonus1;         ///< The prize of a win in which no card fell.
    std::string bonus2;         ///< The prize of a win by a skill's blow.
    std::string bossCard;       ///< "c" and the boss's number.
    double bossCardChance = 1;  ///< Percent, by the boss's level.
    int level = 1;
    int energe = 5;  ///< The stamina the raid costs.

    bool operator==(const RaidStage&) const = default;
};

struct RaidRewards {
    double grade = 1;
    int stageExp = 0;
    std::optional<int> mvp;
    std::vector<CardGain> cards;
    std::vector<Drop> drops;
    std::optional<std::string> bossCard;
    std::optional<std::string> firstWinPrize;  ///< The account's first raid win only.
    bool noLosses = false, skillKill = false;
    std::string playTime;
    bool playerLevelUp = false;
};

/// Settles a won raid once, into the record; nothing for a loss. The raid changes no stage progress.
std::optional<RaidRewards> settleRaid(Player& player, const std::vector<Fighter>& team, const BattleResult& result,
                                      const RaidStage& stage, std::span<const Drop> bossDrops,
                                      const Catalogue& catalogue, const GameSet& gameSet, Random& random, UnixTime now);

}  // namespace fivefold
