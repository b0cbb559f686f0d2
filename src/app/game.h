#pragma once

#include <cstdint>
#include <memory>

#include "app/dataStartCalls.h"
#include "engine/ports/audio.h"
#include "engine/ports/graphics.h"
#include "engine/ports/host.h"
#include "engine/stage/stage.h"
#include "gameFunction/datahandle/lifecycle.h"
#include "gameFunction/datahandle/serverLink.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/datahandle/staminaClock.h"
#include "gameScene/shared/gameContext.h"

namespace fivefold {

/// What the game's calls reach outside: the server, the documents folder and the machine.
struct OutsidePorts {
    Http& http;
    Unzipper& unzipper;
    FileStore& files;
    const Digest& digest;
    Random& random;
    const Clock& clock;
    Device& device;
};

/// The ports a game runs on, from the window or from the test driver.
struct GamePorts {
    AssetFiles& assetFiles;
    Graphics& graphics;
    Audio& audio;
    TextEntry& textEntry;
    OutsidePorts outside;
};

/// One game: the stage, the shared records and overlays, the scenes and the calls, wired together. Two games may
/// run in one process.
class Game {
public:
    /// `seed` drives the cosmetic random source; the calls draw from the ports' own.
    Game(GamePorts ports, const Catalogue& catalogue, std::vector<FontRosterEntry> fonts, GameSettings settings,
         std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Enters the logo scene.
    void start();
    Stage& stage() { return stage_; }
    GameContext& context() { return context_; }
    ShellRecords& records() { return records_; }

private:
    void addScenes();
    void followSystem(SystemEvent event);

    Stage stage_;
    ServerLink link_;
    SavedFiles saved_;
    ShellRecords records_;
    GameSet gameSet_ = initGameSet();
    DataPorts dataPorts_;
    DataStartCalls calls_;
    StaminaClock stamina_{dataPorts_};
    Lifecycle lifecycle_{dataPorts_, calls_.account(), stamina_};
    SeededRandom cosmetic_;
    GameContext context_;
    Scope scope_;
};

}  // namespace fivefold
