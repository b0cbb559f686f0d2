/*
 * Keeps a scrolling column of empty rows that the owner fills through row(), and reports a tap by
 * the row's index. Every reset() replaces the rows, so their contents must be laid in again
 * afterwards.
 */
#include "gameScene/menu/pages/rowList.h"

#include "engine/display/picture.h"
#include "gameScene/menu/dragTap.h"

namespace fivefold {
namespace {

constexpr double dragSlop = 12;  // Summed over both axes.

}  // namespace

RowList::RowList(Stage& stage, Group& layer, Rect window, Size rowSize, Tapped tapped)
    : rowSize_(rowSize), tapped_(std::move(tapped)) {
    view_ = layer.add(std::make_shared<ScrollView>(
        stage, verticalOnly({.size = {window.width, window.height}, .hideBackground = true})));
    view_->setPosition({window.x, window.y});
}

void RowList::reset(std::size_t count) {
    for (auto& row : rows_) row->removeSelf();
    rows_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        auto row = view_->insert(std::make_shared<Group>());
        // The half puts the origin at the row's middle: with rows 100 high, row 0 sits at y 50 and
        // row 2 at 250.
        row->setPosition({view_->options().size.width / 2, rowSize_.height * (static_cast<double>(i) + 0.5)});
        auto catcher = row->add(std::make_shared<Rectangle>(rowSize_, Color{0, 0, 0, 0}));
        // The index is captured by value, so each row keeps its own.
        catcher->onTouch = dragOrTap(view_, dragSlop, [this, i] {
            if (tapped_) tapped_(i);
        });
        rows_.push_back(row);
    }
    view_->setContentSize(Size{view_->options().size.width, rowSize_.height * static_cast<double>(count)});
    view_->scrollTo({0, 0});
}

}  // namespace fivefold
