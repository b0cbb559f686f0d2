// The stage battle's flow on its screen: the opening, the events of the core, the holds and the way out.
#include <fmt/core.h>

#include "gameFunction/fight/stageResults.h"
#include "gameScene/fight/fightScene.h"

namespace fivefold {

namespace {

constexpr double height = 1024;
constexpr double width = 576;
constexpr double myGroupParted = height - 715;  // Where the lower opening picture and the own bar come to rest.
constexpr double enemyGroupParted = -330;
constexpr double cardZoneRest = height - 1020;

/// Only the tutorial's own stage, while the tutorial runs, shows its pages.
bool teachesBattle(const FightSceneServices& services) {
    return services.teachFight && services.player.teaching && services.player.playingStage == "m01";
}

}  // namespace

void FightScene::startBattle() {
    if (started_ || !services_.inFight()) return;  // Once the page has moved on, no opening is made.
    started_ = true;
    sounds_->stopAll();
    if (storyView_) storyView_->hide();
    storyBlack_->alpha = 0;
    hud_->myStatus()->alpha = 0;
    hud_->enemyStatus()->alpha = 0;
    backgroundLayer_->alpha = enemyLayer_->alpha = myLayer_->alpha = 1;
    // In the tutorial battle the fight waits for the tutorial's pages after the opening.
    battle_->start(teachesBattle(services_));
}

void FightScene::opening() {
    Stage& stage = this->stage();
    Tweens& tweens = stage.tweens();
    const Handle<Group> mine = hud_->myStatus(), theirs = hud_->enemyStatus();
    mine->alpha = theirs->alpha = cardLayer_->alpha = 1;
    cardLayer_->y = height * 0.5;
    mine->x = -width - 3;
    theirs->x = width + 3;
    const auto at = [&](Millis delay, Action action) { stage.scheduler().after(scope(), delay, std::move(action)); };
    at(Millis(600), [this] { sounds_->play("openteamaudio"); });
    tweens.to(scope(), mine, {.x = 15}, {.time = Millis(300), .delay = Millis(600)});
    tweens.to(scope(), theirs, {.x = -15}, {.time = Millis(300), .delay = Millis(600)});
    tweens.to(scope(), mine, {.x = 0}, {.time = Millis(300), .delay = Millis(900)});
    tweens.to(scope(), theirs, {.x = 0}, {.time = Millis(300), .delay = Millis(900)});
    const Handle<Picture> vs = hud_->vs();
    at(Millis(1200), [vs] { vs->alpha = 1; });
    tweens.to(scope(), mine, {.y = -8}, {.time = Millis(300), .delay = Millis(1200)});
    tweens.to(scope(), theirs, {.y = 8}, {.time = Millis(300), .delay = Millis(1200)});
    at(Millis(1500), [this, vs] {
        vs->alpha = 0;
        sounds_->play("openaudio");
    });
    tweens.to(scope(), cardLayer_, {.y = cardZoneRest}, {.time = Millis(450), .delay = Millis(1500)});
    tweens.to(scope(), myLayer_, {.y = myGroupParted}, {.time = Millis(450), .delay = Millis(1500)});
    tweens.to(scope(), enemyLayer_, {.y = enemyGroupParted}, {.time = Millis(450), .delay = Millis(1500)});
    const Handle<Group> hp = hud_->myHp();
    at(Millis(1950), [this, hp] {
        pauseButton_->alpha = 1;
        hp->alpha = 1;
        this->stage().tweens().to(scope(), hp, {.y = 0}, {.time = Millis(500)});
    });
    if (teachesBattle(services_))
        at(Millis(1950), [this] { services_.teachFight([this] { battle_->tutorialDone(); }); });
}

void FightScene::frame(Millis elapsed) {
    if (!battle_) return;
    battle_->advance(elapsed);
    for (const TimedEvent& timed : battle_->takeEvents()) play(timed.event);
    if (built_) redraw();
    if (built_ && services_.duel && services_.duel->redraw) services_.duel->redraw(*this, *battle_);
}

void FightScene::redraw() {
    if (!hud_ || !view_) return;
    hud_->redraw(*battle_, scope());
    view_->followPoses(*battle_);
    // The number counts the casts before the window's latest: none after its first, 1 after its second.
    const int combo = battle_->combo() - 1;
    comboView_->alpha = comboText_->alpha = combo > 0 && battle_->comboSeconds() > 0 ? 1 : 0;
    const std::string text = fmt::format("{}", combo);
    if (comboText_->text() != text) comboText_->setText(text);
    // The pause menu stands while the battle is held by it, also after a suspend before the screen was built.
    const bool menu = battle_->paused() && !battle_->finished() && !left_;
    if (menu != menuShown_ && pauseMenu_) {
        menuShown_ = menu;
        pauseMenu_->show(menu);
        // Paused while the story is told, the menu comes over it, so that the player can continue or leave.
        if (menu && storyView_ && storyView_->shown()) {
            pauseLayer_->toFront();
            helpLayer_->toFront();
        }
    }
    if (statusRows_) statusRows_->update(*battle_);
}

void FightScene::play(const BattleEvent& event) {
    if (const auto* paused = std::get_if<Paused>(&event)) {
        if (view_ && battle_->started()) view_->holdFigures(*battle_, paused->on);
        paused->on ? sounds_->pauseAll() : sounds_->resumeAll();
        return;
    }
    if (std::holds_alternative<Opened>(event)) return opening();
    // The fight begins with the opponent's first walk-in: 1050 ms after the own card's, or after the tutorial's pages.
    if (const auto* entered = std::get_if<Entered>(&event); entered && entered->side == Side::theirs && !fightMusic_) {
        fightMusic_ = true;
        sounds_->playMusic("music3");
    }
    if (const auto* warning = std::get_if<Warning>(&event)) pauseButton_->alpha = warning->on ? 0 : 1;
    // The pause button gives way to every cut-in and its freeze.
    if (std::holds_alternative<CutIn>(event)) pauseButton_->alpha = 0;
    if (std::holds_alternative<SkillOver>(event) && !battle_->finished()) pauseButton_->alpha = 1;
    if (const auto* end = std::get_if<Ended>(&event)) return ended(end->won);
    if (std::holds_alternative<ClearOver>(event)) {
        if (battle_->result().won && services_.duel && services_.duel->cleared) duelCleared();
        if (battle_->result().won && rewards_ && endPage_) {
            if (services_.duel) endLayer_->toFront();  // Over the opponent's panel.
            stageClear_->alpha = 0;
            endPage_->reveal(*rewards_, team_);
            // The page's own cards take the card zone's place, and nothing of the status bars shows above its
            // background.
            cardLayer_->alpha = 0;
            enemyLayer_->alpha = myLayer_->alpha = 0;
        }
        return;
    }
    if (view_) view_->play(event, *battle_);
}

void FightScene::ended(bool won) {
    pauseButton_->alpha = 0;
    veil_->alpha = 0;
    if (view_) view_->endPresentation();
    if (services_.duel && services_.duel->ended) {
        services_.duel->ended(*this, won, *battle_);
        settledByDuel_ = true;  // The duel wrote the record as it settled.
    }
    if (!won) {
        // The page darkens the card row too; the pause and help layers stay over it.
        failLayer_->toFront();
        pauseLayer_->toFront();
        helpLayer_->toFront();
        if (failPage_) failPage_->play(battle_->result().gauge <= 0);
        return;
    }
    if (services_.duel) return stageClear();  // Its rewards come when the win overlay has played.
    // The rewards are settled once, here; the end page only reveals them.
    Player& player = services_.player;
    facts_.oldLevel = player.lv;
    facts_.oldStamina = player.maxstamina;
    const std::vector<Fighter>& fought = battle_->side(Side::mine).fighters;
    rewards_ = settle_(player, fought, battle_->result(), bonuses_);
    services_.savePlayer();
    facts_.newLevel = player.lv;
    facts_.newStamina = player.maxstamina;
    facts_.gaugeShare = battle_->result().gauge / services_.gameSet.bcBase;
    facts_.teaching = player.teaching;
    facts_.background = background_;
    facts_.bonuses = bonuses_;
    facts_.pauseAfterCard = pauseAfterCard_;
    facts_.raidPace = raidPace_;
    for (std::size_t slot = 0; slot < fought.size(); ++slot) {
        if (!fought[slot].filled()) continue;
        EndPageFacts::Card card{.slot = static_cast<int>(slot)};
        for (const OwnedCard& owned : player.myCards) {
            if (owned.posId != fought[slot].posId) continue;
            card.level = owned.lv;
            card.exp = owned.expValue;
            card.maxExp = owned.maxExp;
        }
        if (rewards_)
            for (const CardGain& gain : rewards_->cards)
                if (gain.slot == card.slot) card.levelUp = gain.levelUp;
        facts_.cards.push_back(card);
    }
    endPage_->build(*endLayer_, team_, facts_);
    stageClear();
}

void FightScene::duelCleared() {
    const std::optional<DuelSetup::Win> win = services_.duel->cleared(*this, *battle_);
    if (!win) return;
    rewards_ = win->rewards;
    facts_ = win->facts;
    facts_.gaugeShare = battle_->result().gauge / services_.gameSet.bcBase;
    facts_.background = background_;
    endPage_->build(*endLayer_, team_, facts_);
}

void FightScene::stageClear() {
    sounds_->playMusic("music5", 0);
    stageClear_->alpha = 1;
    stageClear_->toFront();
    auto sigh =
        stage().assets().picture(downloaded(services_.duel ? services_.duel->winPicture : "stageClear/sigh.png"));
    sigh->setPosition({288, 350});
    sigh->setScale(0.1);
    const Handle<Picture> shown = stageClear_->add(sigh);
    const Handle<DisplayObject> light = Handle<DisplayObject>(stageClear_->children()[1]);
    stage().tweens().to(scope(), light, {.rotation = 720}, {.time = Millis(6000)});
    stage().tweens().to(scope(), shown, {.xScale = 1, .yScale = 1}, {.time = Millis(6000)});
}

void FightScene::afterEndPage() {
    sounds_->stopAll();
    for (auto* hidden :
         {&backgroundLayer_, &fieldLayer_, &enemyLayer_, &myLayer_, &failLayer_, &endLayer_, &cardLayer_})
        (*hidden)->alpha = 0;
    veil_->alpha = 0;
    if (storyView_) {
        storyLayer_->toFront();
        storyView_->afterWin();
        return;
    }
    leave();
}

void FightScene::leave() {
    if (left_) return;  // The battle is left once, whatever is tapped.
    left_ = true;
    battle_->leave();
    sounds_->stopAll();
    // A won stage's record and a finished duel's were written as they were settled.
    if (!rewards_ && !settledByDuel_) services_.savePlayer();
    services_.backToMenu(battle_->result().won);
}

void FightScene::tapCard(int slot) {
    if (!battle_->canTap(slot)) return;
    sounds_->play("select");
    battle_->tap(slot);
}

void FightScene::pressPause() {
    // From the moment the screen is built: over the story, and from the moment the button shows, before the fight's
    // first blow.
    if (!built_ || battle_->finished()) return;
    sounds_->play("buttonAudio");
    battle_->pause();
}

void FightScene::openHelp() {
    if (!built_ || help_->shown()) return;
    sounds_->play("buttonAudio");  // It pauses as the pause button does, with its sound.
    help_->show();
    if (services_.duel && services_.duel->help) services_.duel->help(true);
    if (battle_->inFight() && !battle_->finished()) battle_->pause();
}

void FightScene::system(SystemEvent event) {
    if (!built_) return;  // Nothing of the battle runs under the loading cover; its build goes on.
    if (event == SystemEvent::suspend) {
        pressPause();  // As the pause button does, with its sound.
        battle_->suspend();
    }
    if (event == SystemEvent::resume) battle_->wake();
}

}  // namespace fivefold
