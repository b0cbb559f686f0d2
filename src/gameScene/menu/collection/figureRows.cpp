/*
 * Builds a table of labels with two columns of numbers, then changes only the numbers' texts. The
 * constructor creates and places everything once; `show` fills both columns, and `clear` blanks
 * them while the labels stay. Index i means the same figure in the labels, in `figureTexts` and in
 * both number arrays.
 */
#include "gameScene/menu/collection/figureRows.h"

#include "gameScene/menu/collection/collectionFonts.h"
#include "gameScene/shared/uiHelpers.h"

namespace fivefold {
namespace {

// The order must match the one in `figureTexts`, since the two are paired by index alone; moving a
// row in one of them would put a label beside another figure's number.
constexpr std::array<Words, FigureRows::rows> labels{
    Words{"等級", "等级", "Level"},      Words{"最高等級", "最高等级", "Max level"},
    Words{"生命", "生命", "Hit points"}, Words{"攻擊", "攻击", "Attack"},
    Words{"閃避", "闪避", "Evasion"},    Words{"暴擊 %", "暴击 %", "Critical %"},
    Words{"命中", "命中", "Hit"},
};
constexpr double beforeScale = 1.05;

}  // namespace

std::array<std::string, FigureRows::rows> figureTexts(const StrengthenFigures& figures) {
    return {std::to_string(figures.lv),        std::to_string(figures.maxLv), std::to_string(figures.hp),
            std::to_string(figures.damage),    std::to_string(figures.avoid), oneDecimalFormat(figures.crit),
            std::to_string(figures.hitCorrect)};
}

FigureRows::FigureRows(Assets& assets, Group& parent, const BitmapText* fonts, Language language,
                       FigureRowsLayout layout) {
    group_ = parent.add(make<Group>());
    auto beforeGroup = group_->add(make<Group>());
    // The "after" numbers get a group of their own so that a blink can change its alpha without
    // touching the labels or the "before" column.
    afterGroup_ = group_->add(make<Group>());
    for (std::size_t i = 0; i < rows; ++i) {
        // With a first row at 372 and a pitch of 52, the last row, i = 6, lies at 372 + 312 = 684.
        const double y = layout.firstRow + layout.rowPitch * static_cast<double>(i);
        auto label = group_->add(assets.text(std::string(labels[i].in(language)),
                                             {.size = layout.labelSize, .color = Color::rgb(0xffffff), .outline = 2}));
        label->anchor = {0, 0.5};
        label->setPosition({layout.labelLeft, y});
        // An anchor of 1 across sets the number's right edge at `beforeRight`, so longer numbers
        // grow to the left.
        before_[i] = beforeGroup->add(collectionNumber(assets, fonts, "spfont", {1, 0.5}, beforeScale));
        before_[i]->setPosition({layout.beforeRight, y});
        after_[i] = afterGroup_->add(collectionNumber(assets, fonts, "cardtypefont", {1, 0.5}));
        after_[i]->setPosition({layout.afterRight, y});
    }
}

void FigureRows::show(const StrengthenFigures& before, const StrengthenFigures& after) {
    const auto beforeTexts = figureTexts(before);
    const auto afterTexts = figureTexts(after);
    for (std::size_t i = 0; i < rows; ++i) {
        before_[i]->setText(beforeTexts[i]);
        after_[i]->setText(afterTexts[i]);
    }
}

void FigureRows::clear() {
    for (std::size_t i = 0; i < rows; ++i) {
        before_[i]->setText("");
        after_[i]->setText("");
    }
}

}  // namespace fivefold
