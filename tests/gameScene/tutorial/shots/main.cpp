// Draws the tutorial's steps over the menu into PNG files, one a step, to look at them:
//   tutorialShots SHIPPED DOCUMENTS OUT LANGUAGE(1-3)
// DOCUMENTS holds an unpacked asset package under "appDownload/".
#include <filesystem>

#include <fmt/format.h>

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/menu/menuScene.h"
#include "gameScene/shared/tutorial/teachingPages.h"
#include "gameScene/shared/tutorial/tutorial.h"
#include "platform/core/folderAssetFiles.h"
#include "platform/desktop/offscreenCanvas.h"
#include "platform/desktop/sdlSystem.h"
#include "platform/desktop/systemFont.h"
#include "sceneFixture.h"
#include "tutorial/tutorialFixture.h"

namespace fivefold {
namespace {

struct ShotGame {
    ShotGame(const char* shipped, const char* documents, Language language)
        : files(shipped, documents), language(language) {
        calls.chosenLanguage = language;
        newRecord();
        stage.scenes().add("menu", [this] { return menu(); });
        stage.scenes().add("fight", [] { return std::make_unique<Scene>(); });
    }
    // Also serves as the tutorial's restart. emplace() destroys the old record, so nothing may
    // keep a reference into it. The first place of team "t1" holds 1, the posId of the single card
    // added below.
    void newRecord() {
        player.emplace();
        player->language = language;
        player->team["t1"] = {1, emptyPosition, emptyPosition, emptyPosition, emptyPosition};
        OwnedCard card;
        card.posId = 1;
        card.id = "c1";
        player->myCards.push_back(card);
    }
    std::unique_ptr<Scene> menu() {
        auto scene = std::make_unique<MenuScene>(
            MenuServices{.game = context,
                         .launch = {.clock = clock, .gameSet = gameSet, .startBattle = [](const std::string&) {}},
                         .teach = &teach,
                         .buildPage = [](int page, Group&, MenuScene&) -> std::unique_ptr<MenuPage> {
                             // Pages up to 4 are blank, so the shots show the menu's frame and the
                             // tutorial but no page content. Higher numbers get no page.
                             if (page > 4) return nullptr;
                             return std::make_unique<test::BlankPage>();
                         },
                         .staminaCountdown = &countdown});
        // A plain pointer, because ownership goes to the caller with the returned scene.
        shown = scene.get();
        return scene;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage.frame(Millis(1000.0 / 60));
    }
    void enterMenu() {
        stage.scenes().gotoScene("menu");
        // The layer is filled before the menu runs for two seconds, and menuReady() comes after
        // those frames.
        tutorial.setTeachGroup();
        frames(120);
        tutorial.menuReady();
        frames(2);
    }
    // Drawing moves no time forward, so taking a shot leaves the step as it is.
    void shot(const std::filesystem::path& file) {
        canvas.draw([this](Canvas& c) { stage.draw(c); });
        canvas.savePng(file);
    }
    void tapFinger() {
        // A finger that is not fully visible means a step with only text, which a tap in the
        // middle of the width carries on.
        const Point at = tutorial.finger()->alpha == 1 ? tutorial.finger()->position() : Point{288, 300};
        stage.touch({TouchPhase::began, at, 0});
        stage.touch({TouchPhase::ended, at, 0});
        // Half a second lets the next step settle before it is drawn.
        frames(30);
    }

    FolderAssetFiles files;
    Language language;
    // Stands above the font and the canvas so that it is set up before them and outlives them.
    SdlSystem sdl{false};
    SystemFont font;
    OffscreenCanvas canvas{files, font, 576, 1024};
    test::SilentAudio audio;
    test::FakeTextEntry textEntry;
    Stage stage{canvas.graphics(), audio, textEntry};
    std::optional<Player> player;
    std::string page;
    test::ScriptedStartCalls calls;
    SeededRandom random{7};
    GameContext context{stage,  test::shippedCatalogue(), player,  page,  calls,
                        random, GameSettings{},           "Linux", files, {}};
    TeachButtons teach;
    // Starts at a set time, so the shots do not depend on the day they are made.
    VirtualClock clock{UnixTime{std::chrono::seconds{1'800'000'000}}};
    GameSet gameSet;
    Signal<StaminaCountdown> countdown;
    // Null until the first menu is built; choosePage tests for that and then answers false.
    MenuScene* shown = nullptr;
    Tutorial tutorial{TutorialServices{.game = context,
                                       .files = files,
                                       .teach = teach,
                                       .choosePage = [this](int n) { return shown && shown->menuChoose(n); },
                                       .restartRecord = [this] { newRecord(); },
                                       .save = [] {}}};
};

}  // namespace
}  // namespace fivefold

int main(int argc, char** argv) {
    using namespace fivefold;
    // Four arguments are needed besides the program's name.
    if (argc != 5) return 2;
    const std::filesystem::path out = argv[3];
    ShotGame game(argv[1], argv[2], static_cast<Language>(std::atoi(argv[4])));
    // The calls keep the order of the app: front page, layer, then menu.
    game.tutorial.frontPageCreated();
    game.tutorial.makeLayer();
    game.enterMenu();
    game.frames(30);
    // Each pass draws the step on screen and then taps to reach the next. The number in the file
    // name is the loop's own, so it matches the tutorial only while each tap moves on by one step.
    for (int step = 1; step <= 9; ++step) {
        // The tap of step 5 launches the battle. Its teaching pages are drawn here, and the battle
        // itself is replaced by an empty scene and a win written into the record.
        if (step == 6) {
            TeachingPages pages(game.stage);
            // The callback that would start the fight does nothing, as only the pages are wanted.
            pages.teachFight(1, [] {});
            for (int n = 1; n <= TeachingPages::pageCount; ++n) {
                game.frames(2);
                game.shot(out / fmt::format("battle-page-{}.png", n));
                game.stage.touch({TouchPhase::began, {288, 700}, 0});
                game.stage.touch({TouchPhase::ended, {288, 700}, 0});
            }
            game.stage.scenes().gotoScene("fight");
            game.frames(30);
            // Set before backFromBattle(), so the tutorial finds the outcome in the record. Step 6
            // then needs a newly entered menu.
            game.player->teachBattleWin = true;
            game.tutorial.leaveMenu();
            game.tutorial.backFromBattle();
            game.enterMenu();
        }
        game.shot(out / fmt::format("step-{:02}.png", step));
        game.tapFinger();
    }
    // Names the pictures that were not found, which explains gaps in the shots. The exit code
    // stays 0 even then.
    for (const auto& file : game.stage.assets().missing()) fmt::print("missing {}\n", file);
    return 0;
}
