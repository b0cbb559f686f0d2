#include "gameScene/shared/menuKit/rowList.h"

#include <algorithm>

#include "gameScene/shared/menuKit/dragTap.h"

namespace fivefold {
namespace {

constexpr double tapSlop = 10;

Handle<ScrollView> makeWindow(Stage& stage, Group& layer, Rect window, std::optional<ScrollBarCells> bar) {
    auto view = layer.add(std::make_shared<ScrollView>(
        stage,
        verticalOnly({.size = {window.width, window.height}, .hideBackground = true, .barCells = std::move(bar)})));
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

RowList::RowList(Stage& stage, Group& layer, Rect window, double rowHeight, std::optional<ScrollBarCells> bar)
    : view_(makeWindow(stage, layer, window, std::move(bar))), rowHeight_(rowHeight) {}

void RowList::setRows(std::size_t count, const Build& build, Tapped tapped) {
    const double width = view_->options().size.width;
    rows_ = fill(view_, count, build, tapped, [this, width](std::size_t i) {
        return Point{width / 2, rowHeight_ * (static_cast<double>(i) + 0.5)};
    });
    view_->setContentSize(Size{width, rowHeight_ * static_cast<double>(count)});
}

}  // namespace fivefold
