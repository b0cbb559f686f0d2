#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ports/assetFiles.h"
#include "engine/stage/scene.h"
#include "gameAnimSet/fighter/fighterAnimSets.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/fight/battle.h"
#include "gameFunction/fight/stageResults.h"
#include "gameFunction/fight/storyFlow.h"
#include "gameFunction/player/gameSet.h"
#include "gameFunction/player/player.h"
#include "gameScene/fight/battleHud.h"
#include "gameScene/fight/battleView.h"
#include "gameScene/fight/endPage.h"
#include "gameScene/fight/failPage.h"
#include "gameScene/fight/fightMode.h"
#include "gameScene/fight/fightSounds.h"
#include "gameScene/fight/pauseMenu.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/fight/statusRows.h"
#include "gameScene/fight/storyView.h"
#include "gameScene/shared/bitmapText.h"
#include "gameScene/shared/gameSounds.h"
#include "gameScene/shared/hintPanel.h"
#include "gameScene/shared/loadingCover.h"

namespace fivefold {

/// What a duel adds to a battle of another mode: its team panel over the screen, and its own settlement and end
/// page. The scene keeps the stage's build, views and pause; without them nothing changes.
struct DuelSetup {
    /// Builds what the duel adds to the field (its team panel), after the other side's bar: into the field's layer,
    /// beneath the figures, the cut-in and the pause menu that come later.
    std::function<void(Scene& scene, Group& field, const Battle& battle)> buildPanel;
    /// Every frame once the screen is built.
    std::function<void(Scene& scene, const Battle& battle)> redraw;
    /// The battle help page opens (true) or closes: what the duel laid over the screen gives way to it.
    std::function<void(bool open)> help;
    /// The match has ended, before any page plays: settles what its end settles and writes the record.
    std::function<void(Scene& scene, bool won, const Battle& battle)> ended;
    /// A won match's win overlay has played: settles its rewards and answers what the stage's end page is to
    /// reveal, with the duel's result panel.
    struct Win {
        StageRewards rewards;
        EndPageFacts facts;
    };
    std::function<std::optional<Win>(Scene& scene, const Battle& battle)> cleared;
    /// The win overlay's words.
    std::string winPicture = "pvp/image/win.png";
};

/// What the stage battle's scene is handed by the application.
struct FightSceneServices {
    Player& player;
    const Catalogue& catalogue;
    const GameSet& gameSet;
    const FighterAnimSets& animSets;
    AssetFiles& files;
    Random& random;    ///< The rules' source.
    Random& cosmetic;  ///< Sparks and drifts.
    const Clock& clock;
    GameSounds& sounds;            ///< Given the battle set while the screen is built.
    const BitmapText& bitmapText;  ///< The fonts of the numbers.
    /// The loading hint, kept over the loading cover while the screen builds; none in tests that build no menu.
    HintPanel* hint = nullptr;
    /// Writes the player record.
    std::function<void()> savePlayer;
    /// Back to the menu; `won` when the account save is to follow.
    std::function<void(bool won)> backToMenu;
    /// Whether the page state is still the battle's; the screen's build stops when it is not.
    std::function<bool()> inFight = [] { return true; };
    /// The tutorial's pages once the tutorial battle's opening is done; `start` lets the fight begin.
    std::function<void(std::function<void()> start)> teachFight;
    /// Set when a won stage has completed the first map for the first time: the menu then asks for a rating.
    bool* firstMapCleared = nullptr;
    /// Empty for the stage of `playingStage`.
    std::optional<DuelSetup> duel;
};

/// Makes another battle's mode at the scene's creation, from the scene's own services, which outlive it.
using FightModeMaker = std::function<FightMode(const FightSceneServices&)>;

/// The stage battle's scene: builds its screen in eight steps under the loading cover, tells the story, plays the
/// battle core's events on the shared views and shows the stage clear, the end page or the fail page. The views
/// read the core's fields and hand it only the taps and the holds.
class FightScene final : public Scene {
public:
    explicit FightScene(FightSceneServices services);
    /// Another battle on the stage's screen: `mode` names its foes, rules, prizes and settlement.
    FightScene(FightSceneServices services, FightModeMaker mode);
    ~FightScene() override;

    void create() override;
    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;

    /// For tests and the bench: the battle in play, the build's progress.
    Battle& battle() { return *battle_; }
    bool built() const { return built_; }
    const BattleView* battleView() const { return view_.get(); }
    const EndPage* endPage() const { return endPage_.get(); }

private:
    using Step = void (FightScene::*)();

    void makeBattle();
    void buildStep(std::size_t step);
    void buildField();
    void buildEnemyBar();
    void buildMyBar();
    void buildCardZone();
    void buildEffects();
    void buildCombo();
    void buildStory();
    void buildEndPage();
    void buildFailPage();
    void intoBattle();

    void startBattle();
    void opening();
    void frame(Millis elapsed);
    void play(const BattleEvent& event);
    void ended(bool won);
    void stageClear();
    void duelCleared();
    void afterEndPage();
    void leave();
    void tapCard(int slot);
    void pressPause();
    void openHelp();
    void system(SystemEvent event);
    void redraw();
    Handle<Picture> put(Group& layer, std::string_view file, Point at, Point anchor = {0, 0});

    FightSceneServices services_;
    FightModeMaker makeMode_;
    std::string stageId_;
    Language language_;
    std::optional<StageSettings> settings_;
    std::string background_;
    std::array<std::string, 3> bonuses_;
    double enemyScale_ = 1;
    bool pauseAfterCard_ = false;
    bool raidPace_ = false;
    FightMode::Settle settle_;
    std::vector<Step> steps_;
    SheetShelf shelf_;
    std::unique_ptr<FightSounds> sounds_;  ///< Made at create, once the stage's audio is known.
    std::unique_ptr<Battle> battle_;
    StoryFlow story_;
    bool hasStory_ = false;
    std::vector<Fighter> team_;
    std::optional<StageRewards> rewards_;
    EndPageFacts facts_;

    Handle<Group> storyLayer_, backgroundLayer_, fieldLayer_, enemyLayer_, myLayer_, failLayer_, endLayer_, cardLayer_,
        pauseLayer_, helpLayer_;
    Handle<Picture> storyBlack_, veil_, comboView_;
    Handle<DisplayObject> pauseButton_;
    Handle<BitmapString> comboText_;
    Handle<Group> stageClear_;
    std::optional<LoadingCover> loadingCover_;  ///< Over the battle until its last build step.
    std::unique_ptr<BattleHud> hud_;
    std::unique_ptr<StatusRows> statusRows_;
    std::unique_ptr<BattleView> view_;
    std::unique_ptr<StoryView> storyView_;
    std::unique_ptr<PauseMenu> pauseMenu_;
    std::unique_ptr<HelpPage> help_;
    std::unique_ptr<EndPage> endPage_;
    std::unique_ptr<FailPage> failPage_;
    bool built_ = false, left_ = false, started_ = false, menuShown_ = false, settledByDuel_ = false;
    bool fightMusic_ = false;
};

}  // namespace fivefold
