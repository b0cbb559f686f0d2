#include "gameScene/pvp/pvpScene.h"

#include "engine/stage/stage.h"
#include "gameFunction/pvp/autoPlayer.h"
#include "gameFunction/pvp/pvpPrizes.h"
#include "gameFunction/pvp/pvpRules.h"

namespace fivefold {

PvpDuel::PvpDuel(const FightSceneServices& fight, PvpMatch match, std::function<void(std::string body)> sendReport)
    : fight_(fight), match_(std::move(match)), sendReport_(std::move(sendReport)) {
    fight_.duel.reset();
    completePvpRecord(fight_.player, fight_.gameSet, fight_.random);
    prize_ = drawPvpPrize(fight_.player.pvp.value_or(PvpRecord{}), fight_.random);
}

DuelSetup PvpDuel::setup(const std::shared_ptr<PvpDuel>& self) {
    // The hooks hold the duel, so that it lives as long as the scene that calls them.
    return DuelSetup{
        .buildPanel =
            [self](Scene& scene, const Battle& battle) {
                self->panel_ = std::make_unique<OpponentPanel>(
                    scene.stage(), scene.view(), battle.side(Side::theirs).fighters, self->fight_.gameSet.spBase);
            },
        .redraw =
            [self](Scene& scene, const Battle& battle) {
                if (self->panel_) self->panel_->redraw(battle, scene.scope());
            },
        .ended = [self](Scene& scene, bool won, const Battle& battle,
                        Group& endLayer) { self->ended(scene, won, battle, endLayer); },
        .reveal =
            [self](Scene& scene, std::function<void()> done) {
                if (self->endPage_) self->endPage_->reveal(scene.scope(), std::move(done));
            },
    };
}

// An owned card keeps no name of its own unless one was given: the catalogue's, in the player's language.
std::string PvpDuel::cardName(const OwnedCard& owned) const {
    if (!owned.name.empty()) return owned.name;
    const auto record = fight_.catalogue.getCharAttr(owned.id, languageOf(fight_.player));
    return record ? record->name : owned.id;
}

void PvpDuel::ended(Scene& scene, bool won, const Battle& battle, Group& endLayer) {
    if (settlement_) return;  // A match is counted once.
    Player& player = fight_.player;
    // Settled and written before any page plays, so that closing the game now loses nothing.
    settlement_ = settleAndReport(player, battle.side(Side::mine).fighters, battle.result(), prize_, match_, player.id,
                                  player.name, fight_.catalogue, fight_.gameSet, fight_.random);
    fight_.savePlayer();
    if (sendReport_) sendReport_(settlement_->report);
    if (!won) return;
    const PvpRecord record = player.pvp.value_or(PvpRecord{});
    PvpEndFacts facts{
        .wins = record.win.value_or(0), .losses = record.lose.value_or(0), .score = record.score.value_or(0)};
    if (const auto mvp = settlement_->rewards.mvp) {
        const auto& team = battle.side(Side::mine).fighters;
        if (*mvp >= 0 && *mvp < static_cast<int>(team.size()))
            for (const OwnedCard& owned : player.myCards)
                if (owned.posId == team[static_cast<std::size_t>(*mvp)].posId) facts.mvpName = cardName(owned);
    }
    endPage_ = std::make_unique<PvpEndPage>(scene.stage(), endLayer, fight_.catalogue, languageOf(player), prize_,
                                            settlement_->rewards, facts);
}

PvpSceneMade makePvpScene(FightSceneServices fight, PvpMatch match, std::function<void(std::string body)> sendReport) {
    auto duel = std::make_shared<PvpDuel>(fight, std::move(match), std::move(sendReport));
    fight.duel = duel->setup(duel);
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
