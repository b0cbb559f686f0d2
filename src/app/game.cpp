#include "app/game.h"

#include "app/menuStandIn.h"
#include "engine/widget/alert.h"
#include "gameScene/begin/beginScene.h"
#include "gameScene/frontpage/frontPageScene.h"
#include "gameScene/loading/loadingScene.h"

namespace fivefold {

Game::Game(GamePorts ports, const Catalogue& catalogue, std::vector<FontRosterEntry> fonts, GameSettings settings,
           std::uint64_t seed)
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
               ports.outside.device.platformName(), ports.assetFiles, std::move(fonts)) {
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
    scenes.add("frontpage", [this] { return std::make_unique<FrontPageScene>(context_); });
    scenes.add("loading", [this] { return std::make_unique<LoadingScene>(context_); });
    // The menu is not built yet: its stand-in shows where the start chain ends.
    scenes.add("menu", [this] { return std::make_unique<MenuStandIn>(context_); });
}

void Game::start() {
    stamina_.start();
    stage_.scenes().gotoScene("begin", 500ms);
}

}  // namespace fivefold
