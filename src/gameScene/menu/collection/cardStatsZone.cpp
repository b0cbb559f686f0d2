/*
 * Draws a card's experience bar beside two sets of six numbers that sit on the same spots and
 * cross-fade in turn. `show` writes the texts and stores the bar's goal; `restart` then animates
 * towards those stored values, so a new card needs `show` first. The count and the fade are chains
 * that schedule their own next step, each in its own scope, and cancelling that scope is what ends
 * a chain early.
 */
#include "gameScene/menu/collection/cardStatsZone.h"

#include <algorithm>
#include <cmath>

#include "engine/stage/stage.h"
#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// Rows and columns of "cardInformation/typebg.png", whose labels are painted at the same places.
constexpr Point typeCentre{247, 890};
constexpr std::array<double, 3> rowY{827, 883, 939};
constexpr std::array<double, 2> columnRight{237, 470};
constexpr Point barCentre{283, 732};
constexpr double barLength = 393;
constexpr Point experienceRight{480, 766};

// Rounds up, so 12.1 reads "13" and a fraction of a point still shows as one.
std::string whole(double value) {
    return std::to_string(static_cast<long long>(std::ceil(value)));
}

}  // namespace

CardStatsZone::CardStatsZone(Stage& stage, Group& zone, const BitmapText* fonts, const GameSet& gameSet)
    : stage_(stage), gameSet_(gameSet) {
    Assets& assets = stage.assets();
    zone.add(assets.picture("appDownload/cardInformation/exptitle.png"))->setPosition({48, barCentre.y});
    bar_ =
        zone.add(make<MaskedBar>(assets, "appDownload/cardInformation/expbg.png", "appDownload/cardInformation/exp.png",
                                 Size{barLength, 20}, "appDownload/cardInformation/expmask.png"));
    bar_->setPosition(barCentre);
    // Anchored at the right edge, so longer numbers grow to the left and stay inside their column.
    const auto number = [&](Group& group, std::string_view font, Point at, double scale) {
        auto text = collectionNumber(assets, fonts, font, {1, 0.5}, scale);
        text->setPosition(at);
        return group.add(text);
    };
    experience_ = number(zone, "expfont", experienceRight, 1.5);
    zone.add(assets.picture("appDownload/cardInformation/typebg.png"))->setPosition(typeCentre);
    figureGroup_ = zone.add(make<Group>());
    bonusGroup_ = zone.add(make<Group>());
    // Fills down the left column, then the right: index 4 lands at x 470, y 883.
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const Point at{columnRight[i / 3], rowY[i % 3]};
        figures_[i] = number(*figureGroup_, "spfont", at, 1.4);
        bonuses_[i] = number(*bonusGroup_, "cardtypefont", at, 1.3);
    }
    bonusGroup_->alpha = 0;
}

void CardStatsZone::show(const OwnedCard& card) {
    // Rounded up like the text below, so the bar stops at the figure that is written.
    target_ = std::ceil(card.expValue);
    whole_ = card.maxExp;
    experience_->setText(whole(card.expValue) + "/" + std::to_string(card.maxExp));
    const std::array<std::string, 6> figures{whole(card.hp),
                                             whole(card.damage),
                                             std::to_string(card.avoid),
                                             std::to_string(card.upTimes) + "/" + std::to_string(gameSet_.maxUpTimes),
                                             oneDecimalFormat(card.crit),
                                             whole(card.hitCorrect)};
    // The order must match `figures`, as both share one index. Up-times has no separate bonus: 3
    // of 10 reads "3/10" on one side and "+3" on the other.
    const std::array<int, 6> bonuses{card.hpPlus,  card.atkPlus,  card.avoidPlus,
                                     card.upTimes, card.critPlus, card.hitPlus};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figures_[i]->setText(figures[i]);
        bonuses_[i]->setText("+" + std::to_string(bonuses[i]));
    }
}

void CardStatsZone::restart() {
    // Ends the running chains first; otherwise an older count or fade would go on beside the new
    // one.
    stop();
    bar_->setShare(0, 1);
    stage_.scheduler().after(countScope_, Millis{0}, [this] { countStep(0); });
    fade(true);
}

// The alphas are set by hand because a fade cancelled midway would leave both sets half visible.
// The bar keeps the share it had reached.
void CardStatsZone::stop() {
    countScope_.cancel();
    fadeScope_.cancel();
    figureGroup_->alpha = 1;
    bonusGroup_->alpha = 0;
}

void CardStatsZone::countStep(double shown) {
    // The last step is cut to the goal: 2500 is reached as 1000, 2000, 2500. With a goal of 0 the
    // first step is also the last.
    shown = std::min(shown + experienceStep, target_);
    bar_->setShare(shown, whole_);
    if (shown < target_) stage_.scheduler().after(countScope_, stepGap, [this, shown] { countStep(shown); });
}

void CardStatsZone::fade(bool toBonuses) {
    const auto out = toBonuses ? figureGroup_ : bonusGroup_;
    const auto in = toBonuses ? bonusGroup_ : figureGroup_;
    // Both tweens wait and run equally long, so the sets cross. Only the second carries
    // `onComplete`, so each round starts exactly one reversed round, until `fadeScope_` is
    // cancelled.
    stage_.tweens().to(fadeScope_, out, {.alpha = 0}, {.time = fadeTime, .delay = holdTime});
    stage_.tweens().to(fadeScope_, in, {.alpha = 1},
                       {.time = fadeTime, .delay = holdTime, .onComplete = [this, toBonuses] { fade(!toBonuses); }});
}

}  // namespace fivefold
