#include "gameScene/shared/menuKit/teamChooser.h"

#include <cmath>
#include <string>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

// Laid out in the content column beside the side buttons; "Fight" lies where the tutorial points.
constexpr Point panelAt{247, 577};
constexpr Point fightAt{241, 966};
constexpr Point backAt{60, 190};
constexpr Point titleAt{200, 262};
constexpr Point toggleAt{382, 262};
constexpr double toggleScale = 0.6;  // Of the 300 x 80 settings button.
constexpr double arrowsY = 888;
constexpr double tileX = 92;
constexpr double firstRowY = 350;
constexpr double rowPitch = 104;
constexpr double textX = 146;
constexpr double textWidth = 330;             // To the panel's right edge.
constexpr Rect swipeArea{20, 290, 460, 560};  // The rows, where a sideways swipe turns to the next team.
constexpr double swipeDistance = 60;

constexpr Words showSkills{"看主動技能", "看主动技能", "Show skills"};
constexpr Words showAbilities{"看被動能力", "看被动能力", "Show abilities"};

}  // namespace

TeamChooser::TeamChooser(Stage& stage, Group& layer, const Catalogue& catalogue, Player& player, Language language)
    : catalogue_(catalogue), player_(player), language_(language) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    group_->add(makeBlocker());
    group_->add(assets.picture("appDownload/stagemenu/team/bg.png"))->setPosition(panelAt);
    auto swipe = group_->add(make<Rectangle>(Size{swipeArea.width, swipeArea.height}, Color{0, 0, 0, 0}));
    swipe->anchor = {0, 0};
    swipe->setPosition({swipeArea.x, swipeArea.y});
    swipe->onTouch = [this](const TouchEvent& event) { return onSwipe(event); };
    buildRows(assets);
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    fight_ =
        group_->add(makeButton(assets, "appDownload/menu/fight.png", "appDownload/menu/fightp.png", "fight", listener));
    fight_->setPosition(fightAt);
    back_ = group_->add(makeButton(assets, "appDownload/cardInformation/return.png",
                                   "appDownload/cardInformation/returnpress.png", "back", listener));
    back_->setPosition(backAt);
    toggle_ = group_->add(
        makeButton(assets, "appDownload/setmenu/switch.png", "appDownload/setmenu/switchp.png", "skills", listener));
    toggle_->setPosition(toggleAt);
    toggle_->setScale(toggleScale);
    toggleCaption_ = group_->add(assets.text(
        "",
        {.size = 20, .color = Color::rgb(0xffffff), .bold = true, .width = 170, .align = Align::centre, .outline = 2}));
    toggleCaption_->setPosition(toggleAt);
    pager_.emplace(assets, *group_, player, language,
                   TeamPager::Layout{.title = titleAt, .left = {70, arrowsY}, .right = {424, arrowsY}},
                   [this](int team) {
                       setCurrentTeam(player_, team);
                       redraw(team);
                   });
    group_->visible = false;
}

void TeamChooser::buildRows(Assets& assets) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const double y = firstRowY + rowPitch * static_cast<double>(i);
        tiles_[i] = group_->add(std::make_shared<CardTile>(assets, CardTile::Level::list));
        tiles_[i]->setPosition({tileX, y});
        headings_[i] = group_->add(assets.text(
            "", {.size = 21, .color = Color::rgb(0xffd27a), .bold = true, .width = textWidth, .outline = 2}));
        headings_[i]->anchor = {0, 0};
        headings_[i]->setPosition({textX, y - 38});
        notes_[i] = group_->add(assets.text("", {.size = 15, .color = Color::rgb(0xffffff), .width = textWidth}));
        notes_[i]->anchor = {0, 0};
        notes_[i]->setPosition({textX, y - 10});
    }
}

void TeamChooser::open(Choose choose, std::function<void()> back) {
    choose_ = std::move(choose);
    backed_ = std::move(back);
    skills_ = false;  // Each opening starts on the abilities.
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
        std::string heading, note;
        if (record && skills_) {
            if (const auto skill = catalogue_.getSkillAttr(record->activeSkill, language_))
                heading = skill->name, note = skill->note;
        } else if (record) {
            if (const auto ability = catalogue_.getAbiliesAttr(record->passiveSkill, language_))
                heading = ability->name, note = ability->note;
        }
        headings_[i]->setText(heading);
        notes_[i]->setText(note);
    }
    toggleCaption_->setText((skills_ ? showAbilities : showSkills).in(language_));
}

bool TeamChooser::onSwipe(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) event.takeFocus();
    if (event.phase != TouchPhase::ended) return true;
    event.releaseFocus();
    const double dx = event.point.x - event.start.x;
    // A swipe to the left brings the next team, as a page pushed aside; the arrows' ends hold here too.
    if (std::abs(dx) >= swipeDistance && isOpen()) showTeam(shownTeam() + (dx < 0 ? 1 : -1));
    return true;
}

bool TeamChooser::onButton(const TouchEvent& event) {
    if (event.phase != TouchPhase::ended || !isOpen()) return true;
    if (event.target->id == "fight") {
        fight();
        return true;
    }
    if (event.target->id == "skills") {
        skills_ = !skills_;
        redraw(shownTeam());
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
