// PvP over the game's records and server calls: the world map's PvP icon and lobby, and the scene "pvp".
#include "app/game.h"
#include "app/ownerPage.h"
#include "gameFunction/pvp/pvpLobby.h"
#include "gameScene/pvp/pvpEntry.h"
#include "gameScene/pvp/pvpLobbyViews.h"
#include "gameScene/pvp/pvpScene.h"

namespace fivefold {

/// The PvP icon, its dialog and the lobby of one menu, which live as long as that menu's world map.
class PvpOnMap {
public:
    PvpOnMap(GameContext& context, MenuScene& menu, PvpEntry::Actions entry, PvpLobbyViews::Services lobby,
             PvpLobbyViews::Hooks hooks)
        : menu_(menu),
          entry_(menu.stage(), menu.worldMap().map(), *menu.pageGroup(1), context.assetFiles, std::move(entry),
                 context.language()),
          lobby_(lobby, std::move(hooks)) {}

    PvpEntry& entry() { return entry_; }
    PvpLobbyViews& lobby() { return lobby_; }
    MenuScene& menu() { return menu_; }

    /// A page switch closes the dialog and every view of the lobby.
    void hideAll() {
        entry_.hideDialog();
        lobby_.hideAll();
    }

private:
    MenuScene& menu_;
    PvpEntry entry_;
    PvpLobbyViews lobby_;
};

MenuPageBuilder Game::pvpOnMap(MenuPageBuilder inner) {
    return [this, inner = std::move(inner)](int page, Group& group, MenuScene& menu) -> std::unique_ptr<MenuPage> {
        std::unique_ptr<MenuPage> built = inner(page, group, menu);
        // Entering any page closes the lobby, which lies on the world map; the last page also owns the lobby.
        auto hideLobby = [this] { pvpShowing([](PvpOnMap& shown) { shown.hideAll(); }); };
        if (page != MenuScene::pageCount)
            return std::make_unique<OwnerPage<PvpOnMap>>(std::move(built), pvpShown_, nullptr, hideLobby);
        // The world map is whole once the last page is built: the icon goes on it, the lobby over it.
        Player& player = records_.player.value();
        auto onMap = std::make_unique<PvpOnMap>(
            context_, menu,
            PvpEntry::Actions{.refresh = [this] { refreshPvp(); },
                              .ranking =
                                  [this] {
                                      context_.sounds.buttonAudio();
                                      pvpShowing([](PvpOnMap& shown) { shown.lobby().showRanking(); });
                                  },
                              .battle =
                                  [this] {
                                      context_.sounds.buttonAudio();
                                      pvpShowing([](PvpOnMap& shown) { shown.lobby().showTeams(); });
                                  }},
            PvpLobbyViews::Services{.stage = stage_,
                                    .page = *menu.pageGroup(1),
                                    .catalogue = context_.catalogue,
                                    .gameSet = gameSet_,
                                    .player = player,
                                    .link = link_,
                                    .clock = dataPorts_.clock,
                                    .fonts = context_.bitmapText,
                                    .buttonSound = [this] { context_.sounds.buttonAudio(); }},
            PvpLobbyViews::Hooks{.backToDialog =
                                     [this] {
                                         pvpShowing([this](PvpOnMap& shown) {
                                             shown.entry().showDialog(
                                                 records_.player.value().pvp.value_or(PvpRecord{}));
                                         });
                                     },
                                 .startMatch = [this](PvpMatch match) { startPvp(std::move(match)); },
                                 .connectionError = [this] { pvpConnectionError({}); },
                                 // The stage battle's not-enough-stamina dialog, whose OK leads to the store.
                                 .noStamina =
                                     [this] {
                                         pvpShowing([](PvpOnMap& shown) {
                                             shown.menu().refuseLaunch(LaunchCheck::noStamina, pvpStamina);
                                         });
                                     }});
        return std::make_unique<OwnerPage<PvpOnMap>>(std::move(built), pvpShown_, std::move(onMap), hideLobby);
    };
}

void Game::pvpShowing(const std::function<void(PvpOnMap&)>& act) {
    if (pvpShown_) act(*pvpShown_);
}

// The icon's tap: the server's record replaces the player's, is written and saved, and opens the dialog. Without
// an account nothing is asked.
void Game::refreshPvp() {
    if (!records_.player) return;
    pvpCalls_.refresh(*records_.player, [this](bool taken) {
        context_.network.hideConnecting();
        if (!taken) return pvpConnectionError({}, false);
        savePlayerFile();
        calls_.saveAccount();
        context_.sounds.buttonAudio();
        pvpShowing(
            [this](PvpOnMap& shown) { shown.entry().showDialog(records_.player.value().pvp.value_or(PvpRecord{})); });
    });
}

void Game::pvpConnectionError(std::function<void()> again, bool hideHint) {
    if (hideHint) context_.hint.hide();
    context_.network.showError(std::move(again), [this] { stage_.scenes().gotoScene("frontpage"); });
}

// The start button has spent the stamina and fixed both teams: the record is written, the duel's scene follows.
void Game::startPvp(PvpMatch match) {
    pvpMatch_ = std::make_shared<PvpMatch>(std::move(match));
    savePlayerFile();
    calls_.saveAccount();
    context_.gotoScene("pvp");
}

std::unique_ptr<Scene> Game::makePvp() {
    records_.page = std::string(page::inPvp);
    FightSceneServices services = fightServices(false);
    services.inFight = [this] { return records_.page == page::inPvp; };
    services.backToMenu = [this](bool) {
        // The loading cover starts the account save as it turns the page state to the menu's.
        records_.page = std::string(page::pvpToMenu);
        context_.gotoScene("menu");
    };
    PvpSceneMade made =
        makePvpScene(std::move(services), pvpMatch_ ? *pvpMatch_ : PvpMatch{}, [this](std::string body) {
            // Without an account the report is only kept in the written record.
            const Player& player = records_.player.value();
            if (player.id.empty() || player.pwd.empty()) return;
            // OK sends the same body once more; nothing else does.
            pvpReports_.send(std::move(body), [this] { pvpConnectionError([this] { pvpReports_.resend(); }); });
        });
    pvpMatch_.reset();
    return std::move(made.scene);
}

}  // namespace fivefold
