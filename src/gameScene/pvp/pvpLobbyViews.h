#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/datahandle/serverLink.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/pvp/pvpCalls.h"
#include "gameFunction/pvp/pvpLobby.h"
#include "gameScene/pvp/opponentView.h"
#include "gameScene/pvp/rankingView.h"
#include "gameScene/pvp/scoreRewardView.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/teamChooser.h"

namespace fivefold {

class Stage;

/// The PvP lobby on the world map: the ranking with its rewards, the team choice with Battle and Revenge, and
/// the opponent view, with the server calls behind them. The PvP dialog that leads here is the menu's.
class PvpLobbyViews {
public:
    struct Hooks {
        std::function<void()> backToDialog;        ///< The ranking or the team choice was closed.
        std::function<void(PvpMatch)> startMatch;  ///< Stamina spent, record written: to the scene "pvp".
        /// A call failed in transport or was refused: the connection-error overlay, whose OK only closes it.
        std::function<void()> connectionError;
        std::function<void()> noStamina;  ///< The menu's not-enough-stamina dialog.
    };
    struct Services {
        Stage& stage;
        Group& page;
        const Catalogue& catalogue;
        const GameSet& gameSet;
        Player& player;
        ServerLink& link;
        const Clock& clock;
        const BitmapText& fonts;                 ///< The ranking's and the rewards' numbers.
        std::function<void()> buttonSound = {};  ///< The team choice's arrows and toggle, as the menu's own.
    };

    PvpLobbyViews(Services services, Hooks hooks);

    /// The dialog's ranking button: asks for the ranking, shown when it comes.
    void showRanking();
    /// The dialog's battle button: the team choice at the battle team, Revenge closed while nobody beat the player.
    void showTeams();
    /// A switch of the menu page closes everything of the lobby.
    void hideAll();

    RankingView& ranking() { return ranking_; }
    ScoreRewardView& rewards() { return rewards_; }
    OpponentView& opponent() { return opponentView_; }
    TeamChooser& chooser() { return chooser_; }
    Handle<PushButton> battleButton() const { return battle_; }
    Handle<PushButton> revengeButton() const { return revenge_; }
    Handle<Picture> revengeBlocker() const { return revengeBlocker_; }
    bool noticeShown() const { return notice_ && notice_->open(); }

private:
    void ask(bool revenge);
    void answered(int number, const std::optional<std::string>& text);
    void failed();
    void start();
    void notice(std::string text);

    Services services_;
    Hooks hooks_;
    PvpCalls calls_;
    OpponentSearch search_;
    ScoreRewardView rewards_;
    RankingView ranking_;
    TeamChooser chooser_;
    OpponentView opponentView_;
    Handle<Group> buttons_;
    Handle<PushButton> battle_, revenge_;
    Handle<Picture> revengeBlocker_;
    std::optional<ConfirmDialog> notice_;
    int shownAs_ = 0;  ///< Counts the closings: an answer asked for before the last one is dropped.
};

}  // namespace fivefold
