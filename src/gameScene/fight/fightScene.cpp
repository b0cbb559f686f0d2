/*
 * Builds a battle's screen in timed steps and hands it over to the story or the fight. create()
 * makes the sounds, the team and the battle core, then empty layers; buildStep() runs one builder
 * per timer to fill them, and intoBattle() drops the loading cover. A stage and another mode part
 * ways mainly in makeBattle(), which fills the same fields for both. The builders depend on their
 * order: buildEnemyBar() makes the hud_ that the next two steps go on to fill.
 */
#include "gameScene/fight/fightScene.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/widget/pushButton.h"
#include "gameAnimSet/fighter/fighterScale.h"
#include "gameFunction/fight/enemyTriggers.h"
#include "gameFunction/fight/stageSetup.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/placedPicture.h"

namespace fivefold {

namespace {

constexpr Millis firstStep{50};
constexpr double giantSize = fighterScale("c116");  // The largest battle scale a fighter is drawn at.
// For eight steps the waits add up to 50 + 7 × 80 = 610 ms, for seven to 530 ms; the builders' own
// work comes on top.
constexpr Millis nextStep{80};

std::optional<StageSettings> settingsOf(const Catalogue& catalogue, std::string_view stageId, Language language) {
    auto found = stageId.starts_with("s") ? catalogue.getBranchStageSet(stageId, language)
                                          : catalogue.getStageSet(stageId, language);
    return std::move(found).take();
}

// The table depends on whether the fighter is a card, not on its side, so a duel opponent's cards
// find their names too. Without a skill or a record the name is empty, and callers still get one
// entry per slot.
std::string skillNameOf(const Catalogue& catalogue, const Fighter& fighter, Language language) {
    if (!fighter.skill) return {};
    if (fighter.card) {
        const auto record = catalogue.getSkillAttr(fighter.skill->id, language);
        return record ? record->name : std::string();
    }
    const auto record = catalogue.getEnemySkill(fighter.skill->id, language);
    return record ? record->name : std::string();
}

Handle<Group> layer(Group& view) {
    return view.add(std::make_shared<Group>());
}

}  // namespace

// Members are initialised in the order the class declares them. services_ must stay first, for the
// parameter has been moved from and the others read the member; stageId_ and language_ must stay
// ahead of settings_ and story_.
FightScene::FightScene(FightSceneServices services)
    : services_(std::move(services)),
      stageId_(services_.player.playingStage),
      language_(languageOf(services_.player)),
      settings_(settingsOf(services_.catalogue, stageId_, language_)),
      shelf_(services_.files),
      story_(StoryFlow::storyOf(stageId_, services_.catalogue, language_)) {}

// A non-empty makeMode_ marks a mode battle for create() and makeBattle(), so `mode` must hold a
// function. stageId_ and settings_ stay empty, as the mode brings its own foes, background and
// prizes.
FightScene::FightScene(FightSceneServices services, FightModeMaker mode)
    : services_(std::move(services)),
      makeMode_(std::move(mode)),
      language_(languageOf(services_.player)),
      shelf_(services_.files),
      story_(std::vector<StoryLine>{}) {}

FightScene::~FightScene() = default;

Handle<Picture> FightScene::put(Group& group, std::string_view file, Point at, Point anchor) {
    return placePicture(stage().assets(), group, file, at, anchor);
}

void FightScene::create() {
    sounds_ = std::make_unique<FightSounds>(services_.sounds, stage().audio());
    sounds_->loadBattleSet();
    view().alpha = 0;
    team_ = setMyFightingTeam(services_.player, services_.player.currentteam, services_.catalogue, services_.gameSet);
    makeBattle();
    hasStory_ = story_.lineShown() != nullptr;
    steps_ = {&FightScene::buildField,    &FightScene::buildEnemyBar, &FightScene::buildMyBar,
              &FightScene::buildCardZone, &FightScene::buildEffects,  &FightScene::buildStory,
              &FightScene::buildEndPage,  &FightScene::buildFailPage};
    // Index 5 is buildStory in the list above, so a step put in before it shifts this number. A
    // stage without a story keeps the step, which then returns at once.
    if (makeMode_) steps_.erase(steps_.begin() + 5);  // Without a story there is nothing to build for it.

    // The layers from the bottom up; the builders fill them step by step.
    Group& root = view();
    if (hasStory_) storyBlack_ = put(root, "black.png", {0, 0});
    storyLayer_ = layer(root);
    backgroundLayer_ = layer(root);
    // The veil sits between the background and the field, so raising its alpha darkens the
    // background but not the figures. buildEffects() hands it to the battle view.
    veil_ = put(root, "black.png", {0, 0});
    veil_->alpha = 0;
    fieldLayer_ = layer(root);
    enemyLayer_ = layer(root);
    myLayer_ = layer(root);
    failLayer_ = layer(root);
    endLayer_ = layer(root);
    cardLayer_ = layer(root);
    pauseLayer_ = layer(root);  // The pause menu lies over every battle layer.
    helpLayer_ = layer(root);
    for (auto* hidden : {&backgroundLayer_, &enemyLayer_, &myLayer_, &cardLayer_}) (*hidden)->alpha = 0;

    // The loading cover stays until the last step; the build goes on whatever the application does meanwhile.
    loadingCover_.emplace(stage(), stage().front(), services_.files);
    stage().scheduler().after(scope(), firstStep, [this] { buildStep(0); });
    // Frames and system events may come in from here on, while hud_, view_ and the pages are still
    // null; built_ turns true only in intoBattle().
    stage().enterFrame.connect(scope(), [this](Millis elapsed) { frame(elapsed); });
    stage().systemEvents.connect(scope(), [this](SystemEvent event) { system(event); });
}

void FightScene::show(ScenePhase phase) {
    stage().touches().setMultitouch(true);
    // The loading overlay and the menu have just taken the hint away as they left; the same hint stays over the cover
    // until the screen is built.
    if (phase == ScenePhase::will && loadingCover_ && services_.hint) {
        services_.hint->show();
        loadingCover_->toFront(services_.hint);
    }
}

// A cover that still exists means the build was cut short, so the hint held over it goes too;
// after intoBattle() the cover is gone already. cancelAll() is given no scope, so it is not
// limited to this scene's tweens.
void FightScene::hide(ScenePhase phase) {
    if (phase != ScenePhase::will) return;
    if (loadingCover_ && services_.hint) services_.hint->hide();
    loadingCover_.reset();
    sounds_->stopAll();
    stage().tweens().cancelAll();
    view().alpha = 0;
}

void FightScene::makeBattle() {
    if (!makeMode_) {
        std::vector<Fighter> enemies = enemyTeamStageSet(stageId_, services_.catalogue, language_);
        battle_ = std::make_unique<Battle>(stageRules(stageNumber(stageId_)), team_, std::move(enemies),
                                           services_.random, std::make_unique<EnemyTriggers>());
        if (settings_) {
            background_ = settings_->background;
            bonuses_ = {settings_->bonus1, settings_->bonus2, settings_->bonus3};
        }
        // The stage's prizes are fixed by its settings, so the list of bonuses goes unused. The
        // clock is read when the win is settled, not when the battle is made.
        settle_ = [this](Player& player, const std::vector<Fighter>& fought, const BattleResult& result,
                         std::array<std::string, 3>&) {
            auto rewards = settleStage(player, fought, result, stageId_, services_.catalogue, services_.gameSet,
                                       services_.random, services_.clock.now());
            if (rewards && rewards->firstMapCleared && services_.firstMapCleared) *services_.firstMapCleared = true;
            return rewards;
        };
        return;
    }
    // The mode is taken apart: the foes and their controller move into the battle core, the rest
    // into this scene. team_ is passed without a move in both branches, because the bars, the
    // labels and the end page are built from it afterwards.
    FightMode mode = makeMode_(services_);
    battle_ = std::make_unique<Battle>(mode.rules, team_, std::move(mode.enemies), services_.random,
                                       std::move(mode.opponent));
    background_ = std::move(mode.background);
    bonuses_ = std::move(mode.bonuses);
    enemyScale_ = mode.enemyScale;
    pauseAfterCard_ = mode.pauseAfterCard;
    raidPace_ = mode.raidPace;
    settle_ = std::move(mode.settle);
}

// Runs one builder and books the next, so frames can pass between them. With eight steps, step 7
// finds 8 < 8 false and goes into battle without another wait. If the page has moved on, the cover
// stays until hide() takes it down.
void FightScene::buildStep(std::size_t step) {
    if (!services_.inFight()) return;  // The page has moved on: the chain ends where it is.
    (this->*steps_[step])();
    if (step + 1 < steps_.size()) {
        stage().scheduler().after(scope(), nextStep, [this, step] { buildStep(step + 1); });
        return;
    }
    intoBattle();
}

void FightScene::buildField() {
    put(*backgroundLayer_, "background/" + background_ + ".png", {0, 0});
    pauseButton_ = backgroundLayer_->add(makeButton(stage().assets(), "button/pause.png", "button/pausetouch.png",
                                                    "pause", [this](const TouchEvent& event) {
                                                        // From the moment it shows, before the fight's first blow.
                                                        if (event.phase == TouchPhase::began) pressPause();
                                                        return true;
                                                    }));
    // Below the upper opening half once it has parted; a duel's at the left edge under the help button, clear of the
    // opponent's team panel.
    pauseButton_->setPosition(services_.duel ? Point{50, 300} : Point{530, 220});
    pauseButton_->alpha = 0;
    put(*backgroundLayer_, "fightScene/pro.png", {8, 140});
    auto tip = put(*backgroundLayer_, "fightScene/tip.png", {50, 220}, {0.5, 0.5});
    tip->onTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) openHelp();
        return true;
    };
    // One pulse fills its period exactly: brighter from 0 to 500 ms, held until 650, back down by
    // 1150, when the next one is due.
    stage().scheduler().every(scope(), Millis(1150), [this, tip] {
        stage().tweens().to(scope(), tip, {.brightness = 0.4}, {.time = Millis(500)});
        stage().tweens().to(scope(), tip, {.brightness = 0}, {.time = Millis(500), .delay = Millis(650)});
    });
    put(*enemyLayer_, "beginImage/beginup.png", {0, 0});
    put(*myLayer_, "beginImage/begindown.png", {0, 512});  // Each opening picture is one half of the screen.
    help_ = std::make_unique<HelpPage>(stage(), [this] {
        // A duel may leave this function empty, and calling an empty std::function throws, so it
        // is tested as well as the duel itself.
        if (services_.duel && services_.duel->help) services_.duel->help(false);
        sounds_->play("buttonAudio");  // Back to the battle as the continue button goes, with its sound.
        battle_->resume();
    });
    help_->build(*helpLayer_, language_);
}

void FightScene::buildEnemyBar() {
    hud_ = std::make_unique<BattleHud>(stage(), shelf_, services_.bitmapText, *enemyLayer_, *myLayer_, *cardLayer_);
    // A duel's opponent has cards, whose badges name their growth class as the player's do.
    std::vector<int> raceTypes;
    // One entry per slot keeps the list in step with the fighters: 0 stands for an empty slot or a
    // card without a record. Outside a duel the list stays empty.
    if (services_.duel) {
        for (const Fighter& card : battle_->side(Side::theirs).fighters) {
            int race = 0;
            if (card.filled())
                if (const auto record = services_.catalogue.getCharAttr(card.id, language_)) race = record->racetype;
            raceTypes.push_back(race);
        }
    }
    hud_->buildEnemyBar(battle_->side(Side::theirs).fighters, raceTypes);
    if (services_.duel && services_.duel->buildPanel) services_.duel->buildPanel(*this, *battle_);
}

void FightScene::buildMyBar() {
    hud_->buildMyBar(team_);
    // Takes the status groups of both sides, so both bars have to be built by now.
    statusRows_ = std::make_unique<StatusRows>(stage(), *hud_->myStatus(), *hud_->enemyStatus());
}

void FightScene::buildCardZone() {
    std::vector<SlotLabel> labels;
    for (const Fighter& card : team_) {
        SlotLabel label{skillNameOf(services_.catalogue, card, language_), card.skill ? card.skill->comboLevel : 1,
                        card.property, 0};
        if (card.filled())
            if (const auto record = services_.catalogue.getCharAttr(card.id, language_))
                label.raceType = record->racetype;
        labels.push_back(std::move(label));
    }
    hud_->buildCardZone(team_, labels, [this](int slot) { tapCard(slot); });
}

void FightScene::buildEffects() {
    view_ = std::make_unique<BattleView>(stage(), scope(), shelf_, services_.animSets, *sounds_, services_.bitmapText,
                                         services_.cosmetic);
    std::array<std::vector<std::string>, 2> names;
    for (const Fighter& card : team_) names[0].push_back(skillNameOf(services_.catalogue, card, language_));
    for (const Fighter& enemy : battle_->side(Side::theirs).fighters)
        names[1].push_back(skillNameOf(services_.catalogue, enemy, language_));
    if (services_.duel) view_->setNumberTiming(duelNumberTiming);
    view_->build(*fieldLayer_, *battle_, names, veil_, language_ == Language::english);
    buildCombo();
    for (std::size_t slot = 0; slot < names[1].size(); ++slot) {
        if (const Handle<Sprite> enemy = view_->figure(Side::theirs, static_cast<int>(slot))) {
            // A mode's growth takes no foe past the size the giants already stand at, which fills the field.
            const std::string& id = battle_->side(Side::theirs).fighters[slot].id;
            // The cap is on the final size, so the factor is the smaller of the mode's growth and
            // what is left up to giantSize. Were giantSize 2, a foe of size 1.6 with enemyScale_
            // 1.5 would grow by min(1.5, 1.25) = 1.25, to exactly 2. The lower bound of 1 keeps a
            // foe that is already larger from shrinking.
            const double grow = std::max(1.0, std::min(enemyScale_, giantSize / fighterScale(id)));
            enemy->xScale *= grow;
            enemy->yScale *= grow;
        }
    }
    stageClear_ = fieldLayer_->add(std::make_shared<Group>());
    stageClear_->alpha = 0;
    auto clear = put(*stageClear_, "stageClear/bg.png", {0, 0});
    clear->alpha = 0.7;
    auto light = put(*stageClear_, "stageClear/light.png", {290, 370}, {0.5, 0.5});
    light->setScale(1.2);
    view_->prepareEffects(*battle_);
    pauseMenu_ = std::make_unique<PauseMenu>(
        stage(), *sounds_, PauseMenu::Actions{.resume = [this] { battle_->resume(); }, .leave = [this] { leave(); }});
    pauseMenu_->build(*pauseLayer_, services_.player.teaching, services_.duel ? duelPausePlateY : pausePlateY);
}

// The combo counter keeps its place at the left, over the player's figure and clear of the veil, below the effects,
// the cut-in and the warning that come after it.
void FightScene::buildCombo() {
    comboView_ = put(*fieldLayer_, "fightScene/combo.png", {0, 1024 * 0.55}, {0, 0.5});
    auto combo = fontText(stage().assets(), services_.bitmapText, "skillfont", "");
    combo->anchor = {0, 0.5};
    combo->setScale(1.8);
    combo->setPosition({130, 1024 * 0.55});
    comboText_ = fieldLayer_->add(combo);
    comboView_->alpha = comboText_->alpha = 0;
}

void FightScene::buildStory() {
    if (!hasStory_) return;
    // storyView_ exists only when there is a story, and intoBattle() goes by that. The story's
    // delayed steps run through the battle core, and one that is asked for after the page has left
    // the fight is dropped, not kept.
    storyView_ = std::make_unique<StoryView>(stage(), scope(), shelf_, *sounds_, services_.catalogue, story_,
                                             StoryView::Actions{.startBattle = [this] { startBattle(); },
                                                                .leave = [this] { leave(); },
                                                                .fightFinished = [this] { return battle_->finished(); },
                                                                .after =
                                                                    [this](Millis delay, Action step) {
                                                                        if (services_.inFight())
                                                                            battle_->storyStep(delay, std::move(step));
                                                                    }});
    storyView_->build(*storyLayer_, services_.player.teaching);
}

void FightScene::buildEndPage() {
    endPage_ = std::make_unique<EndPage>(stage(), shelf_, services_.animSets, services_.catalogue, services_.bitmapText,
                                         *sounds_, [this] { afterEndPage(); });
    endPage_->prepare(team_);
}

void FightScene::buildFailPage() {
    failPage_ = std::make_unique<FailPage>(stage(), scope(), *sounds_, [this] { leave(); });
    failPage_->build(*failLayer_);
}

// The first redraw() comes after the last builder, when the views exist. The story layer was added
// beneath the battle's layers, so it has to be raised before the story begins; the story then
// calls startBattle() itself through its actions. Without a story the fight starts right here.
void FightScene::intoBattle() {
    if (services_.hint) services_.hint->hide();
    loadingCover_.reset();
    built_ = true;
    view().alpha = 1;
    redraw();
    if (storyView_) {
        storyLayer_->toFront();
        storyView_->begin();
        return;
    }
    startBattle();
}

}  // namespace fivefold
