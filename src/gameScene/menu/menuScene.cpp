#include "gameScene/menu/menuScene.h"

#include <fmt/format.h>

#include "engine/stage/stage.h"
#include "gameFunction/datahandle/shellRecords.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// Side buttons down the right edge beside the 494-unit content column, overlapping like tabs; the tutorial's
// points for the team (537, 408), capsule (539, 554) and box (543, 698) buttons fall on buttons 2 to 4.
constexpr double sideX = 535;
constexpr double sideTop = 204.5;
constexpr double sidePitch = 149;
constexpr double hiddenX = 500;
constexpr auto touchGate = 800ms;

constexpr std::array<const char*, MenuScene::pageCount> sidePictures{"stage", "team",  "strengthen",
                                                                     "box",   "store", "set"};
constexpr std::array<const char*, 4> sideRoles{"stage", "team", "cap", "box"};

constexpr Words noStamina{"體力不足：這一關要 {} 點，你有 {} 點。\n體力每 3 分鐘恢復 1 點，也可在商店購買。",
                          "体力不足：这一关要 {} 点，你有 {} 点。\n体力每 3 分钟恢复 1 点，也可在商店购买。",
                          "Not enough stamina: this stage takes {} and you have {}.\nOne point comes back every 3 "
                          "minutes, or buy more in the Store."};
constexpr Words boxFull{"{}已滿，戰利品放不下。\n請先到背包整理，再出發。",
                        "{}已满，战利品放不下。\n请先到背包整理，再出发。",
                        "Your {} is full: a win's reward would have no room.\nMake room in the Box first."};
constexpr Words cardBoxName{"卡片箱", "卡片箱", "card box"};
constexpr Words possessionBoxName{"附身箱", "附身箱", "possession box"};
constexpr Words itemBoxName{"道具箱", "道具箱", "item box"};

}  // namespace

void MenuScene::create() {
    GameContext& game = services_.game;
    Assets& assets = stage().assets();
    const Language language = game.language();
    if (services_.teach) services_.teach->clear();
    game.page = page::inMenu;
    game.player->playingStage.clear();
    for (int i = 0; i < pageCount; ++i) {
        pages_[i].group = view().add(std::make_shared<Group>());
        pages_[i].group->alpha = 0;
        pages_[i].group->x = hiddenX;
    }
    pages_[0].group->alpha = 1;
    pages_[0].group->x = 0;
    pages_[0].whole = true;  // The other pages come with their own parts of the game.
    worldMap_.emplace(stage(), *pages_[0].group, game.catalogue, (*game.player), language, services_.teach,
                      [this](const MapRecord& map) {
                          services_.game.sounds.buttonAudio();
                          services_.game.player->lastPlayMap = map.map;
                          stagePanel_->show(map);
                      });
    stagePanel_.emplace(
        stage(), *pages_[0].group, game.catalogue, (*game.player), language, services_.teach,
        StagePanel::Hooks{.chosen = [this](const MapRecord& map, const StageRecord& row) { chooseTeamFor(map, row); },
                          .back = [this] { services_.game.sounds.buttonAudio(); }});
    auto frame = view().add(std::make_shared<Group>());  // The header lies above the pages.
    header_.emplace(assets, *frame);
    header_->refresh(*game.player);
    buildSideButtons(*frame);
    dialogs_ = view().add(std::make_shared<Group>());  // Over the header: these ask for an answer first.
    teamChooser_.emplace(stage(), *dialogs_, (*game.player), language);
    if (services_.teach && game.player->teaching) (*services_.teach)["tsure"] = teamChooser_->fightButton();
    buildCollection();
    stage().scheduler().after(scope(), touchGate, [this] { buttonsOpen_ = true; });
}

void MenuScene::buildCollection() {
    GameContext& game = services_.game;
    if (!services_.gameSet) return;
    collection_.emplace(CollectionServices{.stage = stage(),
                                           .player = *game.player,
                                           .catalogue = game.catalogue,
                                           .gameSet = *services_.gameSet,
                                           .language = game.language(),
                                           .now = services_.now,
                                           .savePlayer = services_.savePlayer,
                                           .saveAccount = [&game] { game.calls.saveAccount(); },
                                           .showPage = [this](int page) { menuChoose(page); },
                                           .teach = game.player->teaching ? services_.teach : nullptr},
                        *pages_[CollectionPages::teamPage - 1].group, *pages_[CollectionPages::boxPage - 1].group,
                        *dialogs_);
    for (int page : {CollectionPages::teamPage, CollectionPages::boxPage}) pages_[page - 1].whole = true;
}

void MenuScene::buildSideButtons(Group& layer) {
    Assets& assets = stage().assets();
    for (int i = 0; i < pageCount; ++i) {
        const std::string picture = std::string("menu/") + sidePictures[i];
        auto button = layer.add(makeButton(assets, picture + ".png", picture + ".png", std::to_string(i + 1),
                                           [this, i](const TouchEvent& event) {
                                               if (event.phase == TouchPhase::ended) menuChoose(i + 1);
                                               return true;
                                           }));
        button->setPosition({sideX, sideTop + sidePitch * i});
        sideButtons_[i] = button;
        if (services_.teach && services_.game.player->teaching && i < static_cast<int>(sideRoles.size()))
            (*services_.teach)[sideRoles[i]] = button;
    }
    sideButtons_[0]->toFront();
}

bool MenuScene::menuChoose(int page) {
    if (page < 1 || page > pageCount || page == page_ || !buttonsOpen_ || !pages_[page - 1].whole) return false;
    services_.game.sounds.buttonAudio();
    stagePanel_->hide();
    teamChooser_->close();
    notice_.reset();
    if (collection_) collection_->leave();
    slide(page_, false);
    page_ = page;
    slide(page_, true);
    sideButtons_[page_ - 1]->toFront();
    return true;
}

void MenuScene::slide(int page, bool in) {
    auto& group = pages_[page - 1].group;
    group->alpha = in ? 1 : 0;
    stage().tweens().to(scope(), group, {.x = in ? 0.0 : hiddenX}, {.time = in ? 100ms : 50ms});
}

void MenuScene::chooseTeamFor(const MapRecord& map, const StageRecord& row) {
    services_.game.sounds.buttonAudio();
    teamChooser_->open(
        [this, map = map.map, stage = row.battlestage](int team) {
            launch({map, stage, team});
        },
        [this] { services_.game.sounds.buttonAudio(); });
}

void MenuScene::launch(const LaunchRequest& request) {
    services_.game.sounds.buttonAudio();
    const auto refusal = services_.launch ? services_.launch(request) : std::nullopt;
    if (!refusal) return;
    const Language language = services_.game.language();
    const Player& player = (*services_.game.player);
    if (*refusal == LaunchRefusal::stamina) {
        const auto settings = services_.game.catalogue.getStageSet(request.stage, language);
        const int cost = settings ? settings->energe : 0;
        showNotice(fill(noStamina.in(language), {std::to_string(cost), std::to_string(player.stamina)}));
        return;
    }
    const Words& box = *refusal == LaunchRefusal::cardBoxFull         ? cardBoxName
                       : *refusal == LaunchRefusal::possessionBoxFull ? possessionBoxName
                                                                      : itemBoxName;
    showNotice(fill(boxFull.in(language), {std::string(box.in(language))}));
}

void MenuScene::showNotice(std::string text) {
    notice_.emplace(stage(), *dialogs_, noticeOptions(std::move(text), services_.game.language()),
                    [this](bool) { stage().scheduler().after(scope(), 0ms, [this] { notice_.reset(); }); });
}

void MenuScene::show(ScenePhase phase) {
    if (phase == ScenePhase::did) services_.game.page = page::inMenu;
}

void MenuScene::hide(ScenePhase phase) {
    if (phase == ScenePhase::will) view().alpha = 0;
}

}  // namespace fivefold
