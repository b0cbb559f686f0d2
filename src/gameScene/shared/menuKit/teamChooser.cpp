#include "gameScene/shared/menuKit/teamChooser.h"

#include <cmath>
#include <string>

#include "engine/stage/stage.h"
#include "engine/widget/blocker.h"
#include "gameFunction/menu/teamEditing.h"
#include "gameFunction/player/ownedLists.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/shared/layout.h"
#include "gameScene/shared/menuKit/cardTile.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// Laid out in the content column beside the side buttons; OK lies where the tutorial points.
constexpr Point panelAt{247, 577};
constexpr Point sureAt{247, 950};
constexpr Point backCorner{0, 145};  // The back button by its top left corner.
constexpr Point titleAt{60, 236};    // The counter's left end.
constexpr Point faceAt{398, 230};
constexpr Point leaderAt{53, 290};  // At the corner of the first row's card.
// The arrows at the panel's sides, halfway down.
constexpr double panelHeight = 894;
constexpr double arrowsY = panelHeight / 2 + 170;
constexpr double leftArrowX = 22, rightArrowX = 452;
// The paged view of the teams, a page as wide as the view for each team.
constexpr Point viewAt{layout::displayX * 0.038, layout::displayY * 0.265};
constexpr Size viewSize{430, 630};
// A row within its page: the card at the left, the name and what it does to its right.
constexpr double rowPitch = 123;
// The card's list picture under its frame, from their top left corner, the level centred on them. The list
// pictures are the frames' size, so they lie in the frame itself.
constexpr Point frameAt{22, 10};
constexpr Point levelAt{58, 78};
constexpr double textX = 130;
constexpr double nameWidth = 150;  // Up to the badges at the row's right.
constexpr double noteWidth = 295;  // To the page's right edge.
constexpr double badgesY = 20;
constexpr double switchX = 364;
constexpr double comboX = 292;
constexpr double costX = 334;
constexpr double costRight = 424;

}  // namespace

TeamChooser::TeamChooser(Stage& stage, Group& layer, const Catalogue& catalogue, Player& player, Language language,
                         const BitmapText* fonts)
    : assets_(stage.assets()), fonts_(fonts), catalogue_(catalogue), player_(player), language_(language) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    group_->add(makeBlocker());
    group_->add(assets.picture("appDownload/boxmenu/black.png"))->anchor = {0, 0};
    group_->add(assets.picture("appDownload/stagemenu/team/bg.png"))->setPosition(panelAt);
    view_ = group_->add(make<PagedScrollView>(stage, viewSize, 1, [this](int team) {
        if (pager_) pager_->show(team);
    }));
    view_->setPosition(viewAt);
    const auto listener = [this](const TouchEvent& event) { return onButton(event); };
    const auto button = [&](std::string_view file, std::string_view pressed, const char* id, Point at) {
        auto made = group_->add(makeButton(assets, file, pressed, id, listener));
        made->setPosition(at);
        return Handle<PushButton>(made);
    };
    skillFace_ = button("appDownload/stagemenu/team/skill.png", "appDownload/stagemenu/team/skill.png", "0", faceAt);
    abilityFace_ =
        button("appDownload/stagemenu/team/ablilte.png", "appDownload/stagemenu/team/ablilte.png", "1", faceAt);
    pager_.emplace(assets, *group_, fonts, player,
                   TeamPager::Layout{.title = titleAt, .left = {leftArrowX, arrowsY}, .right = {rightArrowX, arrowsY}},
                   [this](int team) {
                       setCurrentTeam(player_, team);
                       if (view_->page() != team || view_->moving()) view_->setPage(team);
                   });
    pager_->pressed = [this] {
        if (clicked) clicked();
    };
    group_->add(assets.picture("appDownload/teammenu/leader.png"))->setPosition(leaderAt);
    fight_ = button("button/sure.png", "button/surep.png", "fight", sureAt);
    back_ = button("appDownload/cardInformation/return.png", "appDownload/cardInformation/returnpress.png", "back", {});
    const Rect backBounds = back_->contentBounds();
    back_->setPosition({backCorner.x - backBounds.x, backCorner.y - backBounds.y});
    group_->visible = false;
}

void TeamChooser::buildPages(Assets& assets) {
    view_->content().clear();
    pages_.clear();
    const int teams = std::max(1, player_.maxteam);
    view_->setPages(teams);
    for (int number = 1; number <= teams; ++number) {
        auto group = view_->insert(make<Group>());
        group->setPosition(view_->pageOrigin(number));
        auto backing = group->add(assets.picture("appDownload/stagemenu/team/team.png"));
        backing->anchor = {0, 0};
        Page page;
        page.abilities = group->add(make<Group>());
        page.skills = group->add(make<Group>());
        const auto found = player_.team.find(teamKey(number));
        const Team team = found != player_.team.end() ? found->second : Team{-1, -1, -1, -1, -1};
        const auto cards = teamCards(player_, team);
        for (std::size_t slot = 0; slot < cards.size(); ++slot) buildRow(page, *group, slot, cards[slot]);
        pages_.push_back(std::move(page));
    }
}

void TeamChooser::buildRow(Page& page, Group& group, std::size_t slot, const OwnedCard* card) {
    const double top = rowPitch * static_cast<double>(slot);
    const auto text = [&](Group& into, double size, Color color, bool bold, double y, double width) {
        auto made = into.add(assets_.text(
            "", {.size = size, .color = color, .bold = bold, .width = width, .outline = bold ? 2.0 : 0.0}));
        made->anchor = {0, 0};
        made->setPosition({textX, top + y});
        return Handle<Text>(made);
    };
    const auto badge = [&](Group& into, const std::string& file, double x) {
        into.add(assets_.picture("appDownload/" + file))->setPosition({x, top + badgesY});
    };
    // The name bold, 22 and red; the note plain and smaller, so that the longest notes keep within their row.
    constexpr double nameSize = 22;
    constexpr double noteSize = 15;
    constexpr Color nameRed = Color::rgb(0xff4d4d);
    page.abilityNames.at(slot) = text(*page.abilities, nameSize, nameRed, true, 4, 0);
    page.skillNames.at(slot) = text(*page.skills, nameSize, nameRed, true, 4, 0);
    if (!card) return;  // An empty slot leaves its row blank.
    const auto record = catalogue_.getCharAttr(card->id, language_);
    // Placed by their middles, where the mask lies too.
    const auto corner = [&](Handle<Picture> picture, Point at) {
        picture->setPosition({at.x + picture->width / 2, top + at.y + picture->height / 2});
        return picture;
    };
    corner(group.add(assets_.picture("appDownload/teammenu/listzone/" + card->id + ".png")), frameAt)->mask =
        assets_.mask("appDownload/teammenu/teamlistmask.png");
    corner(group.add(assets_.picture("appDownload/teammenu/frame/l" + std::to_string(card->racetype) +
                                     std::to_string(card->property) + ".png")),
           frameAt);
    auto level = group.add(collectionNumber(assets_, fonts_, "listzonefont", {0.5, 0.5}, 1.2));
    level->setText(listLevelText(card->lv));
    level->setPosition({levelAt.x, top + levelAt.y});
    if (!record) return;
    if (const auto ability = catalogue_.getAbiliesAttr(record->passiveSkill, language_)) {
        fitText(*page.abilityNames.at(slot), ability->name, nameWidth);
        text(*page.abilities, noteSize, Color::rgb(0xffffff), false, 34, noteWidth)->setText(ability->note);
        badge(*page.abilities, "cardInformation/switch" + std::to_string(ability->switchOn) + ".png", switchX);
    }
    badge(*page.skills, "cardInformation/skillcost.png", costX);
    if (const auto skill = catalogue_.getSkillAttr(record->activeSkill, language_)) {
        fitText(*page.skillNames.at(slot), skill->name, nameWidth);
        text(*page.skills, noteSize, Color::rgb(0xffffff), false, 34, noteWidth)->setText(skill->note);
        badge(*page.skills, "cardzone/combo" + std::to_string(skill->combolv) + ".png", comboX);
        auto cost = page.skills->add(collectionNumber(assets_, fonts_, "expfont", {1, 0.5}, 1.4));
        cost->setText(std::to_string(skill->strategypoint));
        cost->setPosition({costRight, top + badgesY});
    }
}

void TeamChooser::open(Choose choose, std::function<void()> back) {
    choose_ = std::move(choose);
    backed_ = std::move(back);
    skills_ = false;  // Each opening starts on the abilities.
    buildPages(assets_);
    showFace();
    group_->visible = true;
    group_->toFront();
    showTeam(player_.currentteam);
    view_->initPage(shownTeam());
}

void TeamChooser::close() {
    choose_ = nullptr;
    group_->visible = false;
}

void TeamChooser::showFace() {
    for (const Page& page : pages_) {
        page.abilities->visible = !skills_;
        page.skills->visible = skills_;
    }
    skillFace_->visible = !skills_;
    abilityFace_->visible = skills_;
}

const Text* TeamChooser::rowHeading(std::size_t row) const {
    const auto index = static_cast<std::size_t>(shownTeam() - 1);
    if (index >= pages_.size()) return nullptr;
    const Page& page = pages_[index];
    return (skills_ ? page.skillNames : page.abilityNames).at(row).get();
}

bool TeamChooser::onButton(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && event.target->id != "fight") return true;
    if (event.phase != TouchPhase::ended || !isOpen()) return true;
    if (event.target->id == "fight") {
        dragged_ = std::abs(event.point.y - event.start.y) >= 10;
        fight();
        return true;
    }
    if (event.target->id == "0" || event.target->id == "1") {
        if (clicked) clicked();
        skills_ = event.target->id == "0";
        showFace();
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
