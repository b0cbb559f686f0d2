#include "gameScene/shared/menuKit/teamPager.h"

#include <algorithm>
#include <string>

#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

constexpr Words teamTitle{"隊伍 {} / {}", "队伍 {} / {}", "Team {} / {}"};

}  // namespace

TeamPager::TeamPager(Assets& assets, Group& layer, const Player& player, Language language, Layout layout,
                     std::function<void(int team)> changed)
    : player_(player), language_(language), changed_(std::move(changed)) {
    title_ = layer.add(assets.text(
        "", {.size = 30, .color = Color::rgb(0xffffff), .bold = true, .align = Align::centre, .outline = 2}));
    title_->setPosition(layout.title);
    const auto step = [this](const TouchEvent& event) {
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
    const int teams = std::max(1, player_.maxteam);
    team_ = std::clamp(number, 1, teams);
    title_->setText(fill(teamTitle.in(language_), {std::to_string(team_), std::to_string(teams)}));
    // A hidden arrow takes no touch, so the team stays within the pages.
    left_->visible = team_ > 1;
    right_->visible = team_ < teams;
    if (changed_) changed_(team_);
}

}  // namespace fivefold
