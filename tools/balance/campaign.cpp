/*
 * Takes one simulated account through the main stages, switching between battles and menu work. A
 * single attempt waits for stamina, launches, fights and settles a win; the campaign loop repeats
 * it until the stage is won or given up, with replays of earlier stages after a loss. All steps
 * change the same account, so their order decides which cards, stamina and gold the next battle
 * starts with. Battles and capsule draws take their numbers from separate generators.
 */
#include "balance/campaign.h"

#include <algorithm>

#include "gameFunction/fight/enemyTriggers.h"
#include "gameFunction/fight/stageResults.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameFunction/menu/battleLaunch.h"
#include "gameFunction/menu/capsuleDraw.h"
#include "gameFunction/menu/equipping.h"
#include "gameFunction/menu/strengthening.h"
#include "gameFunction/player/newPlayer.h"
#include "gameFunction/player/stamina.h"

namespace fivefold::balance {
namespace {

/// A fixed start, so that every seed's clock reads the same.
constexpr UnixTime accountStart{std::chrono::seconds{1767225600}};
/// Menu time around each battle: the launch, the story, the end page.
constexpr std::chrono::seconds aroundBattle{40};

std::optional<int> itemPosId(const Player& player, std::string_view no) {
    for (const OwnedItem& item : player.myStuff) {
        if (item.no == no) return item.posId;
    }
    return std::nullopt;
}

void strengthenFirstCard(Account& account, std::string_view item) {
    const auto material = itemPosId(account.player, item);
    // Without the item or without a card there is nothing to strengthen, and the account stays as
    // it is.
    if (!material || account.player.myCards.empty()) return;
    const int card = account.player.myCards.front().posId;
    const std::vector<int> items{*material};
    const StrengthenPlan plan = planStrengthening(account.player, account.catalogue, account.gameSet, card, items);
    strengthen(account.player, account.catalogue, account.gameSet, plan);
}

void waitForStamina(Account& account, int cost) {
    // Stamina is brought up to date first, so that the shortfall is measured at the present clock.
    calculusPlayerEnerge(account.player, account.now, account.gameSet);
    if (account.player.stamina >= cost) return;
    // Each missing point costs `stamintime` seconds: 3 points short at 300 makes a wait of 900
    // seconds. The second update then credits that time.
    account.now += std::chrono::seconds{(cost - account.player.stamina) * account.gameSet.stamintime};
    calculusPlayerEnerge(account.player, account.now, account.gameSet);
}

void noteTeam(const Player& player, StageTries& log) {
    int cards = 0, levels = 0;
    log.teamMaxLv = 0;
    if (const Team* team = battleTeam(player)) {
        for (const int posId : *team) {
            for (const OwnedCard& card : player.myCards) {
                if (card.posId != posId) continue;
                ++cards;
                levels += card.lv;
                // 0 stands for no card seen yet; without that case the minimum would stay at 0.
                log.teamMaxLv = log.teamMaxLv == 0 ? card.maxLv : std::min(log.teamMaxLv, card.maxLv);
            }
        }
    }
    // Levels 4 and 7 give 5.5; a team without cards gives 0 instead of a division by zero.
    log.teamLevel = cards == 0 ? 0 : static_cast<double>(levels) / cards;
    log.gold = player.mat1;
}

/// Stuck on `stages[at]`: plays the stage before again for experience and drops, stepping a stage further back
/// after each replay that is lost, as a player does whose team cannot yet hold the last stage it won.
void replayBefore(Account& account, const CampaignPlan& plan, const std::vector<std::string>& stages, std::size_t at,
                  BattlePilot& pilot, SeedRun& run) {
    // `at` must be above 0, or the subtraction would wrap around; the caller checks this.
    std::size_t back = at - 1;
    for (int replay = 0; replay < plan.replaysPerLoss; ++replay) {
        visitMenu(account.player, plan.habits, account.catalogue, account.gameSet, account.draws);
        const Attempt attempt = playStage(account, stages[back], pilot);
        run.replays += attempt.launched;
        // Stepping back ends at index 1. From `at` 5 the replays begin at 4 and can fall to 3, 2
        // and 1; from `at` 1 they stay at 0.
        if (attempt.launched && !attempt.won && back > 1) --back;
    }
}

// A record just made, at the account's start on the game clock.
Account newAccount(Random& random, Random& draws, const Catalogue& catalogue, const GameSet& gameSet) {
    return {initializePlayer("balance", "", accountStart, {}, Language::english, catalogue, gameSet),
            accountStart,
            random,
            draws,
            catalogue,
            gameSet};
}

}  // namespace

std::uint64_t drawSeed(std::uint64_t seed) {
    // Seed 1 gives 112648. The multiplier is odd, so even with unsigned wraparound no two seeds
    // share a result.
    return seed * 7919 + 104729;
}

std::vector<std::string> mainStageIds(const Catalogue& catalogue) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : catalogue.tables().mainStages[static_cast<std::size_t>(Language::english) - 1]) {
        if (!row.header()) ids.push_back(id);
    }
    // Sorted by number, because as text "m100" would come before "m99".
    std::sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return stageNumber(a) < stageNumber(b); });
    return ids;
}

Attempt playStage(Account& account, const std::string& stageId, BattlePilot& pilot) {
    const auto settings = account.catalogue.getStageSet(stageId, Language::english);
    // A stage without settings costs no stamina.
    const int cost = settings ? settings->energe : 0;
    waitForStamina(account, cost);
    if (launchBattle(account.player, cost, stageId, account.now, account.gameSet) != LaunchCheck::ready) {
        // A refused launch gets one more try after room is made; a second refusal answers an
        // attempt that was not launched.
        makeRoom(account.player);
        if (launchBattle(account.player, cost, stageId, account.now, account.gameSet) != LaunchCheck::ready) return {};
    }
    Battle battle(stageRules(stageNumber(stageId)),
                  setMyFightingTeam(account.player, account.player.currentteam, account.catalogue, account.gameSet),
                  enemyTeamStageSet(stageId, account.catalogue, Language::english), account.random,
                  std::make_unique<EnemyTriggers>());
    playToEnd(battle, &pilot);
    const BattleResult result = battle.result();
    // The clock moves on after a loss too: 90 seconds of play add 130.
    account.now += std::chrono::seconds{result.playSeconds} + aroundBattle;
    // A battle cut off at the time limit is not finished and counts as lost, so nothing is settled
    // for it.
    if (!battle.finished() || !result.won) return {true, false};
    settleStage(account.player, battle.side(Side::mine).fighters, result, stageId, account.catalogue, account.gameSet,
                account.random, account.now);
    return {true, true};
}

void finishTutorial(Account& account, const MenuHabits& habits) {
    Player& player = account.player;
    strengthenFirstCard(account, "mat16");
    composeAll(player, account.catalogue);
    if (!player.myCsp.empty() && !player.myCards.empty()) {
        for (const OwnedPossession& possession : player.myCsp) {
            if (possession.equip == 1) {
                equipPossession(player, player.myCards.front().posId, possession.posId);
                // Equipping changes the player whose list is being walked, so the loop ends at
                // once, with the first match.
                break;
            }
        }
    }
    strengthenFirstCard(account, "mat9");
    drawCapsule(player, habits.chances, account.draws, account.catalogue, account.gameSet);
    // The team is picked last, so that the card just drawn can be in it.
    pickTeam(player, aimedLevel(habits), account.catalogue, account.gameSet);
}

Account freshFromTutorial(Random& random, Random& draws, const Catalogue& catalogue, const GameSet& gameSet,
                          const MenuHabits& habits) {
    Account account = newAccount(random, draws, catalogue, gameSet);
    BattlePilot pilot;
    // The result is not looked at: the tutorial's menu follows a loss as well as a win.
    playStage(account, "m01", pilot);
    finishTutorial(account, habits);
    return account;
}

const StageTries* SeedRun::worst() const {
    // Among equal counts the first stage is taken. The pointer leads into `stages` and holds only
    // until that list changes.
    const auto most = std::max_element(stages.begin(), stages.end(),
                                       [](const StageTries& a, const StageTries& b) { return a.tries < b.tries; });
    return most == stages.end() ? nullptr : &*most;
}

SeedRun runCampaign(std::uint64_t seed, const CampaignPlan& plan, const Catalogue& catalogue, const GameSet& gameSet) {
    SeededRandom random(seed), draws(drawSeed(seed));
    Account account = newAccount(random, draws, catalogue, gameSet);
    BattlePilot pilot;
    SeedRun run;
    run.seed = seed;
    const std::vector<std::string> stages = mainStageIds(catalogue);
    for (std::size_t at = 0; at < stages.size(); ++at) {
        const std::string& stage = stages[at];
        // This reference is good for one round only, since the next emplace_back may move the
        // list. The replays add to `run.replays` and leave the list alone.
        StageTries& log = run.stages.emplace_back(StageTries{stage, 0});
        bool won = false;
        while (!won && log.tries < plan.giveUpAfter) {
            const Attempt attempt = playStage(account, stage, pilot);
            // A refused launch is not counted as a try; it ends the loop with the stage not won,
            // so the run stops here.
            if (!attempt.launched) break;
            ++log.tries;
            won = attempt.won;
            // The tutorial's menu comes once, after the first battle of the first stage, whether
            // won or lost.
            if (at == 0 && log.tries == 1) finishTutorial(account, plan.habits);
            // The first stage has none before it, so a loss there leads straight to the menu and
            // another try.
            if (!won && at > 0) replayBefore(account, plan, stages, at, pilot, run);
            visitMenu(account.player, plan.habits, catalogue, gameSet, draws);
        }
        noteTeam(account.player, log);
        if (!won) {
            run.stoppedAt = stage;
            break;
        }
        run.reached = stage;
        if (stage == plan.lastStage) break;
    }
    run.finished = run.reached == plan.lastStage;
    // Seconds to days: 129600 seconds make 1.5.
    run.gameDays = std::chrono::duration<double>(account.now - accountStart).count() / 86400.0;
    run.playerLevel = account.player.lv;
    return run;
}

}  // namespace fivefold::balance
