#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/dataStartCalls.h"
#include "engine/ports/audio.h"
#include "engine/ports/graphics.h"
#include "engine/ports/host.h"
#include "engine/stage/stage.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameFunction/boss/raidResults.h"
#include "gameFunction/datahandle/lifecycle.h"
#include "gameFunction/datahandle/serverLink.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/datahandle/staminaClock.h"
#include "gameFunction/pvp/pvpCalls.h"
#include "gameScene/fight/fightScene.h"
#include "gameScene/menu/collection/collectionMenuPages.h"
#include "gameScene/menu/pages/menuPageBuilder.h"
#include "gameScene/shared/gameContext.h"
#include "gameScene/shared/tutorial/teachingPages.h"
#include "gameScene/shared/tutorial/tutorial.h"

namespace fivefold {

class BossDialogs;
class PvpOnMap;
struct PvpMatch;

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
    Game(GamePorts ports, const Catalogue& catalogue, std::vector<FontRosterEntry> fonts, FighterAnimSets animSets,
         GameSettings settings, std::uint64_t seed);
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
    std::unique_ptr<Scene> makeMenu();
    std::unique_ptr<Scene> makeFight();
    FightSceneServices fightServices(bool raid);
    void backFromFight(bool raid, bool won);
    void wireDesk();
    void savePlayerFile();
    MenuPageBuilder bossOnMap();
    void chooseRaidTeam(MenuScene& menu, const RaidStage& raid);
    void askBoss(int request);
    void wireTutorial();
    void restartTutorialRecord();
    void teachFight(std::function<void()> start);
    MenuPageBuilder pvpOnMap(MenuPageBuilder inner);
    void pvpShowing(const std::function<void(PvpOnMap&)>& act);
    void refreshPvp();
    /// A PvP call failed: the connection-error overlay, whose OK runs `again` (or only closes it) and whose Cancel
    /// goes back to the front page. Every call but the refresh also hides the hint panel.
    void pvpConnectionError(std::function<void()> again, bool hideHint = true);
    void startPvp(PvpMatch match);
    std::unique_ptr<Scene> makePvp();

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
    AssetFiles& assetFiles_;
    Random& rules_;  ///< The battle's rolls.
    const FighterAnimSets animSets_;
    Http& http_;  ///< The news pages, fetched beside the game's calls.
    MenuDesk desk_;
    TeachButtons teach_;  ///< The buttons the tutorial presses, filled by the pages while it runs.
    MenuPagesServices pageServices_{.game = context_, .desk = desk_, .teach = &teach_, .animSets = &animSets_};
    CollectionMenuPages collection_{context_, CollectionSetup{.gameSet = gameSet_,
                                                              .now = [this] { return dataPorts_.clock.now(); },
                                                              .savePlayer = [this] { savePlayerFile(); },
                                                              .detailsBack =
                                                                  [this] {
                                                                      // The closing text goes with the card.
                                                                      if (tutorial_) tutorial_->closeClosingText();
                                                                  },
                                                              .teach = &teach_,
                                                              .animSets = &animSets_}};
    std::optional<RaidStage> raid_;       ///< The boss accepted for the raid about to start.
    BossDialogs* bossShown_ = nullptr;    ///< The shown menu's boss dialogs, which hear the server's answers.
    PvpOnMap* pvpShown_ = nullptr;        ///< The shown menu's PvP lobby, which hears the server's answers.
    std::shared_ptr<PvpMatch> pvpMatch_;  ///< The match the start button fixed, for the scene about to start.
    PvpCalls pvpCalls_{link_};            ///< The icon's refresh.
    PvpReportSender pvpReports_{link_};   ///< Outlives the duel's scene, so that a report is sent until it arrives.
    std::unique_ptr<Tutorial> tutorial_;
    std::optional<TeachingPages> teachingPages_;  ///< Over the tutorial battle while they are read.
    std::optional<int> levelAtLaunch_;  ///< The player's level as the last battle began, until the menu is back.
    bool firstMapCleared_ = false;      ///< A win of this game has completed the first map for the first time.
    bool savingShown_ = false;          ///< The menu shows the connecting overlay for the account save.
    Scope scope_;
};

}  // namespace fivefold
