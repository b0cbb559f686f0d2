#include "app/game.h"

#include "app/menuStandIn.h"
#include "gameScene/begin/beginScene.h"
#include "gameScene/frontpage/frontPageScene.h"
#include "gameScene/loading/loadingScene.h"

namespace fivefold {

Game::Game(GamePorts ports, const Catalogue& catalogue, GameSettings settings, std::uint64_t seed)
    : stage_(ports.graphics, ports.audio, ports.textEntry),
      cosmetic_(seed),
      calls_(ports.start, catalogue, player_, settings),
      context_(stage_, catalogue, player_, calls_, cosmetic_, settings, ports.start.device.platformName()) {
    addScenes();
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
    stage_.scenes().gotoScene("begin", 500ms);
}

}  // namespace fivefold
