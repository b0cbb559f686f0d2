#include "gameScene/shared/menuKit/teamChooser.h"

#include <algorithm>
#include <string>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// Laid out in the content column beside the side buttons; "Fight" lies where the tutorial points.
constexpr Point panelAt{247, 577};
constexpr Point fightAt{241, 966};
constexpr Point backAt{60, 190};
constexpr double tilesY = 540;
constexpr double tilePitch = 92;

constexpr Words teamTitle{"隊伍 {} / {}", "队伍 {} / {}", "Team {} / {}"};
constexpr Words emptyTeam{"這個隊伍沒有卡片。\n請先在「隊伍」頁放入卡片。",
                          "这个队伍没有卡片。\n请先在“队伍”页放入卡片。",
                          "This team has no card.\nPut a card in it on the Team page first."};

bool hasCard(const Team& team) {
    return std::ranges::any_of(team, [](int posId) { return posId != emptyPosition; });
}

}  // namespace

TeamChooser::TeamChooser(Stage& stage, Group& layer, const Player& player, Language language)
    : stage_(stage), player_(player), language_(language) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    group_->add(makeBlocker());
    group_->add(assets.picture("menu/teampanel.png"))->setPosition(panelAt);
    title_ = group_->add(assets.text(
        "", {.size = 30, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
    title_->setPosition({panelAt.x, 400});
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = group_->add(std::make_shared<CardTile>(assets));
        tiles_[i]->setPosition({panelAt.x + (static_cast<double>(i) - 2) * tilePitch, tilesY});
    }
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    fight_ = group_->add(makeButton(assets, "menu/fight.png", "menu/fightp.png", "fight", listener));
    fight_->setPosition(fightAt);
    back_ = group_->add(makeButton(assets, "menu/back.png", "menu/backp.png", "back", listener));
    back_->setPosition(backAt);
    left_ = group_->add(makeButton(assets, "menu/left.png", "menu/leftp.png", "left", listener));
    left_->setPosition({60, tilesY + 130});
    right_ = group_->add(makeButton(assets, "menu/right.png", "menu/rightp.png", "right", listener));
    right_->setPosition({434, tilesY + 130});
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
    notice_.reset();
    choose_ = nullptr;
    group_->visible = false;
}

void TeamChooser::showTeam(int number) {
    const int teams = std::max(1, player_.maxteam);
    team_ = ((number - 1) % teams + teams) % teams + 1;  // The arrows wrap round.
    redraw();
}

void TeamChooser::redraw() {
    title_->setText(fill(teamTitle.in(language_), {std::to_string(team_), std::to_string(player_.maxteam)}));
    const auto found = player_.team.find(teamKey(team_));
    const Team team = found != player_.team.end() ? found->second : Team{-1, -1, -1, -1, -1};
    const auto cards = teamCards(player_, team);
    for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->show(cards[i]);
    left_->visible = right_->visible = player_.maxteam > 1;
}

bool TeamChooser::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || !isOpen()) return true;
    const std::string& id = event.target->id;
    if (id == "fight") {
        fight();
    } else if (id == "back") {
        auto backed = backed_;
        close();
        if (backed) backed();
    } else {
        showTeam(team_ + (id == "right" ? 1 : -1));
    }
    return true;
}

void TeamChooser::fight() {
    const auto found = player_.team.find(teamKey(team_));
    if (found == player_.team.end() || !hasCard(found->second)) {
        // Refused here, before anything is spent.
        notice_.emplace(stage_, *group_, noticeOptions(std::string(emptyTeam.in(language_)), language_),
                        [this](bool) { stage_.scheduler().after(scope_, 0ms, [this] { notice_.reset(); }); });
        return;
    }
    auto choose = std::move(choose_);  // One launch for one opening, however many taps arrive.
    const int team = team_;
    close();
    if (choose) choose(team);
}

}  // namespace fivefold
