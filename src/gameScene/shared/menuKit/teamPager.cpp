/*
 * Arrow taps and outside callers both go through `show`, which settles the team number, redraws
 * the counter and arrows, then reports the team. The constructor does not call it, so the owner's
 * first `show` sets them up.
 */
#include "gameScene/shared/menuKit/teamPager.h"

#include <algorithm>
#include <string>

#include "gameScene/menu/collection/collectionFonts.h"

namespace fivefold {

TeamPager::TeamPager(Assets& assets, Group& layer, const BitmapText* fonts, const Player& player, Layout layout,
                     std::function<void(int team)> changed)
    : player_(player), changed_(std::move(changed)) {
    title_ = layer.add(collectionNumber(assets, fonts, "teamfont", {0, 0.5}, 1.2));
    title_->setPosition(layout.title);
    const auto step = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began && pressed) pressed();
        // One handler serves both arrows, told apart by the button's id.
        if (event.phase == TouchPhase::ended) show(team_ + (event.target->id == "right" ? 1 : -1));
        return true;
    };
    left_ = layer.add(makeButton(assets, "appDownload/stagemenu/team/left.png", "appDownload/stagemenu/team/leftp.png",
                                 "left", step));
    left_->setPosition(layout.left);
    right_ = layer.add(makeButton(assets, "appDownload/stagemenu/team/right.png",
                                  "appDownload/stagemenu/team/rightp.png", "right", step));
    right_->setPosition(layout.right);
}

void TeamPager::show(int number) {
    // At least one team, so clamp's bounds never cross: with `maxteam` 5, 7 becomes 5 and 0
    // becomes 1.
    const int teams = std::max(1, player_.maxteam);
    team_ = std::clamp(number, 1, teams);
    title_->setText(std::to_string(team_) + "/" + std::to_string(teams));
    // A hidden arrow takes no touch, so the team stays within the pages.
    left_->visible = team_ > 1;
    right_->visible = team_ < teams;
    // Comes last, so a listener reading `team()` gets the new number; an unchanged number is
    // reported too.
    if (changed_) changed_(team_);
}

}  // namespace fivefold
