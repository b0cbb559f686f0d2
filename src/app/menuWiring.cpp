// The menu's pages and the world map's boss over the game's records and server calls.
#include "app/game.h"
#include "app/ownerPage.h"
#include "gameFunction/datahandle/mailBox.h"
#include "gameFunction/datahandle/versionRecord.h"
#include "gameFunction/menu/battleLaunch.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameScene/boss/bossDialogs.h"
#include "gameScene/shared/menuKit/words.h"
#include "platform/core/webText.h"

namespace fivefold {
namespace {

constexpr Words pageNotLoaded{"無法載入這一頁。", "无法载入这一页。", "The page could not be loaded."};

/// The team page, drawn again when the store has added a team since it was drawn, or when another page (the team
/// choice before a battle) has chosen another battle team: the page edits the team it shows. Other entries (a
/// picker's return) keep what the page is doing.
class TeamMenuPage final : public MenuPage {
public:
    TeamMenuPage(std::unique_ptr<MenuPage> inner, CollectionMenuPages& collection, const Player& player)
        : inner_(std::move(inner)), collection_(collection), player_(player), teams_(player.maxteam) {}
    void enter() override {
        inner_->enter();
        CollectionPages* pages = collection_.pages();
        if (!pages || (player_.maxteam == teams_ && pages->team().shownTeam() == player_.currentteam)) return;
        teams_ = player_.maxteam;
        pages->team().refresh();
    }
    void leave() override { inner_->leave(); }
    bool holdsMenu() const override { return inner_->holdsMenu(); }

private:
    std::unique_ptr<MenuPage> inner_;
    CollectionMenuPages& collection_;
    const Player& player_;
    int teams_;
};

}  // namespace

void Game::savePlayerFile() {
    if (records_.player) saved_.savePlayer(*records_.player);
}

void Game::wireDesk() {
    desk_.mail = &records_.mail;
    desk_.news = &records_.news;
    desk_.now = [this] { return dataPorts_.clock.now(); };
    desk_.random = &rules_;
    desk_.gameSet = gameSet_;
    desk_.fetchMail = [this] { calls_.mailNews().getMailFromServer(); };
    desk_.fetchNews = [this] { calls_.mailNews().getNews(); };
    desk_.readMail = [this](int id) { calls_.mailNews().readMail(id); };
    desk_.readNews = [this](int id) { calls_.mailNews().readNews(id); };
    desk_.saveMail = [this] {
        saveMailBox(saved_.files(), records_.mail);
        savePlayerFile();
        calls_.saveAccount();
    };
    // The newest id known stays: a deleted mail is not fetched again.
    desk_.mailDeleted = [this] {
        if (records_.player) calls_.mailNews().refreshMailInfo(records_.player->recordMailID);
    };
    desk_.savePlayer = [this] {
        savePlayerFile();
        calls_.saveAccount();
    };
    desk_.saveName = [this](const std::string& name) { calls_.savePlayerName(name); };
    desk_.changeLanguage = [this](Language language) {
        calls_.chooseLanguage(language);
        // The next start fetches the new language's package, and reads back a record that holds the choice.
        records_.version.loadComplete = false;
        saveVersionRecord(saved_.files(), records_.version);
        calls_.account().uploadNow();
        calls_.changeLanguage();
        context_.sounds.stopAll();
        stage_.scenes().gotoScene("frontpage");
    };
    // A drawn card opens on the card details page, over the capsule page until that page is left.
    pageServices_.showCard = [this](int posId) {
        CollectionPages* pages = collection_.pages();
        if (!pages) return;
        pages->box().refresh();  // The new card joins the grids at its place in the chosen order.
        pages->team().refresh();
        pages->details().open(posId);
    };
    pageServices_.closeCard = [this] {
        if (CollectionPages* pages = collection_.pages()) pages->details().close();
    };
    desk_.askTransferCode = [this] { calls_.transfer().sendTransformToApp(); };
    // A draw goes by the chances held now; the ones it asks for serve the draws after it.
    desk_.capsuleChances = [this] {
        std::vector<int> held = records_.cardChance;
        calls_.fetchCardChances();
        return held;
    };
    desk_.saveAudio = [this] { saved_.saveAudioSet(context_.sounds.audioSet); };
    desk_.openNews = [this](int id, Handle<WebPageView> view) {
        const Language language = context_.language();
        fetchWebPage(http_, scope_, newsAddress(context_.settings.serverUrl, id),
                     std::string(newsPageLanguages(language)),
                     [view, language](const std::optional<std::vector<PageBlock>>& blocks) {
                         WebPageView* shown = view.get();
                         if (!shown) return;  // The news page closed while the page came.
                         if (blocks) {
                             shown->show(*blocks);
                         } else {
                             shown->showNotice(std::string(pageNotLoaded.in(language)));
                         }
                     });
    };
    calls_.mailNews().mailChanged.connect(scope_, [this] { desk_.mailChanged.emit(); });
    desk_.rewardsTaken.connect(scope_, [this] {
        if (CollectionPages* pages = collection_.pages()) {
            pages->box().refresh();
            pages->team().refresh();
        }
    });
    calls_.mailNews().newsChanged.connect(scope_, [this] { desk_.newsChanged.emit(); });
    calls_.transfer().codeReceived.connect(scope_, [this](const std::string& code) { desk_.transferCode.emit(code); });
}

// The boss icon goes on the world map as the last page is built; only the newest menu's dialogs hear answers.
MenuPageBuilder Game::bossOnMap() {
    return [this](int page, Group& group, MenuScene& menu) -> std::unique_ptr<MenuPage> {
        const MenuPageBuilder collection = [this](int shown, Group& into, MenuScene& on) {
            return collection_.build(shown, into, on);
        };
        std::unique_ptr<MenuPage> inner = menuPageBuilder(pageServices_, collection)(page, group, menu);
        if (page == CollectionPages::teamPage && inner)
            return std::make_unique<TeamMenuPage>(std::move(inner), collection_, records_.player.value());
        if (page != MenuScene::pageCount) return inner;
        Group& map = menu.worldMap().map()->content();  // Scrolls with the map.
        // Over the map's shade and under the header, whose side buttons stay free while a dialog is up.
        Group& dialogs = *menu.underHeader().add(std::make_shared<Group>());
        auto boss = std::make_unique<BossDialogs>(
            stage_, map, dialogs, context_.catalogue, context_.language(), rules_,
            BossDialogs::Actions{.ask = [this](int request) { askBoss(request); },
                                 .accepted = [this, &menu](RaidStage raid) { chooseRaidTeam(menu, raid); },
                                 .pressed = [this] { context_.sounds.buttonAudio(); },
                                 .dragged =
                                     [view = menu.worldMap().map()](const TouchEvent& event) {
                                         if (ScrollView* shown = view.get()) shown->takeFocus(event);
                                     }});
        auto owner = std::make_unique<OwnerPage<BossDialogs>>(std::move(inner), bossShown_, std::move(boss));
        menu.pageSwitched.connect(owner->scope(), [shown = bossShown_](int) { shown->hide(); });  // Over the map only.
        return owner;
    };
}

void Game::askBoss(int request) {
    link_.begin(GameCall::boss);
    link_.sendText(GameCall::boss, "", [this, request](const std::optional<std::string>& answer) {
        context_.network.hideConnecting();
        if (!answer) {
            // OK only closes the error: the player taps the boss again. Cancel goes back to the front page.
            context_.hint.hide();
            context_.network.showError({}, [this] { stage_.scenes().gotoScene("frontpage"); });
            return;
        }
        if (bossShown_) bossShown_->answered(request, *answer);  // Unless the menu has gone.
    });
}

// The raid spends its stamina by the launch rules but plays no stage of the map.
void Game::chooseRaidTeam(MenuScene& menu, const RaidStage& raid) {
    context_.sounds.buttonAudio();
    menu.teamChooser().open(
        [this, &menu, raid](int team) {
            Player& player = records_.player.value();
            // As a stage's: a drag that ends on OK only says when the stamina falls short.
            if (menu.teamChooser().dragged() && checkLaunch(player, raid.energe) != LaunchCheck::noStamina)
                return false;
            setCurrentTeam(player, team);
            const LaunchCheck check = launchBattle(player, raid.energe, std::nullopt, dataPorts_.clock.now(), gameSet_);
            if (check != LaunchCheck::ready) {
                menu.refuseLaunch(check, raid.energe);
                return false;
            }
            context_.sounds.buttonAudio();
            menu.header().refresh(player);
            levelAtLaunch_ = player.lv;
            raid_ = raid;
            records_.page = std::string(page::menuToBoss);
            context_.gotoScene("boss");
            return true;
        },
        [this] { context_.sounds.buttonAudio(); });
}

}  // namespace fivefold
