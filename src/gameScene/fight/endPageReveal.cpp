// The end page's reveal: the grade, the rows, the bonuses, the MVP and the cards, step by step or all at once.
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "gameAnimSet/fighter/fighterScale.h"
#include "gameFunction/tools/numbers.h"
#include "gameScene/fight/battleHud.h"
#include "gameScene/fight/endPage.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/fighterSprite.h"
#include "gameScene/fight/levelUpBanner.h"

namespace fivefold {

namespace {

constexpr Millis countStep{5};
constexpr int countSteps = 100;
constexpr double mvpStands = 460;
// The MVP stands on its line, clear of the bonus banner below it, at a share of an ordinary fighter's battle size
// (giants brought to that size too). A sheet's feet are 120 units below its centre at the battle's scale.
constexpr double mvpLine = 330;
constexpr double mvpSize = 0.8;
constexpr double feetBelowCentre = 120;

/// Shrinks an end page figure to the MVP's size and answers the height of its centre, feet on the line.
double standMvp(Sprite& sprite, std::string_view id) {
    const double share = mvpSize * fighterScale("") / fighterScale(id);
    sprite.xScale *= share;
    sprite.yScale *= share;
    return mvpLine - feetBelowCentre * share;
}

// Reward row n stands at (150 - 12 (n - 1), 350 + 63 (n - 1)): a column slanting to the left, one row a step
// whatever their number, at full size.
constexpr double rowStep = 63;
constexpr double rowSlant = 12;
constexpr Point firstRow{150, 350};

Point rowAt(std::size_t row) {
    const auto n = static_cast<double>(row);
    return {firstRow.x - rowSlant * n, firstRow.y + rowStep * n};
}

/// Medal (gold, silver, copper) and word (excellent, bad, good, crazy) of a grade factor.
std::pair<std::size_t, std::size_t> gradeMarks(double grade) {
    if (grade >= 1.7) return {0, 3};
    if (grade >= 1.4) return {1, 0};
    if (grade >= 1.2) return {1, 2};
    return {2, 1};
}

std::string factorText(double grade) {
    std::string text = fmt::format("{:.1f}", grade);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void EndPage::showFactors() {
    expFactor_->setText(factorText(rewards_.grade));
    soulFactor_->setText(factorText(rewards_.grade));
    expFactor_->alpha = soulFactor_->alpha = 1;
    for (const auto& label : {expLabel_, soulLabel_})
        if (label) label->alpha = 1;
}

void EndPage::reveal(const StageRewards& rewards, const std::vector<Fighter>& team) {
    rewards_ = rewards;
    revealing_ = true;
    if (!facts_.duel) rows_.push_back({"endpage/exp.png", 1, 0, rewards.stageExp, true});
    for (const Drop& drop : rewards.drops) rows_.push_back({"boxmenu/stuff/" + drop.no + ".png", 0.85, 0, drop.amount});
    if (!facts_.teaching) {
        for (const Drop& drop : rewards.mapDrops) {
            const RewardPicture picture = rewardPicture(drop.no, catalogue_);
            rows_.push_back({picture.file, picture.scale, picture.raise == 0 ? 0.0 : 25.0, drop.amount});
        }
    }
    if (rewards.mvp) {
        const Fighter& card = team[static_cast<std::size_t>(*rewards.mvp)];
        auto sprite = makeFighterSprite(stage_.assets(), shelf_, sets_, card.id, Side::theirs);
        sprite->setPosition({576 + 200, standMvp(*sprite, card.id)});
        act(*sprite, FighterSequence::in);
        mvpSprite_ = page_->add(sprite);
    }
    sounds_.playMusic("music4");
    page_->alpha = 1;
    page_->toFront();
    const double share = facts_.gaugeShare;
    for (int k = 1; k <= 40; ++k) {
        stage_.scheduler().after(reveal_, Millis(20 * k), [this, share, k] {
            shiftBar(*bc_, BarShift::myBc * (1 - std::clamp(share * k / 40, 0.0, 1.0)));
            if (k == 40) revealGrade();
        });
    }
    stage_.scheduler().after(reveal_, Millis(1200), [this] { title_->alpha = 1; });
    stage_.scheduler().after(reveal_, Millis(1400), [this] {
        tapsOpen_ = true;
        revealRow(0);
    });
}

void EndPage::revealGrade() {
    const auto [medal, word] = gradeMarks(rewards_.grade);
    for (int k = 0; k < 5; ++k) {
        stage_.scheduler().after(reveal_, Millis(20 * k), [this, medal = medal, word = word, k] {
            medals_[medal]->alpha = 0.2 * (k + 1);
            if (k < 4) return;
            words_[word]->alpha = 1;
            words_[word]->setScale(1.1);
            stage_.scheduler().after(reveal_, Millis(50), [this, word] {
                words_[word]->setScale(1.1 * 0.88);
                showFactors();
            });
        });
    }
}

Handle<Group> EndPage::drawRow(std::size_t row) {
    const Row& shown = rows_[row];
    Handle<Group> group = page_->add(std::make_shared<Group>());
    group->setPosition(rowAt(row));
    auto icon = group->add(stage_.assets().picture(downloaded(shown.icon)));
    icon->setPosition({0, -shown.raise});
    icon->setScale(shown.scale);
    group->add(stage_.assets().picture(downloaded("endpage/plus.png")))->setPosition({50, 0});
    group->add(stage_.assets().picture(downloaded("endpage/line.png")))->setPosition({110, 20});
    auto value = fontText(stage_.assets(), fonts_, "whitefont", "0");
    value->anchor = {1, 0.5};
    value->setScale(1.1);
    value->setPosition({shown.experience ? 150.0 : 180.0, 0});
    group->add(value);
    rowObjects_.push_back(group);
    levelView_->toFront();
    cardZone_->toFront();  // The card row stays over the level-up view, as over the whole page.
    return group;
}

void EndPage::revealRow(std::size_t row) {
    if (row >= rows_.size()) {
        stage_.scheduler().after(reveal_, Millis(20), [this] { results(); });
        return;
    }
    const Handle<Group> group = drawRow(row);
    const Handle<BitmapString> value(std::dynamic_pointer_cast<BitmapString>(group->children().back()));
    if (facts_.pauseAfterCard && rows_[row].raise > 0) {
        // A won card stands whole; the bonuses follow 500 ms after it, the usual 20 ms included.
        value->setText(std::to_string(rows_[row].value));
        stage_.scheduler().after(reveal_, Millis(480), [this, row] { revealRow(row + 1); });
        return;
    }
    countRow(row, 1, value);
}

void EndPage::countRow(std::size_t row, int step, const Handle<BitmapString>& value) {
    stage_.scheduler().after(reveal_, countStep, [this, row, step, value] {
        value->setText(fmt::format("{}", ceilWhole(rows_[row].value * static_cast<double>(step) / countSteps)));
        if (step < countSteps) {
            countRow(row, step + 1, value);
        } else {
            revealRow(row + 1);
        }
    });
}

void EndPage::results() {
    const bool won[3] = {facts_.duel ? facts_.duel->prizeWon : rewards_.noLosses, rewards_.skillKill,
                         rewards_.firstClear};
    for (std::size_t n = 0; n < (facts_.duel ? 1U : 3U); ++n) {
        prize_[n]->alpha = won[n] ? 1 : 0;
        noPrize_[n]->alpha = won[n] ? 0 : 1;
    }
    time_->setText(rewards_.playTime);
    resultTitle_->alpha = 1;
    if (shownAll_) {
        prizes_->x = 0;
        return;
    }
    stage_.tweens().to(
        reveal_, prizes_, {.x = 0, .alpha = 1},
        {.time = Millis(500), .delay = Millis(facts_.raidPace ? 300 : 0), .onComplete = [this] { mvpShow(); }});
}

void EndPage::mvpShow() {
    light_->alpha = 1;
    mvp_->alpha = rewards_.mvp && !facts_.raidPace ? 0.5 : 0;
    stage_.scheduler().after(reveal_, Millis(100), [this] { cardsShow(); });
    const auto arrived = [this] {
        if (mvpSprite_) act(*mvpSprite_, FighterSequence::standby);
        if (rewards_.mvp) {
            stage_.tweens().to(reveal_, mvpGroup_, {.x = 0},
                               {.time = Millis(200), .delay = Millis(100), .onStart = [this] {
                                    if (facts_.raidPace) mvp_->alpha = 0.5;
                                }});
        }
        // The stage looks at the level 250 ms after the MVP stands, the raid once its group stands.
        stage_.scheduler().after(reveal_, Millis(facts_.raidPace ? 300 : 250), [this] {
            levelUp();
            revealing_ = false;
            if (rewards_.mvp) mvp_->alpha = 1;
        });
    };
    if (!mvpSprite_) {
        arrived();
        return;
    }
    stage_.tweens().to(reveal_, mvpSprite_, {.x = mvpStands},
                       {.time = Millis(500), .delay = Millis(200), .onComplete = arrived});
}

void EndPage::cardsShow() {
    for (std::size_t k = 0; k < cards_.size() && k < facts_.cards.size(); ++k) {
        const EndPageFacts::Card& card = facts_.cards[k];
        cards_[k].up->alpha = card.levelUp ? 1 : 0;
        shiftBar(*cards_[k].exp, BarShift::cardExp * (1 - std::clamp(card.exp / std::max(1.0, card.maxExp), 0.0, 1.0)));
        cards_[k].level->setText(std::to_string(card.level));
        cards_[k].value->setText(fmt::format("{}", static_cast<long long>(card.exp)));
    }
}

void EndPage::levelUp() {
    if (levelChecked_) return;
    levelChecked_ = true;
    if (!rewards_.playerLevelUp) return;
    sounds_.play("levelup");
    levelView_->alpha = 1;
    levelView_->toFront();
    cardZone_->toFront();
    levelUpOpen_ = true;
    // Until the banner has played, and a little after, a tap on the view closes nothing.
    const Millis banner = playLevelUpBanner(stage_, scope_, wing_, lvTitle_, lvFrame_);
    stage_.scheduler().after(scope_, banner + Millis(100), [this] { levelUpClosable_ = true; });
}

void EndPage::skip() {
    reveal_.cancel();
    shownAll_ = true;
    for (const auto& row : rowObjects_) row->removeSelf();
    rowObjects_.clear();
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const Handle<Group> group = drawRow(row);
        if (auto value = std::dynamic_pointer_cast<BitmapString>(group->children().back()))
            value->setText(std::to_string(rows_[row].value));
    }
    shiftBar(*bc_, BarShift::myBc * (1 - std::clamp(facts_.gaugeShare, 0.0, 1.0)));
    title_->alpha = 1;
    const auto [medal, word] = gradeMarks(rewards_.grade);
    medals_[medal]->alpha = words_[word]->alpha = 1;
    words_[word]->setScale(1.1 * 0.88);  // Where the grade's reveal leaves it.
    showFactors();
    results();
    light_->alpha = 1;
    if (mvpSprite_) {
        mvpSprite_->x = mvpStands;
        act(*mvpSprite_, FighterSequence::standby);
    }
    if (rewards_.mvp) {
        mvpGroup_->x = 0;
        mvp_->alpha = 1;
    }
    cardsShow();
    revealing_ = false;
    levelUp();
}

void EndPage::onTap() {
    if (levelUpOpen_ || !tapsOpen_) return;  // Taps act once the rows begin.
    if (revealing_) {
        skip();
        return;
    }
    if (left_) return;
    left_ = true;
    leave_();
}

}  // namespace fivefold
