/*
 * Measures how a team straight from the tutorial does against the easiest opponents the server
 * offers. The boss is chosen once from the content, while each seed gets its own account and its
 * own rival list. The fights build their teams anew from an account they cannot change, so the
 * raid leaves no mark on the match after it. One generator serves a seed from the tutorial to the
 * last fight, so changing the order of the steps changes the results.
 */
#include "balance/firstOpponents.h"

#include <algorithm>

#include "gameFunction/boss/raidChallenge.h"
#include "gameFunction/boss/raidRules.h"
#include "gameFunction/boss/raidTables.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameFunction/pvp/pvpRules.h"
#include "server/database.h"
#include "server/rivals.h"

namespace fivefold::balance {
namespace {

int baseStrength(const server::CardBase& card) {
    return card.bVitality + card.bPower + card.bAgility;
}

/// The rival list a new server seeds, and the one with the lowest score in it.
PvpTeam weakestRival(const server::Content& content, const Catalogue& catalogue, Random& random) {
    bool isNew = false;
    // The database lives in memory and is gone when this function returns.
    SQLite::Database db = server::openDatabase(":memory:", isNew);
    server::seedRivals(db, content, random);
    // Equal scores are settled by rowid, which keeps the choice repeatable.
    SQLite::Statement lowest(db, "SELECT team FROM accounts WHERE team IS NOT NULL ORDER BY score, rowid LIMIT 1");
    if (!lowest.executeStep()) return {};
    // A team that cannot be decoded becomes an empty one, the same answer as for an empty list.
    return decodePvpTeam(lowest.getColumn(0).getString(), catalogueCards(catalogue)).value_or(PvpTeam{});
}

bool raidWon(const Account& account, const WeakestBoss& boss, Random& random) {
    const RaidStage stage = bossStageSet(boss.card, boss.level, random);
    std::vector<Fighter> bosses{bossFighter(stage, account.catalogue, random)};
    Battle battle(raidRules(),
                  setMyFightingTeam(account.player, account.player.currentteam, account.catalogue, account.gameSet),
                  std::move(bosses), random, raidOpponent());
    BattlePilot pilot;
    // Reaching the time limit counts as a loss, and the result is then not asked for.
    return playToEnd(battle, &pilot) && battle.result().won;
}

bool pvpWon(const Account& account, const PvpTeam& rival, Random& random) {
    Battle battle(pvpRules(),
                  setMyFightingTeam(account.player, account.player.currentteam, account.catalogue, account.gameSet),
                  setHisPvpTeam(rival, account.catalogue, account.gameSet), random, std::make_unique<AutoPlayer>());
    BattlePilot pilot;
    return playToEnd(battle, &pilot) && battle.result().won;
}

}  // namespace

WeakestBoss weakestBoss(const server::Content& content) {
    WeakestBoss boss;
    const server::CardBase* weakest = nullptr;
    for (const int number : content.boss.cards) {
        const auto card = content.cards.find(number);
        // Numbers without a card are skipped, and of equally weak cards the first one listed
        // stays.
        if (card != content.cards.end() && (!weakest || baseStrength(card->second) < baseStrength(*weakest)))
            weakest = &card->second;
    }
    if (weakest) boss.card = weakest->id;
    // An empty list has no smallest element to read, so the level then stays 0.
    if (!content.boss.levels.empty())
        boss.level = *std::min_element(content.boss.levels.begin(), content.boss.levels.end());
    return boss;
}

FirstFights fightFirstOpponents(const server::Content& content, const Catalogue& catalogue, const GameSet& gameSet,
                                int fights) {
    FirstFights outcome;
    outcome.boss = weakestBoss(content);
    outcome.fights = fights;
    MenuHabits habits;
    habits.chances = content.capsuleChances;
    // Seeds count from 1 here, whatever first seed the campaign runs were given.
    for (int seed = 1; seed <= fights; ++seed) {
        SeededRandom random(static_cast<std::uint64_t>(seed)), draws(drawSeed(static_cast<std::uint64_t>(seed)));
        const Account account = freshFromTutorial(random, draws, catalogue, gameSet, habits);
        const PvpTeam rival = weakestRival(content, catalogue, random);
        // Each seed writes over this, so the text names the rival of the last seed whose first
        // slot was filled.
        if (rival.team[0]) outcome.rival = rival.team[0]->id + " lv " + std::to_string(rival.team[0]->lv);
        outcome.bossWins += raidWon(account, outcome.boss, random);
        outcome.rivalWins += pvpWon(account, rival, random);
    }
    return outcome;
}

}  // namespace fivefold::balance
