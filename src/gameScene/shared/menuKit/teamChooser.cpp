#include "gameScene/shared/menuKit/teamChooser.h"

#include <string>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/player/ownedLists.h"

namespace fivefold {
namespace {

// Laid out in the content column beside the side buttons; "Fight" lies where the tutorial points.
constexpr Point panelAt{247, 577};
constexpr Point fightAt{241, 966};
constexpr Point backAt{60, 190};
constexpr double tilesY = 540;
constexpr double tilePitch = 92;

}  // namespace

TeamChooser::TeamChooser(Stage& stage, Group& layer, const Catalogue& catalogue, const Player& player,
                         Language language)
    : stage_(stage), catalogue_(catalogue), player_(player), language_(language) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    group_->add(makeBlocker());
    group_->add(assets.picture("appDownload/menu/teampanel.png"))->setPosition(panelAt);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = group_->add(std::make_shared<CardTile>(assets));
        tiles_[i]->setPosition({panelAt.x + (static_cast<double>(i) - 2) * tilePitch, tilesY});
    }
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    fight_ =
        group_->add(makeButton(assets, "appDownload/menu/fight.png", "appDownload/menu/fightp.png", "fight", listener));
    fight_->setPosition(fightAt);
    back_ =
        group_->add(makeButton(assets, "appDownload/menu/back.png", "appDownload/menu/backp.png", "back", listener));
    back_->setPosition(backAt);
    pager_.emplace(
        assets, *group_, player, language,
        TeamPager::Layout{.title = {panelAt.x, 400}, .left = {60, tilesY + 130}, .right = {434, tilesY + 130}},
        [this](int team) { redraw(team); });
    group_->visible = false;
}

void TeamChooser::open(Choose choose, std::function<void()> back) {
    choose_ = std::move(choose);
    backed_ = std::move(back);
    group_->visible = true;
    group_->toFront();
    showTeam(player_.currentteam);
}

void TeamChooser::close() {
    choose_ = nullptr;
    group_->visible = false;
}

void TeamChooser::redraw(int number) {
    const auto found = player_.team.find(teamKey(number));
    const Team team = found != player_.team.end() ? found->second : Team{-1, -1, -1, -1, -1};
    const auto cards = teamCards(player_, team);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const auto record = cards[i] ? catalogue_.getCharAttr(cards[i]->id, language_) : Found<CardRecord>{};
        tiles_[i]->show(cards[i], record ? record->name : std::string());
    }
}

bool TeamChooser::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || !isOpen()) return true;
    if (event.target->id == "fight") {
        fight();
        return true;
    }
    auto backed = backed_;
    close();
    if (backed) backed();
    return true;
}

void TeamChooser::fight() {
    const int team = shownTeam();
    auto choose = std::move(choose_);
    auto backed = backed_;
    close();  // A second tap must find nothing to launch.
    if (!choose || choose(team)) return;
    // Refused: the choice stays where it was, under the notice that says why.
    choose_ = std::move(choose);
    backed_ = std::move(backed);
    group_->visible = true;
    showTeam(team);
}

}  // namespace fivefold
