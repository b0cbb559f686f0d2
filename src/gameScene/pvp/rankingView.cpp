/*
 * Shows the PvP ranking page by page and works out which ranks a page holds. showRanking takes
 * over the rows, finds the player's own rank, resets the pager and calls fill; an arrow turns the
 * pager and calls fill again. fill rebuilds the rows, the rank line and the arrows from ranking_
 * and the pager, so both must be set before it runs. Page and rank count from 1, while the rows
 * are stored from 0.
 */
#include "gameScene/pvp/rankingView.h"

#include <algorithm>

#include "engine/display/assets.h"
#include "engine/display/picture.h"
#include "engine/stage/stage.h"
#include "gameFunction/pvp/opponentTeam.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/pvp/backdrop.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// The table window inside the panel; first place pinned over its top.
constexpr Point tableAt{12, 260};  // Within the world map's column.
constexpr Size tableSize{470, 640};
constexpr double arrowsY = 958;  // The page arrows at the panel's sides, under the table, level with the close button.
constexpr double rowHeight = 150;
// fill uses this height both for the row and for the step to the next one, so the coloured rows
// touch without a gap.
constexpr double placedRowHeight = 140;  // The first three places on page 1.

// The fill of the first three places on page 1.
Color placeColor(int rank) {
    // Meant for ranks 1 to 3; anything else would get the third colour, and makeRow asks for a
    // colour for placed rows alone.
    if (rank == 1) return Color::rgb(0xc9b542);
    if (rank == 2) return Color::rgb(0xa8f8ff);
    return Color::rgb(0xde7c1b);
}

Handle<Text> put(Group& row, Assets& assets, std::string_view text, TextStyle style, Point at, Point anchor) {
    auto made = row.add(assets.text(text, style));
    made->anchor = anchor;
    made->setPosition(at);
    return made;
}

}  // namespace

// Ranks outside 1 to 3, 0 included, get the white look.
RankLook rankLook(int rank) {
    if (rank == 1) return RankLook::gold;
    if (rank == 2) return RankLook::silver;
    if (rank == 3) return RankLook::brown;
    return RankLook::white;
}

std::string_view rankFont(RankLook look) {
    switch (look) {
        case RankLook::gold: return "pvpGoldFont";
        case RankLook::silver: return "pvpSliverFont";
        case RankLook::brown: return "pvpBrownFont";
        case RankLook::white: break;
    }
    // Stands after the switch so that every path returns a font name.
    return "pvpWhiteFont";
}

std::string rankingLevel(int lv) {
    // One digit gets a leading space, so " LV.7" and "LV.12" are both five characters long.
    return (lv < 10 ? " LV." : "LV.") + std::to_string(lv);
}

void RankingPager::reset(std::size_t rows) {
    rows_ = rows;
    pages_ = rankingPages(rows);
    current_ = 1;
}

void RankingPager::turn(bool right) {
    // With no pages the range 1 to 0 would be upside down, which std::clamp does not allow.
    if (pages_ == 0) return;
    // Turning left on page 1 gives 0 and is held at 1; turning right on the last page stays there
    // likewise.
    current_ = std::clamp(current_ + (right ? 1 : -1), 1, pages_);
}

int RankingPager::rowsShown() const {
    // Also covers an empty ranking: with 0 pages the last formula would subtract -1 pages and
    // yield pageSize rows that do not exist.
    if (pages_ <= 1) return static_cast<int>(rows_);
    if (current_ < pages_) return pageSize;
    // The last page holds what the full pages before it leave over: of 3 pages, the rows less 2 *
    // pageSize.
    return static_cast<int>(rows_) - (pages_ - 1) * pageSize;
}

RankingView::RankingView(Stage& stage, Group& page, const Catalogue& catalogue, const BitmapText& fonts,
                         std::string accountId, Hooks hooks)
    : stage_(stage), catalogue_(catalogue), fonts_(fonts), accountId_(std::move(accountId)), hooks_(std::move(hooks)) {
    Assets& assets = stage.assets();
    group_ = page.add(std::make_shared<Group>());
    addBackdrop(assets, *group_, downloaded("boxmenu/black.png"));
    // The panel's own rim serves as its frame.
    group_->add(assets.picture(downloaded("stagemenu/stage/bg.png")))->setPosition({247, 580});
    table_ = group_->add(std::make_shared<ScrollView>(
        stage, verticalOnly({.size = tableSize, .hideBackground = true, .scrollBar = false})));
    table_->setPosition(tableAt);
    // Same origin as the table but outside its scrolled content, and added later, so first place
    // stays on top while the other rows move beneath it.
    pinned_ = group_->add(std::make_shared<Group>());
    pinned_->setPosition(tableAt);
    auto arrow = [&](const char* file, const char* id, bool right, double x) {
        auto button =
            group_->add(makeButton(assets, downloaded(file), downloaded(file), id, [this, right](const TouchEvent& e) {
                if (e.phase == TouchPhase::ended) turn(right);
                return true;
            }));
        button->setScale(1.5);
        button->setPosition({x, arrowsY});
        // Unseen until fill knows which ways are open. The handler does not check the alpha; the
        // pager's clamp keeps a tap at either end on the same page.
        button->alpha = 0;
        return button;
    };
    left_ = arrow("stagemenu/team/left.png", "0", false, 40);
    right_ = arrow("stagemenu/team/right.png", "1", true, 454);
    close_ =
        group_->add(makeButton(assets, "button/close.png", "button/closep.png", "close", [this](const TouchEvent& e) {
            if (e.phase == TouchPhase::ended) {
                // Hidden before the hook runs, so whatever the hook opens does not find the
                // ranking still in view.
                hide();
                if (hooks_.closed) hooks_.closed();
            }
            return true;
        }));
    close_->setPosition({247, 960});
    giftButton_ = group_->add(makeButton(assets, downloaded("pvp/menu/gift.png"), downloaded("pvp/menu/gift.png"),
                                         "gift", [this](const TouchEvent& e) {
                                             if (e.phase == TouchPhase::ended && hooks_.gift) hooks_.gift();
                                             return true;
                                         }));
    giftButton_->setScale(0.3);
    giftButton_->setPosition({380, 200});
    group_->visible = false;
}

void RankingView::showRanking(std::vector<PvpTeam> rows) {
    ranking_ = std::move(rows);
    ownRank_ = fivefold::ownRank(ranking_, accountId_);
    // Goes back to page 1, so a shorter ranking cannot leave the pager on a page that is gone.
    pager_.reset(ranking_.size());
    fill();
    group_->visible = true;
    group_->toFront();
}

void RankingView::hide() {
    group_->visible = false;
}

void RankingView::turn(bool right) {
    pager_.turn(right);
    // Refills even when the pager stayed where it was; the table then just returns to its top.
    fill();
}

void RankingView::fill() {
    // The old rows sit in two places, the scrolled content and the pinned group, and both are
    // emptied. rowGroups_ drops its handles with them.
    table_->content().clear();
    pinned_->clear();
    rowGroups_.clear();
    // There is no line yet at the first fill. It is remade rather than rewritten because its font
    // depends on the rank.
    if (rankLine_) rankLine_->removeSelf();
    rankLine_ = group_->add(
        fontText(stage_.assets(), fonts_, rankFont(rankLook(ownRank_)), "RANK : " + std::to_string(ownRank_)));
    rankLine_->anchor = {0, 0.5};
    rankLine_->setPosition({40, 200});
    double y = 0;
    const int first = pager_.firstRank();
    for (int k = 0; k < pager_.rowsShown(); ++k) {
        const int rank = first + k;
        // Colours and the lower height belong to the first three rows of page 1; later pages have
        // plain rows throughout.
        const bool placed = pager_.currentPage() == 1 && k < 3;
        const double height = placed ? placedRowHeight : rowHeight;
        auto row = makeRow(rank, height, placed);
        // First place goes to the pinned group and needs no position, yet y still moves on by its
        // height. Ranks 2, 3, 4 and 5 thus land at 140, 280, 420 and 570, and the space at the top
        // of the table lies under the pinned row.
        if (rank == 1) {
            rowGroups_.push_back(pinned_->add(row));
        } else {
            row->setPosition({0, y});
            rowGroups_.push_back(table_->insert(row));
        }
        y += height;
    }
    // The new page starts at its first row, wherever the last one had been scrolled to.
    table_->scrollTo({0, 0});
    left_->alpha = pager_.leftOpen() ? 1 : 0;
    right_->alpha = pager_.rightOpen() ? 1 : 0;
    // The rank line was just added on top of the group, so the arrows are raised over it again.
    left_->toFront();
    right_->toFront();
}

std::shared_ptr<Group> RankingView::makeRow(int rank, double height, bool coloured) {
    Assets& assets = stage_.assets();
    // `rank` must lie between 1 and the number of rows; nothing here checks it, and fill keeps to
    // it through the pager.
    const PvpTeam& team = ranking_[static_cast<std::size_t>(rank - 1)];
    auto row = std::make_shared<Group>();
    auto back = row->add(
        std::make_shared<Rectangle>(Size{tableSize.width, height}, coloured ? placeColor(rank) : Color{0, 0, 0, 0}));
    back->anchor = {0, 0};
    const bool large = coloured;
    const double left = large ? 110 : 30;
    const double mid = height / 2;
    // Scale, place and anchor differ for each number, so they are all passed in. The anchor
    // decides which way a longer number grows.
    const auto number = [&](std::string_view font, std::string_view text, double scale, Point at, Point anchor) {
        auto made = row->add(fontText(assets, fonts_, font, text));
        made->setScale(scale);
        made->anchor = anchor;
        made->setPosition(at);
    };
    // The first three places keep the left of the row for their large rank, the frame narrowed beside it.
    auto frame = row->add(assets.picture(downloaded("pvp/menu/scoreFrame.png")));
    frame->xScale = large ? 0.84 : 1;
    frame->setPosition({large ? 285 : tableSize.width / 2 + 20, mid});
    // A placed row is 140 high, so its large rank stands at (52, 70), halfway down; a plain row
    // has a small one in its upper left corner.
    number(rankFont(rankLook(rank)), std::to_string(rank), large ? 1.7 : 0.8, large ? Point{52, mid} : Point{30, 20},
           {0.5, 0.5});
    // Placed rows set the name and score 30 above and below the middle, at 40 and 100; plain rows
    // use fixed heights that leave the corner to the rank.
    const double nameY = large ? mid - 30 : 60, scoreY = large ? mid + 30 : 115;
    put(*row, assets, team.name, {.size = 26, .color = Color::rgb(0xffffff), .bold = true, .outline = 2}, {left, nameY},
        {0, 0.5});
    number("teamzonefont", "SCORE:", 1.3, {left, scoreY}, {0, 0.5});
    // Centred on a fixed x, 280 in placed rows and 200 in plain ones, so it spreads to both sides
    // as the score gets longer.
    number("teamzonefont", std::to_string(team.score), 2, {left + 170, scoreY}, {0.5, 0.5});
    // A row whose team holds no card keeps its place but shows no leader.
    if (const auto leader = rankingLeader(team, catalogue_)) {
        const Point at{400, large ? mid : 80};
        // The portrait goes in first and the border over it at the same point. The border's file
        // joins two numbers: racetype 2 and property 3 give "l23.png".
        row->add(assets.picture(downloaded("teammenu/listzone/" + leader->id + ".png")))->setPosition(at);
        row->add(assets.picture(downloaded("teammenu/frame/l" + std::to_string(leader->racetype) +
                                           std::to_string(leader->property) + ".png")))
            ->setPosition(at);
        // Over the border, whose rim would cut the level's digits.
        number("listzonefont", rankingLevel(leader->lv), 1.2, {at.x, at.y + 28}, {0.5, 0});
    }
    return row;
}

}  // namespace fivefold
