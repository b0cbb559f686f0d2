/*
 * Ties a PvP match to the fight scene through a set of hooks. A duel ends in two steps: `ended`
 * settles and saves the result at once and reports a loss, while a win waits for `cleared`, which
 * adds its rewards, saves again, reports and returns the page to show. ending_ and settlement_
 * record how far this has come, and each step checks them, so a repeated hook neither counts nor
 * reports a match twice.
 */
#include "gameScene/pvp/pvpScene.h"

#include "engine/stage/stage.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/pvpPrizes.h"
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold {

PvpDuel::PvpDuel(const FightSceneServices& fight, PvpMatch match, std::function<void(std::string body)> sendReport)
    : fight_(fight), match_(std::move(match)), sendReport_(std::move(sendReport)) {
    // The copied services keep no duel setup; makePvpScene puts this duel's hooks into its own
    // `fight`, not into this copy.
    fight_.duel.reset();
    completePvpRecord(fight_.player, fight_.gameSet, fight_.random);
    // Drawn now from the completed record, so the score this match brings cannot change the prize.
    prize_ = drawPvpPrize(fight_.player.pvp.value_or(PvpRecord{}), fight_.random);
}

DuelSetup PvpDuel::setup(const std::shared_ptr<PvpDuel>& self) {
    // The hooks hold the duel, so that it lives as long as the scene that calls them.
    return DuelSetup{
        .buildPanel =
            [self](Scene& scene, Group& field, const Battle& battle) {
                // The panel does not exist before the scene calls this hook, which is why the
                // redraw and help hooks test for it.
                self->panel_ =
                    std::make_unique<OpponentPanel>(scene.stage(), self->fight_.bitmapText, field,
                                                    battle.side(Side::theirs).fighters, self->fight_.gameSet.spBase);
            },
        .redraw =
            [self](Scene& scene, const Battle& battle) {
                if (self->panel_) self->panel_->redraw(battle, scene.scope());
            },
        .help =
            [self](bool open) {
                if (self->panel_) self->panel_->giveWay(open);
            },
        .ended = [self](Scene&, bool won, const Battle& battle) { self->ended(won, battle); },
        .cleared = [self](Scene&, const Battle& battle) { return self->cleared(battle); },
    };
}

void PvpDuel::ended(bool won, const Battle& battle) {
    if (ending_) return;  // A match is counted once.
    // Written before any page plays: a loss whole, a win's count.
    ending_ = settlePvpEnd(fight_.player, battle.result(), fight_.gameSet, fight_.random);
    // Saved before a loss is reported, so the stored player already holds the result when the
    // report goes out.
    fight_.savePlayer();
    if (!won) report(false);
}

std::optional<DuelSetup::Win> PvpDuel::cleared(const Battle& battle) {
    // Passes once, for a settled win without a report. A loss, a call before `ended` or a second
    // call gives no page.
    if (!ending_ || !ending_->won || settlement_) return std::nullopt;
    Player& player = fight_.player;
    // Fills the rewards into *ending_, so it must run before report copies that value into the
    // settlement and before the page is made from it.
    settlePvpWin(*ending_, player, battle.side(Side::mine).fighters, battle.result(), prize_, fight_.catalogue,
                 fight_.gameSet, fight_.random);
    fight_.savePlayer();
    report(true);
    return pvpWinPage(*ending_, player.pvp.value_or(PvpRecord{}), prize_, fight_.catalogue, languageOf(player));
}

void PvpDuel::report(bool won) {
    const Player& player = fight_.player;
    // Set even when there is no sendReport_, as its presence is what stops `cleared` from running
    // again.
    settlement_ = PvpSettlement{
        *ending_, pvpReportBody(player, player.id, player.name, match_, won, fight_.gameSet, fight_.random)};
    if (sendReport_) sendReport_(settlement_->report);
}

PvpSceneMade makePvpScene(FightSceneServices fight, PvpMatch match, std::function<void(std::string body)> sendReport) {
    // The duel takes its copy of `fight` here, before the hooks go in and before the scene takes
    // the original by move.
    auto duel = std::make_shared<PvpDuel>(fight, std::move(match), std::move(sendReport));
    fight.duel = duel->setup(duel);
    // The opponent's team is copied into the maker, so the maker does not depend on the duel's
    // lifetime.
    FightModeMaker mode = [theirs = duel->match().theirs](const FightSceneServices&) {
        FightMode made{
            .rules = pvpRules(), .enemies = theirs, .opponent = std::make_unique<AutoPlayer>(), .background = "pvp"};
        // A duel settles through its own hook, before any page plays.
        made.settle = [](Player&, const std::vector<Fighter>&, const BattleResult&, std::array<std::string, 3>&) {
            return std::optional<StageRewards>();
        };
        return made;
    };
    return {std::make_unique<FightScene>(std::move(fight), std::move(mode)), duel};
}

}  // namespace fivefold
