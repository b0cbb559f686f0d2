#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gameFunction/pvp/pvpLobby.h"
#include "gameFunction/pvp/pvpReport.h"
#include "gameScene/fight/fightScene.h"
#include "gameScene/pvp/opponentPanel.h"
#include "gameScene/pvp/pvpEndPage.h"

namespace fivefold {

/// The duel's own part of the battle screen and its end: the opponent's panel, the score-band prize drawn when
/// the scene is made, the settlement and report made once (a loss's as the match ends, a win's as its win overlay
/// has played, its count already at the end), and what the end page of a win shows.
class PvpDuel {
public:
    /// Completes the record's PvP counts and draws the prize of its score band.
    PvpDuel(const FightSceneServices& fight, PvpMatch match, std::function<void(std::string body)> sendReport);

    const PvpMatch& match() const { return match_; }
    const PvpPrize& prize() const { return prize_; }
    const std::optional<PvpSettlement>& settlement() const { return settlement_; }
    OpponentPanel* panel() { return panel_.get(); }

    /// The hooks that make the stage battle's scene play this duel.
    DuelSetup setup(const std::shared_ptr<PvpDuel>& self);

private:
    void ended(bool won, const Battle& battle);
    std::optional<DuelSetup::Win> cleared(const Battle& battle);
    void report(bool won);

    FightSceneServices fight_;
    PvpMatch match_;
    std::function<void(std::string)> sendReport_;
    PvpPrize prize_;
    std::optional<PvpRewards> ending_;  ///< What the end settled; a win's rewards join it later.
    std::optional<PvpSettlement> settlement_;
    std::unique_ptr<OpponentPanel> panel_;
};

/// The scene "pvp": the stage battle's scene with a duel's hooks, and the duel it plays.
struct PvpSceneMade {
    std::unique_ptr<FightScene> scene;
    std::shared_ptr<PvpDuel> duel;
};
PvpSceneMade makePvpScene(FightSceneServices fight, PvpMatch match, std::function<void(std::string body)> sendReport);

}  // namespace fivefold
