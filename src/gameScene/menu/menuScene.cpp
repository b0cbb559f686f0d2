#include "gameScene/menu/menuScene.h"

#include <fmt/format.h>

#include "engine/stage/stage.h"
#include "engine/widget/alert.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/player/levels.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/words.h"
#include "gameScene/shared/storePage.h"

namespace fivefold {
namespace {

// Side buttons down the right edge beside the 494-unit content column, overlapping like tabs; the tutorial's
// points for the team (537, 408), capsule (539, 554) and box (543, 698) buttons fall on buttons 2 to 4.
constexpr double sideX = 535;
constexpr double sideTop = 204.5;
constexpr double sidePitch = 149;
constexpr double hiddenX = 500;
constexpr auto touchGate = 800ms;
constexpr auto firstBuild = 400ms;  // Then one step a tick, so that no frame carries the whole menu.
// The staged loader's nineteen steps and the delay after each, the last one's before the menu shows. Page n is built
// at step n + 12; the other steps' parts (the sort panel, the card details page, the collection's dialogs, the team
// choice, the mail box, the box-full notice) come with the world map at create or with the pages that hold them.
constexpr std::array<Millis, 19> loadDelays{20ms, 75ms, 20ms, 20ms, 20ms, 20ms, 20ms, 20ms, 20ms, 20ms,
                                            20ms, 20ms, 20ms, 20ms, 20ms, 50ms, 25ms, 20ms, 500ms};
constexpr int firstPageStep = 12;
constexpr Point backgroundAt{288, 577};  // The 576 x 894 background under the header, behind the side buttons.

constexpr std::array<const char*, MenuScene::pageCount> sidePictures{"stage", "team",  "strengthen",
                                                                     "box",   "store", "set"};
constexpr std::array<const char*, 4> sideRoles{"stage", "team", "cap", "box"};

constexpr Words noStamina{"體力不足：這場戰鬥要 {} 點，你有 {} 點。\n體力每 3 分鐘恢復 1 點。要到商店購買嗎？",
                          "体力不足：这场战斗要 {} 点，你有 {} 点。\n体力每 3 分钟恢复 1 点。要到商店购买吗？",
                          "Not enough stamina: this battle takes {} and you have {}.\nOne point comes back every 3 "
                          "minutes. Buy more in the Store?"};
constexpr Words boxFull{
    "{}已滿，戰利品放不下。\n到商店擴充，或到背包放逐。", "{}已满，战利品放不下。\n到商店扩充，或到背包放逐。",
    "Your {} is full: a win's reward would have no room.\nExpand it in the Store, or banish some in the Box."};
constexpr Words cardBoxName{"卡片箱", "卡片箱", "card box"};
constexpr Words possessionBoxName{"附身箱", "附身箱", "possession box"};
constexpr Words itemBoxName{"道具箱", "道具箱", "item box"};
constexpr Words emptyTeam{"這個隊伍沒有卡片。\n請先在「隊伍」頁放入卡片。",
                          "这个队伍没有卡片。\n请先在“队伍”页放入卡片。",
                          "This team has no card.\nPut a card in it on the Team page first."};
constexpr Words noEnemy{"這個關卡沒有可以挑戰的敵人。", "这个关卡没有可以挑战的敌人。",
                        "This stage has no enemy to fight."};

constexpr Words ratingTitle{"恭喜", "恭喜", "Congratulations"};
constexpr Words ratingText{"恭喜破完第一章節，歡迎給我們評論喔~如果給五星評論就會有小禮物噢！",
                           "恭喜破完第一章节，欢迎给我们评论喔~如果给五星评论就会有小礼物噢！",
                           "Congratulations , you finish the first section , please leave us a comment ~ p.s. if you "
                           "left high score comment , there will be a small gift!"};

/// Why the battle did not start, in the player's words.
std::string refusalText(LaunchCheck check, int cost, int stamina, Language language) {
    switch (check) {
        case LaunchCheck::noStamina:
            return fill(noStamina.in(language), {std::to_string(cost), std::to_string(stamina)});
        case LaunchCheck::emptyTeam: return std::string(emptyTeam.in(language));
        case LaunchCheck::noEnemy: return std::string(noEnemy.in(language));
        case LaunchCheck::cardBoxFull: return fill(boxFull.in(language), {std::string(cardBoxName.in(language))});
        case LaunchCheck::cspBoxFull: return fill(boxFull.in(language), {std::string(possessionBoxName.in(language))});
        default: return fill(boxFull.in(language), {std::string(itemBoxName.in(language))});
    }
}

}  // namespace

void MenuScene::create() {
    if (services_.teachCreated) services_.teachCreated();  // First: a restarted tutorial builds on a fresh record.
    GameContext& game = services_.game;
    Assets& assets = stage().assets();
    const Language language = game.language();
    if (services_.teach) services_.teach->clear();
    game.page = page::inMenu;
    player().playingStage.clear();
    game.sounds.setMusic(SoundSet::menu);
    game.network.hideConnecting();
    game.network.hideError();
    game.hint.refreshHint(game.cosmetic, language);
    loadingCover_.emplace(stage(), stage().front(), game.assetFiles);
    game.hint.show();  // Until every page is built.
    view().alpha = 0;
    for (int i = 0; i < pageCount; ++i) {
        pages_[i].group = view().add(std::make_shared<Group>());
        pages_[i].group->alpha = 0;
        pages_[i].group->x = hiddenX;
        // Every page but the world map lies on the menu's background, whatever part of the game builds it.
        if (i > 0) pages_[i].group->add(assets.picture("appDownload/menu/menubg.png"))->setPosition(backgroundAt);
    }
    pages_[0].group->alpha = 1;
    pages_[0].group->x = 0;
    pages_[0].whole = true;  // The other pages come with their own parts of the game.
    worldMap_.emplace(stage(), *pages_[0].group, game.catalogue, player(), language, services_.teach,
                      [this](const MapRecord& map) {
                          services_.game.sounds.buttonAudio();
                          player().lastPlayMap = map.map;
                          stagePanel_->show(map);
                      });
    stagePanel_.emplace(
        stage(), *pages_[0].group, game.catalogue, player(), language, services_.teach,
        StagePanel::Hooks{.chosen = [this](const MapRecord& map, const StageRecord& row) { chooseTeamFor(map, row); },
                          .back = [this] { services_.game.sounds.buttonAudio(); },
                          .toggled = [this] { services_.game.sounds.buttonAudio(); }});
    underHeader_ = view().add(std::make_shared<Group>());
    // The world map's shade along the foot of the screen, shown with that page only.
    auto shadow = underHeader_->add(assets.picture("appDownload/stagemenu/shadow.png"));
    shadow->anchor = {0, 1};
    shadow->setPosition({0, layout::displayY});
    stageShadow_ = shadow;
    auto frame = view().add(std::make_shared<Group>());  // The header lies above the pages.
    frame_ = frame;
    header_.emplace(assets, *frame, &game.bitmapText);
    // The level rule runs on the record's experience first, so a new record reads its first level's need.
    playerExpCalculus(player(), player().exp, services_.launch.clock.now(), services_.launch.gameSet);
    header_->refresh(player());
    buildSideButtons(*frame);
    dialogs_ = view().add(std::make_shared<Group>());  // Over the header: these ask for an answer first.
    // The team choice lies on the world map under the header, whose side buttons close it with the page.
    teamChooser_.emplace(stage(), *underHeader_, game.catalogue, player(), language, &game.bitmapText);
    teamChooser_->clicked = [this] { services_.game.sounds.buttonAudio(); };
    if (services_.teach && player().teaching) (*services_.teach)["tsure"] = teamChooser_->fightButton();
    stage().scheduler().after(scope(), touchGate, [this] { buttonsOpen_ = true; });
    stage().enterFrame.connect(scope(), [this](Millis) { settlePages(); });
    if (services_.staminaCountdown)
        services_.staminaCountdown->connect(
            scope(), [this](const StaminaCountdown& left) { staminaStatus(left.minutes, left.seconds); });
    stage().scheduler().after(scope(), firstBuild, [this] { loadStep(1); });
}

void MenuScene::loadStep(int step) {
    const int page = step - firstPageStep;
    if (services_.buildPage && page >= 2 && page <= pageCount) {
        Page& slot = pages_[page - 1];
        slot.content = services_.buildPage(page, *slot.group, *this);
        slot.whole = slot.content != nullptr;  // A page is reached only once it is whole.
    }
    loadingCover_->toFront(&services_.game.hint);
    const Millis next = loadDelays.at(static_cast<std::size_t>(step - 1));
    if (step < static_cast<int>(loadDelays.size())) {
        stage().scheduler().after(scope(), next, [this, step] { loadStep(step + 1); });
        return;
    }
    stage().scheduler().after(scope(), next, [this] {
        services_.game.hint.hide();
        loadingCover_.reset();
        view().alpha = 1;
        services_.game.sounds.musicPlay("menu");
        if (services_.teachReady) services_.teachReady();
        if (services_.built) services_.built();
    });
}

void MenuScene::buildSideButtons(Group& layer) {
    Assets& assets = stage().assets();
    for (int i = 0; i < pageCount; ++i) {
        const std::string picture = std::string("appDownload/menu/") + sidePictures[i];
        auto button = layer.add(makeButton(assets, picture + ".png", picture + ".png", std::to_string(i + 1),
                                           [this, i](const TouchEvent& event) {
                                               if (event.phase == TouchPhase::began) menuChoose(i + 1);
                                               return true;
                                           }));
        button->setPosition({sideX, sideTop + sidePitch * i});
        sideButtons_[i] = button;
        if (services_.teach && player().teaching && i < static_cast<int>(sideRoles.size()))
            (*services_.teach)[sideRoles[i]] = button;
    }
    sideButtons_[0]->toFront();
}

bool MenuScene::menuChoose(int page) {
    if (page < 1 || page > pageCount || page == page_ || !buttonsOpen_ || !pages_[page - 1].whole) return false;
    // Dropped without a sound while a server call is under way or has failed.
    if (services_.game.network.connectingShown() || services_.game.network.errorShown()) return false;
    if (const auto& shown = pages_[page_ - 1].content; shown && shown->holdsMenu()) return false;
    services_.game.sounds.buttonAudio();
    stagePanel_->hide();
    teamChooser_->close();
    notice_.reset();
    slide(page_, false);
    if (auto& left = pages_[page_ - 1].content) left->leave();
    page_ = page;
    slide(page_, true);
    if (auto& entered = pages_[page_ - 1].content) entered->enter();
    sideButtons_[page_ - 1]->toFront();
    if (auto shadow = stageShadow_.get()) shadow->visible = page_ == 1;
    pageSwitched.emit(page_);
    if (services_.pageChosen) services_.pageChosen();
    return true;
}

void MenuScene::headerOverDialogs(bool over) {
    const auto frame = frame_.lock();
    if (!frame) return;
    if (over) return frame->toFront();
    view().insertAt(pageCount + 1, frame);  // Back to just above the pages and what lies over them.
}

void MenuScene::slide(int page, bool in) {
    auto& group = pages_[page - 1].group;
    group->alpha = in ? 1 : 0;
    stage().tweens().to(scope(), group, {.x = in ? 0.0 : hiddenX}, {.time = in ? 100ms : 50ms});
}

void MenuScene::settlePages() {
    if (services_.game.page != page::inMenu) return;
    // A shown page that an interrupted slide left off its place comes back within a tenth of a second.
    for (Page& page : pages_) {
        if (page.group->alpha != 1 || page.group->x == 0 || page.settling) continue;
        page.settling = true;
        stage().tweens().to(scope(), page.group, {.x = 0.0}, {.time = 100ms});
        // Timed, not on the tween's end, which a later slide may take over.
        stage().scheduler().after(scope(), 100ms, [&page] { page.settling = false; });
    }
}

void MenuScene::chooseTeamFor(const MapRecord&, const StageRecord& row) {
    services_.game.sounds.buttonAudio();
    teamChooser_->open([this, stage = row.battlestage](int team) { return launch(stage, team); },
                       [this] { services_.game.sounds.buttonAudio(); });
}

bool MenuScene::launch(const std::string& stageId, int team) {
    GameContext& game = services_.game;
    const Language language = game.language();
    const auto settings = stageId.starts_with("m") ? game.catalogue.getStageSet(stageId, language)
                                                   : game.catalogue.getBranchStageSet(stageId, language);
    const int cost = settings ? settings->energe : 0;
    // A drag that ends on OK launches nothing; it only says when the stamina falls short.
    if (teamChooser_->dragged() && checkLaunch(player(), cost) != LaunchCheck::noStamina) return false;
    setCurrentTeam(player(), team);
    const StageLaunch& road = services_.launch;
    const LaunchCheck check = launchStage(player(), game.catalogue, stageId, cost, road.clock.now(), road.gameSet);
    if (check == LaunchCheck::ready) {
        game.sounds.buttonAudio();   // OK sounds as it launches; a refusal only says why.
        header_->refresh(player());  // The stamina just spent.
        if (services_.levelAtLaunch) *services_.levelAtLaunch = player().lv;
        game.page = page::menuToFight;
        if (road.startBattle) road.startBattle(stageId);
        return true;
    }
    refuseLaunch(check, cost);
    return false;
}

void MenuScene::askForRating() {
    services_.game.calls.saveAccount();  // Asked once: the mark is saved before any answer.
    const Language language = services_.game.language();
    showAlert(stage(), {.title = std::string(ratingTitle.in(language)),
                        .text = std::string(ratingText.in(language)),
                        .buttons = {"OK", "NO"},
                        .onButton = [this](std::size_t button) {
                            if (button != 0) return;
                            thankForRating(player());
                            header_->refresh(player());
                            services_.game.calls.saveAccount();
                            stage().scheduler().after(scope(), 500ms, [this] { openStorePage(services_.game); });
                        }});
}

void MenuScene::refuseLaunch(LaunchCheck check, int cost) {
    const Language language = services_.game.language();
    std::string text = refusalText(check, cost, player().stamina, language);
    if (check == LaunchCheck::emptyTeam || check == LaunchCheck::noEnemy) return showNotice(std::move(text));
    if (check == LaunchCheck::noStamina) {
        // OK leads where the want is met: the store sells stamina. Both buttons act as they are pressed; the
        // question has gone from the screen by then, and is let go on the next step, once its press is handled.
        notice_.emplace(stage(), *underHeader_,  // Over the team choice, under the header as it is.
                        withPlainButtons({.text = std::move(text),
                                          .language = language,
                                          .panel = "appDownload/stagemenu/stabuy.png",
                                          .backdrop = "appDownload/menu/menubg.png",
                                          .answerOnPress = true}),
                        [this](bool sure) {
                            stage().scheduler().after(scope(), 0ms, [this, sure] {
                                notice_.reset();
                                // The switch to the store sounds the press itself.
                                if (!sure || !menuChoose(5)) services_.game.sounds.buttonAudio();
                            });
                        });
        return;
    }
    // A full box: expand goes to the store, which sells box space; banish to the box page, where entries are sold.
    const char* panel = check == LaunchCheck::cardBoxFull  ? "appDownload/boxfull/card.png"
                        : check == LaunchCheck::cspBoxFull ? "appDownload/boxfull/csp.png"
                                                           : "appDownload/boxfull/stuff.png";
    notice_.emplace(stage(), *dialogs_,
                    ConfirmDialog::Options{.text = std::move(text),
                                           .language = language,
                                           .panel = panel,
                                           .sure = "appDownload/boxfull/expand.png",
                                           .surePressed = "appDownload/boxfull/expandp.png",
                                           .cancel = "appDownload/boxfull/banish.png",
                                           .cancelPressed = "appDownload/boxfull/banishp.png",
                                           .backdrop = "black.png"},  // The whole screen, at 0.7.
                    [this](bool expand) {
                        stage().scheduler().after(scope(), 0ms, [this, expand] {
                            notice_.reset();
                            menuChoose(expand ? 5 : 4);
                        });
                    });
}

void MenuScene::showNotice(std::string text) {
    notice_.emplace(stage(), *dialogs_, noticeOptions(std::move(text), services_.game.language()),
                    [this](bool) { stage().scheduler().after(scope(), 0ms, [this] { notice_.reset(); }); });
}

void MenuScene::staminaStatus(int minutes, int seconds) {
    if (services_.game.page == page::inMenu) header_->staminaStatus(player(), minutes, seconds);
}

void MenuScene::show(ScenePhase phase) {
    if (phase != ScenePhase::did) return;
    services_.game.page = page::inMenu;
    worldMap_->startFloating(stage());
    welcomeBack();
}

void MenuScene::welcomeBack() {
    const bool fromBattle = services_.levelAtLaunch && services_.levelAtLaunch->has_value();
    if (askRating(player(), services_.firstMapCleared && *services_.firstMapCleared)) askForRating();
    if (fromBattle) {
        const int before = **services_.levelAtLaunch;
        services_.levelAtLaunch->reset();
        // The header shows the soul at its next refresh.
        if (levelBonus(player(), before)) services_.game.calls.saveAccount();
    }
    if (services_.pushAlert && services_.pushAlert->has_value()) {
        showAlert(stage(), {.title = "Notice", .text = **services_.pushAlert, .buttons = {"OK"}});
        services_.pushAlert->reset();
    }
}

void MenuScene::hide(ScenePhase phase) {
    if (phase != ScenePhase::will) return;
    view().alpha = 0;
    services_.game.hint.hide();
    loadingCover_.reset();
    stage().tweens().cancelAll();
}

}  // namespace fivefold
