#pragma once

#include <gtest/gtest.h>

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/player/newEntries.h"
#include "gameFunction/player/newPlayer.h"
#include "gameScene/menu/collection/collectionMenuPages.h"
#include "gameScene/menu/menuScene.h"
#include "gameScene/menu/pages/menuPageBuilder.h"
#include "gameScene/shared/tutorial/tutorial.h"
#include "sceneFixture.h"

namespace fivefold::test {

/// A page that stands in for the menu pages not built in this game yet.
class BlankPage final : public MenuPage {
public:
    void enter() override {}
    void leave() override {}
};

/// The menu of a new account with the tutorial over it, as the app puts them together after the front page.
struct TutorialFixture : SceneFixture {
    TutorialFixture() {
        for (const char* file : {"stage", "team", "strengthen", "box", "store", "set"})
            graphics.add(std::string("appDownload/menu/") + file + ".png", {82, 156});
        for (const char* file :
             {"button/sure.png", "button/surep.png", "appDownload/menu/sure.png", "appDownload/menu/surep.png"})
            graphics.add(file, {240, 80});
        graphics.add("appDownload/stagemenu/bg.png", {1920, 1440});
        graphics.add("appDownload/stagemenu/micon1.png", {150, 150});
        graphics.add("appDownload/stagemenu/micon1p.png", {150, 150});
        graphics.add("appDownload/stagemenu/map01.png", {320, 64});
        graphics.add("appDownload/stagemenu/stage/b.png", {400, 90});
        graphics.add("appDownload/stagemenu/stage/l.png", {380, 80});
        graphics.add("appDownload/teaching/tframe.png", {576, 220});
        newRecord();
        stage.scenes().add("menu", [this] { return makeMenu(); });
        stage.scenes().add("fight", [] { return std::make_unique<Scene>(); });  // The battle, elsewhere.
        tutorial.frontPageCreated();
        tutorial.makeLayer();
    }

    void newRecord() {
        if (realPages) {
            player = initializePlayer("u1", "p1", clock.now(), {"desk", "Linux"}, calls.chosenLanguage,
                                      context.catalogue, gameSet);
            return;
        }
        player.emplace();
        player->team["t1"] = {1, emptyPosition, emptyPosition, emptyPosition, emptyPosition};
        OwnedCard card;
        card.posId = 1;
        card.id = "c1";
        player->myCards.push_back(card);
    }

    std::unique_ptr<Scene> makeMenu() {
        auto scene = std::make_unique<MenuScene>(
            MenuServices{.game = context,
                         .launch = {.clock = clock,
                                    .gameSet = gameSet,
                                    .startBattle = [this](const std::string& id) { launches.push_back(id); }},
                         .teach = &teach,
                         .buildPage = [this](int page, Group& group, MenuScene& scene) -> std::unique_ptr<MenuPage> {
                             if (page > 4) return nullptr;
                             if (realPages) return pagesBuilder(page, group, scene);
                             return std::make_unique<BlankPage>();
                         },
                         .staminaCountdown = &countdown});
        menu = scene.get();
        return scene;
    }

    /// Into the menu as the app goes there: built, the tutorial's layer filled, then ready.
    void enterMenu() {
        stage.scenes().gotoScene("menu");
        tutorial.setTeachGroup();
        frames(120);
        tutorial.menuReady();
        frames(2);
    }

    /// Back from the tutorial battle, won or lost.
    void returnFromBattle(bool won) {
        stage.scenes().gotoScene("fight");
        frames(30);
        page = std::string(page::fightToMenu);
        player->teachBattleWin = won;
        tutorial.leaveMenu();
        tutorial.backFromBattle();
        enterMenu();
    }

    /// A tap where the finger points, or in the middle of the screen at a text step.
    void tapFinger() {
        const bool pointing = tutorial.finger()->alpha == 1;
        tap(pointing ? tutorial.finger()->position() : Point{288, 300});
        frames(2);
    }

    int step() const { return player->teachNum; }

    /// Taps the finger until step `last` is played; false when a step did not go on.
    bool playTo(int last) {
        while (step() <= last) {
            const int before = step();
            tapFinger();
            if (step() == before) return false;
        }
        return true;
    }

    MenuScene* menu = nullptr;
    TeachButtons teach;
    std::vector<std::string> launches;
    VirtualClock clock{UnixTime{std::chrono::seconds{1'800'000'000}}};
    GameSet gameSet;
    Signal<StaminaCountdown> countdown;
    /// The menu's own pages over a new account's record, instead of blank ones over a bare record.
    bool realPages = false;
    MenuDesk desk{.now = [this] { return clock.now(); }, .random = &random};
    MenuPagesServices pagesServices{.game = context, .desk = desk, .teach = &teach};
    CollectionMenuPages collection{
        context, CollectionSetup{
                     .gameSet = gameSet, .now = [this] { return clock.now(); }, .savePlayer = [] {}, .teach = &teach}};
    MenuPageBuilder pagesBuilder = menuPageBuilder(pagesServices, [this](int page, Group& group, MenuScene& scene) {
        return collection.build(page, group, scene);
    });
    int restarts = 0;
    int saves = 0;
    Tutorial tutorial{TutorialServices{.game = context,
                                       .files = assetFiles,
                                       .teach = teach,
                                       .choosePage = [this](int page) { return menu && menu->menuChoose(page); },
                                       .restartRecord =
                                           [this] {
                                               ++restarts;
                                               newRecord();
                                               player->language = calls.chosenLanguage;
                                           },
                                       .save = [this] { ++saves; }}};
};

}  // namespace fivefold::test
