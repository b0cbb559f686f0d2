/*
 * Lays out a duel's result page and picks the picture of its prize. The constructor builds the
 * whole page from finished figures at alpha 0 and gathers the prize, the counts and the score
 * lines in one group that waits beyond the right edge. reveal then stores the leave callback,
 * makes the page opaque and slides that group in. A touch that ends on the background uses the
 * callback up, so one reveal can be left once.
 */
#include "gameScene/pvp/pvpEndPage.h"

#include "engine/display/assets.h"
#include "engine/stage/stage.h"
#include "gameScene/fight/sheetShelf.h"
#include "gameScene/shared/menuKit/words.h"

namespace fivefold {
namespace {

constexpr double width = 576;
constexpr Point prizeAt{150, 420};
constexpr double offScreen = width + 200;

constexpr Words countsWords{"{} 勝 {} 敗", "{} 胜 {} 败", "{} W / {} L"};
constexpr Words scoreWords{"積分 {}", "积分 {}", "Score {}"};
constexpr Words mvpWords{"MVP {}", "MVP {}", "MVP {}"};

}  // namespace

// The prefix of the item id decides the folder: "m" first, then "cs", and whatever is left is
// looked up among the people pictures. A "cs" id takes its file name from the catalogue's icon; if
// the catalogue has no such entry, the id itself becomes the name, so "cs7" gives
// "boxmenu/csp/cs7.png".
PrizePicture prizePicture(std::string_view item, const Catalogue& catalogue, Language language) {
    if (item.starts_with("m")) return {"boxmenu/stuff/" + std::string(item) + ".png"};
    if (item.starts_with("cs")) {
        const auto possession = catalogue.getCsp(item, language);
        return {"boxmenu/csp/" + (possession ? possession->icon : std::string(item)) + ".png"};
    }
    return {"getpeople/" + std::string(item) + ".png", 30};
}

PvpEndPage::PvpEndPage(Stage& stage, Group& layer, const Catalogue& catalogue, Language language, const PvpPrize& prize,
                       const PvpRewards& rewards, const PvpEndFacts& facts)
    : stage_(stage) {
    Assets& assets = stage.assets();
    group_ = layer.add(std::make_shared<Group>());
    group_->alpha = 0;
    // The arena again below the top strip, dimmed, so that the result reads over it.
    auto arena = group_->add(assets.picture(downloaded("background/pvp.png")));
    arena->anchor = {0, 0};
    arena->setPosition({0, 110});
    group_->add(assets.picture(downloaded("endpage/bgmask.png")))->anchor = {0, 0};
    bg_ = group_->add(assets.picture(downloaded("endpage/bg.png")));
    bg_->anchor = {0, 0};
    bg_->onTouch = [this](const TouchEvent& event) {
        // Until reveal has run, leave_ is empty and a tap does nothing. The callback runs from a
        // local copy, so leave_ may be set anew while it runs.
        if (event.phase == TouchPhase::ended && shown() && leave_) {
            const auto leave = std::move(leave_);  // Left once, however often it is tapped.
            leave_ = nullptr;
            leave();
        }
        return true;
    };
    group_->add(assets.picture(downloaded("endpage/title.png")))->setPosition({width / 2, 200});
    result_ = group_->add(std::make_shared<Group>());
    // 576 + 200 puts the group at x 776; its children keep their page coordinates and stand in
    // place once x reaches 0.
    result_->x = offScreen;
    noPrize_ = result_->add(assets.picture(downloaded("endpage/noprise.png")));
    noPrize_->setPosition(prizeAt);
    // Both pictures are made in either case and share one spot; the alphas are opposites, so
    // exactly one of them can be seen.
    noPrize_->alpha = rewards.prizeWon ? 0 : 1;
    const PrizePicture picture = prizePicture(prize.item, catalogue, language);
    prize_ = result_->add(assets.picture(downloaded(picture.file)));
    // A figure with lift 30 stands at y 390, the other prizes at 420.
    prize_->setPosition({prizeAt.x, prizeAt.y - picture.lift});
    prize_->alpha = rewards.prizeWon ? 1 : 0;
    const TextStyle yellow{.size = 30, .color = Color::rgb(0xffe14a), .bold = true, .outline = 2};
    const TextStyle green{.size = 30, .color = Color::rgb(0x7cff6a), .bold = true, .outline = 2};
    auto line = [&](std::string text, const TextStyle& style, Point at, Point anchor) {
        auto made = result_->add(assets.text(text, style));
        made->anchor = anchor;
        made->setPosition(at);
        return made;
    };
    counts_ = line(fill(countsWords.in(language), {std::to_string(facts.wins), std::to_string(facts.losses)}), yellow,
                   {60, 560}, {0, 0.5});
    score_ = line(fill(scoreWords.in(language), {std::to_string(facts.score)}), yellow, {60, 610}, {0, 0.5});
    plus_ =
        line((rewards.scoreChange >= 0 ? "+" : "") + std::to_string(rewards.scoreChange), green, {330, 610}, {0, 0.5});
    if (!facts.mvpName.empty()) {
        // The badge joins the page itself and does not slide, while the name's line goes through
        // `line` into the sliding group.
        group_->add(assets.picture(downloaded("endpage/mvp.png")))->setPosition({width - 70, 80});
        line(fill(mvpWords.in(language), {facts.mvpName}), yellow, {60, 680}, {0, 0.5});
    }
    time_ = line(rewards.playTime.empty() ? "00:00" : rewards.playTime, yellow, {width - 40, 900}, {1, 0.5});
}

void PvpEndPage::reveal(Scope& scope, std::function<void()> leave) {
    leave_ = std::move(leave);
    group_->alpha = 1;
    group_->toFront();
    stage_.tweens().to(scope, result_, {.x = 0}, {.time = Millis(500)});
}

}  // namespace fivefold
