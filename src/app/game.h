#pragma once

#include <cstdint>
#include <memory>

#include "app/serverStartCalls.h"
#include "engine/ports/audio.h"
#include "engine/ports/graphics.h"
#include "engine/ports/host.h"
#include "engine/stage/stage.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// The ports a game runs on, from the window or from the test driver.
struct GamePorts {
    Graphics& graphics;
    Audio& audio;
    TextEntry& textEntry;
    StartPorts start;
};

/// One game: the stage, the shared records and overlays, the scenes and the calls, wired together. Two games may
/// run in one process.
class Game {
public:
    /// `seed` drives the cosmetic random source; the calls draw from the ports' own.
    Game(GamePorts ports, const Catalogue& catalogue, GameSettings settings, std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Enters the logo scene.
    void start();
    Stage& stage() { return stage_; }
    GameContext& context() { return context_; }

private:
    void addScenes();

    Stage stage_;
    Player player_;
    SeededRandom cosmetic_;
    ServerStartCalls calls_;
    GameContext context_;
};

}  // namespace fivefold
