// PvP over the game's records and server calls: the world map's PvP icon and lobby, and the scene "pvp".
#include "app/game.h"
#include "gameFunction/pvp/pvpLobby.h"
#include "gameScene/pvp/pvpEntry.h"
#include "gameScene/pvp/pvpLobbyViews.h"
#include "gameScene/pvp/pvpScene.h"
#include "gameScene/shared/menuKit/confirmDialog.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {

constexpr Words pvpNoStamina{"體力不足：對戰要 {} 點，你有 {} 點。\n體力每 3 分鐘恢復 1 點，也可在商店購買。",
                             "体力不足：对战要 {} 点，你有 {} 点。\n体力每 3 分钟恢复 1 点，也可在商店购买。",
                             "Not enough stamina: a match takes {} and you have {}.\nOne point comes back every 3 "
                             "minutes, or buy more in the Store."};

/// The PvP icon, its dialog and the lobby of one menu, which live as long as that menu's world map.
class PvpOnMap {
public:
    PvpOnMap(GameContext& context, MenuScene& menu, PvpEntry::Actions entry, PvpLobbyViews::Services lobby,
             PvpLobbyViews::Hooks hooks)
        : menu_(menu),
          context_(context),
          entry_(menu.stage(), menu.worldMap().map(), *menu.pageGroup(1), context.assetFiles, std::move(entry)),
          lobby_(lobby, std::move(hooks)) {}

    PvpEntry& entry() { return entry_; }
    PvpLobbyViews& lobby() { return lobby_; }
    MenuScene& menu() { return menu_; }

    /// A page switch closes the dialog and every view of the lobby.
    void hideAll() {
        entry_.hideDialog();
        lobby_.hideAll();
        notice_.reset();
    }
    void notice(std::string text) {
        notice_.reset();
        notice_.emplace(menu_.stage(), *menu_.pageGroup(1), noticeOptions(std::move(text), context_.language()),
                        [](bool) {});
    }

private:
    MenuScene& menu_;
    GameContext& context_;
    PvpEntry entry_;
    PvpLobbyViews lobby_;
    std::optional<ConfirmDialog> notice_;
};

namespace {

/// A menu page beside the PvP lobby: entering it closes the lobby, which lies on the world map; the last page
/// also owns the lobby.
class PvpAwarePage final : public MenuPage {
public:
    PvpAwarePage(std::unique_ptr<MenuPage> inner, PvpOnMap*& shown, std::unique_ptr<PvpOnMap> owned = nullptr)
        : inner_(std::move(inner)), shown_(shown), owned_(std::move(owned)) {
        if (owned_) shown_ = owned_.get();
    }
    ~PvpAwarePage() override {
        if (owned_ && shown_ == owned_.get()) shown_ = nullptr;
    }
    void enter() override {
        if (shown_) shown_->hideAll();
        if (inner_) inner_->enter();
    }
    void leave() override {
        if (inner_) inner_->leave();
    }
    bool holdsMenu() const override { return inner_ && inner_->holdsMenu(); }

private:
    std::unique_ptr<MenuPage> inner_;
    PvpOnMap*& shown_;
    std::unique_ptr<PvpOnMap> owned_;
};

}  // namespace

MenuPageBuilder Game::pvpOnMap(MenuPageBuilder inner) {
    return [this, inner = std::move(inner)](int page, Group& group, MenuScene& menu) -> std::unique_ptr<MenuPage> {
        std::unique_ptr<MenuPage> built = inner(page, group, menu);
        if (page != MenuScene::pageCount) return std::make_unique<PvpAwarePage>(std::move(built), pvpShown_);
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
                                    .fonts = context_.bitmapText},
            PvpLobbyViews::Hooks{
                .backToDialog = [this] { pvpShowing([](PvpOnMap& shown) { shown.entry().showDialog(); }); },
                .startMatch = [this](PvpMatch match) { startPvp(std::move(match)); },
                .noStamina =
                    [this] {
                        pvpShowing([this](PvpOnMap& shown) {
                            shown.notice(
                                fill(pvpNoStamina.in(context_.language()),
                                     {std::to_string(pvpStamina), std::to_string(records_.player.value().stamina)}));
                        });
                    }});
        return std::make_unique<PvpAwarePage>(std::move(built), pvpShown_, std::move(onMap));
    };
}

void Game::pvpShowing(const std::function<void(PvpOnMap&)>& act) {
    if (pvpShown_) act(*pvpShown_);
}

// The icon's tap: the server's record replaces the player's, is written and saved, and opens the dialog. Without
// an account nothing is asked.
void Game::refreshPvp() {
    if (!records_.player || records_.player->id.empty() || records_.player->pwd.empty()) return;
    FormBody body;
    body.add("id", records_.player->id);
    link_.begin(GameCall::pvpRefresh);
    link_.send(GameCall::pvpRefresh, body, [this](const std::optional<std::string>& answer) {
        if (answer) context_.network.hideConnecting();
        if (!answer || !records_.player || !takePvpRecord(*records_.player, *answer)) {
            link_.show(NetworkOverlay::connectionError);
            return;
        }
        savePlayerFile();
        calls_.saveAccount();
        context_.sounds.buttonAudio();
        pvpShowing([](PvpOnMap& shown) { shown.entry().showDialog(); });
    });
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
            if (!player.id.empty() && !player.pwd.empty()) pvpReports_.send(std::move(body));
        });
    pvpMatch_.reset();
    return std::move(made.scene);
}

}  // namespace fivefold
