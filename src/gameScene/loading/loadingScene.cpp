#include "gameScene/loading/loadingScene.h"

#include <fmt/format.h>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/shared/layout.h"

namespace fivefold {

void LoadingScene::create() {
    Assets& assets = stage().assets();
    auto black = view().add(assets.picture("black.png"));
    black->anchor = {0, 0};
    black->onTouch = blockTouch;
    // The loading animation ships with the game: fourteen frames, 1500 ms a run, looping without end.
    SheetShelf shipped(context_.assetFiles, "");
    const auto sheet = shipped.sheet(assets, "hint/loading");
    std::vector<std::string> names;
    for (int frame = 1; frame <= 14; ++frame) names.push_back(fmt::format("Loading-{:02}", frame));
    auto animation = view().add(
        assets.sprite(sheet, {{.name = "loading", .frames = framesNamed(sheet->frames, names), .time = 1500ms}}));
    animation->setPosition({200, 0.9 * layout::displayY});
    animation->setSequence("loading");
    animation->play();
    context_.hint.show();
}

void LoadingScene::show(ScenePhase phase) {
    if (phase != ScenePhase::will) return;
    context_.hint.refreshHint(context_.cosmetic, context_.language());
    stage().tweens().cancelAll();
    context_.sounds.stopAll();
    advancePage();
}

void LoadingScene::destroy() {
    context_.hint.hide();
}

void LoadingScene::advancePage() {
    std::string& page = context_.page;
    if (page == page::mainToMenu) {
        page = page::menu;
        // The front page must not show again while the menu fades in.
        if (Scene* front = stage().scenes().find("frontpage")) front->view().visible = false;
        context_.network.hideConnecting();
        context_.network.hideError();
        context_.calls.fetchCardChances();
    } else if (page == page::menuToFight) {
        page = page::inFight;
        context_.calls.saveAccount();
    } else if (page == page::menuToBoss) {
        page = page::inBoss;
        context_.calls.saveAccount();
    } else if (page == page::fightToMenu || page == page::bossToMenu || page == page::pvpToMenu) {
        page = page::menu;
        context_.calls.saveAccount();
    }
}

}  // namespace fivefold
