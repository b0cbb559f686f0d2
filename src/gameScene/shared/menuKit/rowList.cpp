#include "gameScene/shared/menuKit/rowList.h"

#include <algorithm>

#include "gameScene/shared/menuKit/dragTap.h"

namespace fivefold {
namespace {

constexpr double tapSlop = 10;

Handle<ScrollView> makeWindow(Stage& stage, Group& layer, Rect window) {
    auto view = layer.add(std::make_shared<ScrollView>(
        stage, verticalOnly({.size = {window.width, window.height}, .hideBackground = true})));
    view->setPosition({window.x, window.y});
    return view;
}

/// Puts `count` built objects at the centres that `place` gives, each tapped through the view.
std::vector<Handle<DisplayObject>> fill(const Handle<ScrollView>& view, std::size_t count, const RowList::Build& build,
                                        const RowList::Tapped& tapped, const std::function<Point(std::size_t)>& place) {
    view->content().clear();
    std::vector<Handle<DisplayObject>> placed;
    for (std::size_t i = 0; i < count; ++i) {
        auto object = view->insert(build(i));
        object->setPosition(place(i));
        object->onTouch = dragOrTap(view, tapSlop, [tapped, i] {
            if (tapped) tapped(i);
        });
        placed.push_back(object);
    }
    view->scrollTo({0, 0});
    return placed;
}

}  // namespace

RowList::RowList(Stage& stage, Group& layer, Rect window, double rowHeight)
    : view_(makeWindow(stage, layer, window)), rowHeight_(rowHeight) {}

void RowList::setRows(std::size_t count, const Build& build, Tapped tapped) {
    const double width = view_->options().size.width;
    rows_ = fill(view_, count, build, tapped, [this, width](std::size_t i) {
        return Point{width / 2, rowHeight_ * (static_cast<double>(i) + 0.5)};
    });
    view_->setContentSize(Size{width, rowHeight_ * static_cast<double>(count)});
}

TileGrid::TileGrid(Stage& stage, Group& layer, Rect window, Size cell, int columns)
    : view_(makeWindow(stage, layer, window)), cell_(cell), columns_(std::max(1, columns)) {}

void TileGrid::setTiles(std::size_t count, const RowList::Build& build, RowList::Tapped tapped) {
    const auto columns = static_cast<std::size_t>(columns_);
    tiles_ = fill(view_, count, build, tapped, [this, columns](std::size_t i) {
        return Point{cell_.width * (static_cast<double>(i % columns) + 0.5),
                     cell_.height * (static_cast<double>(i / columns) + 0.5)};
    });
    const std::size_t lines = (count + columns - 1) / columns;
    view_->setContentSize(Size{cell_.width * static_cast<double>(columns), cell_.height * static_cast<double>(lines)});
}

}  // namespace fivefold
