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
// With the cards' info the title, the arrows beside it and the cards move up, and the rows fill the room under
// the cards down to the buttons.
constexpr double infoTilesY = 450;
constexpr double infoTitleY = 330;
constexpr double infoTop = 508;
constexpr double infoPitch = 62;
constexpr Point toggleAt{400, 250};

}  // namespace

TeamChooser::TeamChooser(Stage& stage, Group& layer, const Catalogue& catalogue, const Player& player,
                         Language language, bool cardInfo)
    : stage_(stage), catalogue_(catalogue), player_(player), language_(language), cardInfo_(cardInfo) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    group_->add(makeBlocker());
    group_->add(assets.picture("appDownload/menu/teampanel.png"))->setPosition(panelAt);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = group_->add(std::make_shared<CardTile>(assets));
        tiles_[i]->setPosition({panelAt.x + (static_cast<double>(i) - 2) * tilePitch, cardInfo_ ? infoTilesY : tilesY});
    }
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    fight_ =
        group_->add(makeButton(assets, "appDownload/menu/fight.png", "appDownload/menu/fightp.png", "fight", listener));
    fight_->setPosition(fightAt);
    back_ =
        group_->add(makeButton(assets, "appDownload/menu/back.png", "appDownload/menu/backp.png", "back", listener));
    back_->setPosition(backAt);
    if (cardInfo_) buildInfo(assets);
    const double titleY = cardInfo_ ? infoTitleY : 400;
    const double arrowsY = cardInfo_ ? infoTitleY : tilesY + 130;
    pager_.emplace(assets, *group_, player, language,
                   TeamPager::Layout{.title = {panelAt.x, titleY}, .left = {60, arrowsY}, .right = {434, arrowsY}},
                   [this](int team) { redraw(team); });
    group_->visible = false;
}

void TeamChooser::buildInfo(Assets& assets) {
    const TextStyle nameStyle{.size = 18, .color = Color::rgb(0xffe08a), .bold = true, .width = 380, .outline = 2};
    const TextStyle noteStyle{.size = 14, .color = Color::rgb(0xffffff), .bold = true, .width = 380, .outline = 1};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const double y = infoTop + infoPitch * static_cast<double>(i);
        InfoRow& row = rows_[i];
        row.skillMark = group_->add(assets.picture("appDownload/stagemenu/team/skill.png"));
        row.passiveMark = group_->add(assets.picture("appDownload/stagemenu/team/ablilte.png"));
        for (auto* mark : {&row.skillMark, &row.passiveMark}) {
            (*mark)->setScale(0.5);
            (*mark)->setPosition({50, y + 12});
        }
        row.name = group_->add(assets.text("", nameStyle));
        row.name->anchor = {0, 0};
        row.name->setPosition({90, y});
        row.note = group_->add(assets.text("", noteStyle));
        row.note->anchor = {0, 0};
        row.note->setPosition({90, y + 22});
    }
    const auto toggle = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && isOpen()) showSkills(event.target->id == "skill");
        return true;
    };
    skillButton_ = group_->add(makeButton(assets, "appDownload/stagemenu/team/skill.png",
                                          "appDownload/stagemenu/team/skillp.png", "skill", toggle));
    passiveButton_ = group_->add(makeButton(assets, "appDownload/stagemenu/team/ablilte.png",
                                            "appDownload/stagemenu/team/abliltep.png", "passive", toggle));
    skillButton_->setPosition(toggleAt);
    passiveButton_->setPosition(toggleAt);
}

void TeamChooser::showSkills(bool skills) {
    showsSkills_ = skills;
    skillButton_->visible = !skills;
    passiveButton_->visible = skills;
    drawInfo();
}

// A card without the record shows its mark and empty texts.
void TeamChooser::drawInfo() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const OwnedCard* card = shownCards_[i];
        InfoRow& row = rows_[i];
        row.skillMark->visible = card && showsSkills_;
        row.passiveMark->visible = card && !showsSkills_;
        std::string name, note;
        if (card && showsSkills_) {
            if (const auto skill = catalogue_.getSkillAttr(card->activeSkill, language_)) {
                name = skill->name;
                note = skill->note;
            }
        } else if (card) {
            if (const auto passive = catalogue_.getAbiliesAttr(card->passiveSkill, language_)) {
                name = passive->name;
                note = passive->note;
            }
        }
        row.name->setText(name);
        row.note->setText(note);
    }
}

void TeamChooser::open(Choose choose, std::function<void()> back) {
    choose_ = std::move(choose);
    backed_ = std::move(back);
    group_->visible = true;
    group_->toFront();
    showTeam(player_.currentteam);
    if (cardInfo_) showSkills(false);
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
    shownCards_ = cards;
    if (cardInfo_) drawInfo();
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
