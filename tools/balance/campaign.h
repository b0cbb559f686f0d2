#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/battlePilot.h"
#include "balance/menuHabits.h"

namespace fivefold::balance {

/// The main stages in the order they are played ("m01" to "m166"), section headers left out.
std::vector<std::string> mainStageIds(const Catalogue& catalogue);

/// What one launch came to.
struct Attempt {
    bool launched = false;  ///< The launch was refused (a full box, no team): nothing was fought.
    bool won = false;
};

/// The game as the simulated player meets it: its record, the game clock, the randomness of the battles and, apart
/// from it, of the capsule draws, so that players of one seed who play differently still draw the same cards.
struct Account {
    Player player;
    UnixTime now;
    Random& random;
    Random& draws;
    const Catalogue& catalogue;
    const GameSet& gameSet;
};

/// Waits on the clock for the stage's stamina, launches, fights with the pilot and settles a win.
Attempt playStage(Account& account, const std::string& stageId, BattlePilot& pilot);

/// The tutorial's menu after its battle: strengthens the first card with "mat16", composes the three shards and
/// equips the possession, strengthens with "mat9", draws one capsule and puts every card owned in the team.
void finishTutorial(Account& account, const MenuHabits& habits);

/// A new account that has played the tutorial: its battle on the first stage fought by the pilot, then its menu.
Account freshFromTutorial(Random& random, Random& draws, const Catalogue& catalogue, const GameSet& gameSet,
                          const MenuHabits& habits);

struct StageTries {
    std::string stage;
    int tries = 0;         ///< Battles fought on it, the won one included.
    double teamLevel = 0;  ///< The battle team's mean card level after the last try.
    int teamMaxLv = 0;     ///< The lowest max level in the team then.
    int gold = 0;          ///< mat1 then.
};

/// What one seed's account reached.
struct SeedRun {
    std::uint64_t seed = 0;
    bool finished = false;  ///< The last stage was won.
    std::string reached;    ///< The last stage won; "" for none.
    std::string stoppedAt;  ///< The stage given up on; "" when finished.
    std::vector<StageTries> stages;
    int replays = 0;      ///< Won stages played again for experience and drops.
    double gameDays = 0;  ///< Game time from the new account to the end, waits for stamina included.
    int playerLevel = 1;

    const StageTries* worst() const;
};

struct CampaignPlan {
    MenuHabits habits;
    std::string lastStage = "m166";
    int giveUpAfter = 30;    ///< Tries on one stage before the player stops.
    int replaysPerLoss = 4;  ///< After a loss, the stage before is played this many times again.
};

/// The seed of the capsule draws of a run's seed.
std::uint64_t drawSeed(std::uint64_t seed);

/// Takes a new account from the tutorial through the main stages up to `plan.lastStage`.
SeedRun runCampaign(std::uint64_t seed, const CampaignPlan& plan, const Catalogue& catalogue, const GameSet& gameSet);

}  // namespace fivefold::balance
