/*
 * Joins the long-lived members to each other and to the scenes that come and go. The scene
 * factories lend out the game's records, calls and random sources, and the scenes report back
 * through callbacks. Control then moves by signals: a won battle starts a record upload, and the
 * upload's saveLead answer, not the battle, opens the next scene. The page string in the shared
 * records tells the handlers here where the player is, so it has to be set before the step that
 * depends on it.
 */
#include "app/game.h"

#include "engine/widget/alert.h"
#include "gameScene/begin/beginScene.h"
#include "gameScene/boss/bossScene.h"
#include "gameScene/fight/fightScene.h"
#include "gameScene/frontpage/frontPageScene.h"
#include "gameScene/loading/loadingScene.h"
#include "gameScene/menu/menuScene.h"
#include "platform/desktop/sdlSystem.h"

namespace fivefold {

// Members are built in the order the header declares them, not the order written here. The link,
// saved files, records and game set come before the data ports that gather them, and the calls
// come before the context that receives them. Moving a declaration in the header can therefore
// hand out something not yet built.
Game::Game(GamePorts ports, const Catalogue& catalogue, std::vector<FontRosterEntry> fonts, FighterAnimSets animSets,
           GameSettings settings, std::uint64_t seed)
    : stage_(ports.graphics, ports.audio, ports.textEntry),
      link_(ports.outside.http, ports.outside.digest, ports.outside.random,
            ServerSettings{.url = settings.serverUrl, .suffix = settings.requestSuffix}),
      saved_(ports.outside.files),
      dataPorts_{.link = link_,
                 .saved = saved_,
                 .scheduler = stage_.scheduler(),
                 .clock = ports.outside.clock,
                 .device = ports.outside.device,
                 .push = nullptr,
                 .catalogue = catalogue,
                 .gameSet = gameSet_,
                 .records = records_},
      calls_(dataPorts_, ports.outside.unzipper),
      cosmetic_(seed),
      context_(stage_, catalogue, records_.player, records_.page, calls_, cosmetic_, settings,
               ports.outside.device.platformName(), ports.assetFiles, std::move(fonts)),
      assetFiles_(ports.assetFiles),
      rules_(ports.outside.random),
      animSets_(std::move(animSets)),
      http_(ports.outside.http) {
    wireDesk();
    wireTutorial();
    addScenes();
    stage_.systemEvents.connect(scope_, [this](SystemEvent event) { followSystem(event); });
    // Where the answer of a record upload sends the player.
    calls_.account().saveLead.connect(scope_, [this](SaveLead lead) {
        switch (lead) {
            case SaveLead::menu: context_.gotoScene("menu"); return;
            case SaveLead::frontPage: stage_.scenes().gotoScene("frontpage"); return;
            case SaveLead::begin: context_.gotoScene("begin"); return;
        }
    });
    // In the menu the account save shows the connecting overlay until its answer, or until it finds nothing to send.
    link_.overlayChanged.connect(scope_, [this](NetworkOverlay overlay, bool shown) {
        // Only the connecting overlay is mirrored here, and only when it appears while the page is
        // inMenu. After a won battle the page is fightToMenu or bossToMenu, so the overlay that
        // backFromFight raised is not claimed here and the link's hide leaves it up.
        if (overlay != NetworkOverlay::connecting) return;
        if (shown && records_.page == page::inMenu) {
            savingShown_ = true;
            context_.network.showConnecting();
        } else if (!shown && savingShown_) {
            // The hide tests the flag and not the page, so an overlay shown in the menu still
            // comes down if the page has changed before the answer.
            savingShown_ = false;
            context_.network.hideConnecting();
        }
    });
    lifecycle_.tweensPaused.connect(
        scope_, [this](bool paused) { paused ? stage_.tweens().pauseAll() : stage_.tweens().resumeAll(); });
    lifecycle_.alert.connect(scope_, [this](const std::string& title, const std::string& text) {
        showAlert(stage_, {.title = title, .text = text, .buttons = {"OK"}});
    });
}

void Game::followSystem(SystemEvent event) {
    switch (event) {
        case SystemEvent::start: lifecycle_.applicationStart(); return;
        case SystemEvent::suspend: lifecycle_.applicationSuspend(); return;
        case SystemEvent::resume: lifecycle_.applicationResume(); return;
        case SystemEvent::exit: lifecycle_.applicationExit(); return;
    }
}

void Game::addScenes() {
    SceneManager& scenes = stage_.scenes();
    scenes.setRecycleOnSceneChange(true);
    scenes.add("begin", [this] { return std::make_unique<BeginScene>(context_); });
    scenes.add("frontpage", [this] {
        // The tutorial hears of the front page and makes its layer before the scene object is
        // constructed.
        tutorial_->frontPageCreated();
        tutorial_->makeLayer();
        return std::make_unique<FrontPageScene>(context_);
    });
    scenes.add("loading", [this] { return std::make_unique<LoadingScene>(context_); });
    scenes.add("menu", [this] { return makeMenu(); });
    scenes.add("fight", [this] { return makeFight(); });
    // The accepted raid is stored before the boss scene is entered. With none stored, the scene
    // gets a default RaidStage instead of an exception.
    scenes.add("boss", [this] { return makeBossScene(fightServices(true), raid_.value_or(RaidStage{})); });
    scenes.add("pvp", [this] { return makePvp(); });
}

// The page builders nest: bossOnMap wraps the standard and collection pages, and pvpOnMap wraps
// that result. The level and first-clear fields go in as pointers to the game's own members, so
// their values outlast the menu scene.
std::unique_ptr<Scene> Game::makeMenu() {
    teachingPages_.reset();
    return std::make_unique<MenuScene>(MenuServices{
        .game = context_,
        .launch = {.clock = dataPorts_.clock,
                   .gameSet = gameSet_,
                   .startBattle =
                       [this](const std::string&) {
                           // The string handed to startBattle is ignored here.
                           tutorial_->leaveMenu();
                           context_.gotoScene("fight");
                       }},
        .teach = &teach_,
        .buildPage = pvpOnMap(bossOnMap()),
        .staminaCountdown = &stamina_.countdown,
        .levelAtLaunch = &levelAtLaunch_,
        .firstMapCleared = &firstMapCleared_,
        .pushAlert = &records_.bossPushAlert,
        .teachCreated = [this] { tutorial_->menuCreated(); },
        .teachReady = [this] { tutorial_->menuReady(); },
        .pageChosen = [this] { tutorial_->closeClosingText(); },
        .built = returnFreeMemory,
    });
}

// The battle plays on the record the launch has just spent its stamina from.
std::unique_ptr<Scene> Game::makeFight() {
    return std::make_unique<FightScene>(fightServices(false));
}

// Shared by the map's stages and the raid; the flag changes only which page counts as being in the
// fight and which one marks the way back. Rule rolls and cosmetic draws use separate sources, so
// extra visual effects do not shift a battle's rolls. A player record must exist, since value()
// throws without one. The savePlayer callback writes the local file only; the upload waits for
// backFromFight.
FightSceneServices Game::fightServices(bool raid) {
    return FightSceneServices{
        .player = records_.player.value(),
        .catalogue = context_.catalogue,
        .gameSet = gameSet_,
        .animSets = animSets_,
        .files = assetFiles_,
        .random = rules_,
        .cosmetic = cosmetic_,
        .clock = dataPorts_.clock,
        .sounds = context_.sounds,
        .bitmapText = context_.bitmapText,
        .hint = &context_.hint,
        .savePlayer = [this] { saved_.savePlayer(records_.player.value()); },
        .backToMenu = [this, raid](bool won) { backFromFight(raid, won); },
        .inFight = [this, raid] { return records_.page == (raid ? page::inBoss : page::inFight); },
        .teachFight = [this](std::function<void()> start) { teachFight(std::move(start)); },
        .firstMapCleared = &firstMapCleared_,
    };
}

// A win is uploaded before the menu opens: the save's answer leads on to it. A loss goes back at once.
void Game::backFromFight(bool raid, bool won) {
    // From here on the scene's inFight callback answers false, because the page no longer matches.
    records_.page = std::string(raid ? page::bossToMenu : page::fightToMenu);
    tutorial_->backFromBattle();
    if (won) {
        // Outside the tutorial, until the upload's answer, which the menu's loading follows.
        if (records_.player && !records_.player->teaching) context_.network.showConnecting();
        // No scene change follows here, because the saveLead handler set up in the constructor
        // makes it. During the tutorial the upload still goes out, only without the overlay.
        return calls_.account().saveFromApp();
    }
    context_.gotoScene("menu");
}

void Game::start() {
    stamina_.start();
    stage_.scenes().gotoScene("begin", 500ms);
}

}  // namespace fivefold
