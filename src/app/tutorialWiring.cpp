// The tutorial over the menu, the tutorial battle's pages and the tutorial's restart on a fresh record.
#include "app/game.h"
#include "gameScene/menu/menuScene.h"

namespace fivefold {

void Game::wireTutorial() {
    tutorial_ = std::make_unique<Tutorial>(TutorialServices{
        .game = context_,
        .files = assetFiles_,
        .teach = teach_,
        .choosePage =
            [this](int page) {
                auto* menu = dynamic_cast<MenuScene*>(stage_.scenes().find("menu"));
                return menu && menu->menuChoose(page);
            },
        .restartRecord = [this] { restartTutorialRecord(); },
        .save = [this] { calls_.saveAccount(); },
        .writeRecord = [this] { savePlayerFile(); },
    });
    calls_.account().tutorialLayer.connect(scope_, [this](bool shown) { tutorial_->saveAnswered(shown); });
    // The closing text waits for the card that the tutorial's draw brought.
    pageServices_.showCard = [this, shown = std::move(pageServices_.showCard)](int posId) {
        if (shown) shown(posId);
        tutorial_->showClosingText();
    };
}

// The record starts over for the same account; the name the player gave and the language chosen stay, since
// neither is asked again.
void Game::restartTutorialRecord() {
    const Account account = records_.account;
    const std::optional<Player> before = records_.player;
    calls_.account().initializePlayer(account.id, account.pwd);
    records_.initPlayerName = false;
    if (!before || !records_.player) return;
    records_.player->name = before->name;
    records_.player->language = before->language;
    savePlayerFile();
}

// The battle keeps its own wait after the last page, so the pages hand over at once.
void Game::teachFight(std::function<void()> start) {
    teachingPages_.emplace(stage_, Millis{0});
    teachingPages_->teachFight(1, std::move(start));
}

}  // namespace fivefold
