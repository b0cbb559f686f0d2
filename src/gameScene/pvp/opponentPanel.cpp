#include "gameScene/pvp/opponentPanel.h"

#include <fmt/core.h>

#include "engine/display/assets.h"
#include "engine/stage/stage.h"
#include "gameScene/fight/fightFonts.h"
#include "gameScene/fight/sheetShelf.h"

namespace fivefold {
namespace {

// The panel's window just under the opponent's status bar, between the help and the pause buttons, so that his
// face and bars stay whole; the slots fall slightly towards the right.
constexpr Point windowAt{150, 172};
constexpr Size windowSize{276, 170};
constexpr double hiddenY = -500;
constexpr Millis slide{500};

Point slotAt(int slot) {
    return {40 + slot * 50.0, 55 + slot * 4.0};
}

}  // namespace

OpponentPanel::OpponentPanel(Stage& stage, const BitmapText& fonts, Group& layer, const std::vector<Fighter>& theirs,
                             double spPool)
    : stage_(stage), spPool_(spPool) {
    Assets& assets = stage.assets();
    window_ = layer.add(std::make_shared<Group>());
    window_->setPosition(windowAt);
    window_->mask = Mask::clip(windowSize, {windowSize.width / 2, windowSize.height / 2});
    view_ = window_->add(std::make_shared<Group>());
    auto put = [&](std::string_view file, Point at) {
        auto picture = view_->add(assets.picture(downloaded(file)));
        picture->setPosition(at);
        return picture;
    };
    put("pvp/image/bg.png", {windowSize.width / 2, windowSize.height / 2});
    first_ = static_cast<int>(theirs.size());
    for (int slot = 0; slot < static_cast<int>(theirs.size()) && slot < 5; ++slot) {
        const Fighter& card = theirs[static_cast<std::size_t>(slot)];
        if (!card.filled()) continue;
        first_ = std::min(first_, slot);
        last_ = slot;
        const auto k = static_cast<std::size_t>(slot);
        heads_[k] = put("pvp/head/" + card.id + ".png", slotAt(slot));
        auto count = fontText(assets, fonts, "cardfont", "");
        count->anchor = {0.5, 0.5};
        count->setScale(0.8);
        count->setPosition(slotAt(slot));
        cooldowns_[k] = view_->add(count);
        const int combo = card.skill ? card.skill->comboLevel : 1;
        const Point icon{slotAt(slot).x, slotAt(slot).y + 40};
        put("pvp/image/ns" + std::to_string(combo) + ".png", icon);
        lit_[k] = put("pvp/image/s" + std::to_string(combo) + ".png", icon);
        lit_[k]->alpha = combo == 1 ? 1 : 0;
    }
    spBar_ = put("pvp/image/sp.png", {windowSize.width / 2, 140});
    if (auto mask = assets.mask(downloaded("pvp/image/spmask.png"))) spBar_->mask = std::move(mask);
    put("pvp/image/box.png", {windowSize.width / 2, windowSize.height / 2});
    for (int slot = 0; slot < 5; ++slot) {
        highlights_[static_cast<std::size_t>(slot)] =
            put("pvp/image/" + std::to_string(slot + 1) + ".png", slotAt(slot));
        highlights_[static_cast<std::size_t>(slot)]->alpha = 0;
    }
    view_->y = hiddenY;
}

void OpponentPanel::giveWay(bool hidden) {
    window_->alpha = hidden ? 0 : 1;
}

double OpponentPanel::spShift() const {
    return spBar_->mask ? spBar_->mask->offset.x : 0;
}

void OpponentPanel::redraw(const Battle& battle, Scope& scope) {
    // In as the opening hands over to the fight, with the player's first card.
    if (battle.openingOver() && !in_) {
        in_ = true;
        stage_.tweens().to(scope, view_, {.y = 0}, {.time = slide});
    }
    if (battle.finished() && !out_) {
        out_ = true;
        stage_.tweens().to(scope, view_, {.y = hiddenY}, {.time = slide});
    }
    if (!battle.inFight()) return;  // Until his first card walks in the panel shows its opening state.
    const BattleSide& his = battle.side(Side::theirs);
    for (int slot = 0; slot < 5; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        highlights_[k]->alpha = slot == his.onField ? 1 : 0;
        if (!heads_[k]) continue;
        const Fighter& card = his.fighters[k];
        heads_[k]->tint = card.fallen || card.hp <= 0 ? Color{0.4f, 0, 0, 1}
                          : card.cooling              ? Color{0.5f, 0.5f, 0.5f, 1}
                                                      : Color{1, 1, 1, 1};
        // The icons follow his combo chain, as the player's do; the count is the one of his switch-out cooldown.
        lit_[k]->alpha = card.skillReady ? 1 : 0;
        const std::string count = card.cooling && card.cooldownShown ? fmt::format("{:02}", *card.cooldownShown) : "";
        if (cooldowns_[k]->text() != count) cooldowns_[k]->setText(count);
    }
    // The SP bar empties towards its end: its mask moves by the missing share of the pool.
    const double share = std::clamp(his.sp / spPool_, 0.0, 1.0);
    if (spBar_->mask) spBar_->mask->offset.x = spLength * (1 - share);
}

}  // namespace fivefold
