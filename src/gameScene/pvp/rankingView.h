#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widget/pushButton.h"
#include "engine/widget/scrollView.h"
#include "gameDataSet/catalogue.h"
#include "gameFunction/protocol/pvpTeam.h"
#include "gameScene/shared/bitmapText.h"

namespace fivefold {

class Stage;

/// How a rank is printed: gold, silver and bronze for the first three places, white for the rest (and for 0).
enum class RankLook { gold, silver, brown, white };
RankLook rankLook(int rank);
/// The bitmap font of a rank's look.
std::string_view rankFont(RankLook look);

/// The leader's level under its picture: a blank before a single digit keeps the numbers lined up.
std::string rankingLevel(int lv);

/// The ranking's paging: 100 rows a page, a fresh answer back on page 1, arrows only where a page lies beyond.
class RankingPager {
public:
    static constexpr int pageSize = 100;

    void reset(std::size_t rows);
    /// One page left or right, never past the first or the last.
    void turn(bool right);

    int pages() const { return pages_; }
    int currentPage() const { return current_; }
    /// The rows on the current page, and the overall rank (from 1) of its first row.
    int rowsShown() const;
    int firstRank() const { return (current_ - 1) * pageSize + 1; }
    bool leftOpen() const { return pages_ > 1 && current_ > 1; }
    bool rightOpen() const { return pages_ > 1 && current_ < pages_; }

private:
    std::size_t rows_ = 0;
    int pages_ = 0, current_ = 1;
};

/// The ranking over the world map: the player's own rank above the list, 100 rows a page with arrows, the
/// first three places on page 1 in their colours with first place pinned at the top, and a gift button that
/// opens the score rewards. Starts hidden; a ranking answer shows it.
class RankingView {
public:
    struct Hooks {
        std::function<void()> closed;  ///< Back to the PvP dialog.
        std::function<void()> gift;    ///< Opens the score rewards over it.
    };

    RankingView(Stage& stage, Group& page, const Catalogue& catalogue, const BitmapText& fonts, std::string accountId,
                Hooks hooks);

    /// A ranking answer: replaces the rows, turns to page 1, shows the view in front.
    void showRanking(std::vector<PvpTeam> rows);
    void hide();
    bool shown() const { return group_->visible; }

    const RankingPager& pager() const { return pager_; }
    int ownRank() const { return ownRank_; }
    Handle<BitmapString> rankLine() const { return rankLine_; }
    Handle<PushButton> leftArrow() const { return left_; }
    Handle<PushButton> rightArrow() const { return right_; }
    Handle<PushButton> giftButton() const { return giftButton_; }
    Handle<PushButton> closeButton() const { return close_; }
    /// The rows of the page on view, the pinned one first.
    const std::vector<Handle<Group>>& rows() const { return rowGroups_; }

private:
    void fill();
    void turn(bool right);
    std::shared_ptr<Group> makeRow(int rank, double height, bool coloured);

    Stage& stage_;
    const Catalogue& catalogue_;
    const BitmapText& fonts_;
    std::string accountId_;
    Hooks hooks_;
    std::vector<PvpTeam> ranking_;
    RankingPager pager_;
    int ownRank_ = 0;
    Handle<Group> group_, pinned_;
    Handle<ScrollView> table_;
    Handle<BitmapString> rankLine_;
    Handle<PushButton> left_, right_, giftButton_, close_;
    std::vector<Handle<Group>> rowGroups_;
};

}  // namespace fivefold
