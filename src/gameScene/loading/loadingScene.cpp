/*
 * Covers a change of scene and, just before it shows, moves `context_.page` from the passage to
 * the place it leads to. Tweens and sounds are stopped first; then `advancePage` does the work
 * that belongs to the passage, such as saving the account on the way to a fight.
 */
#include "gameScene/loading/loadingScene.h"

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold {

void LoadingScene::create() {
    cover_.emplace(stage(), view(), context_.assetFiles);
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
    cover_.reset();
    context_.hint.hide();
}

void LoadingScene::advancePage() {
    // A reference, so the assignments below change the shared page. A value that names no passage,
    // such as `page::menu`, matches no branch and stays, which makes a second call harmless.
    std::string& page = context_.page;
    if (page == page::mainToMenu) {
        page = page::menu;
        // The front page must not show again while the menu fades in.
        if (Scene* front = stage().scenes().find("frontpage")) front->view().visible = false;
        context_.network.hideConnecting();
        context_.network.hideError();
        context_.calls.fetchCardChances();
        // The menu opens on the lists in the orders the player chose last.
        if (context_.player) reloadSortData(*context_.player);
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
