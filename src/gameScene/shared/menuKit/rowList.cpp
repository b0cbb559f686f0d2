/*
 * Fills a vertical scroll view with rows built by the caller and links each row's touches to its
 * index. The actual placing is done by a helper that takes the positions as a function, while
 * setRows supplies the row geometry and then the content height. Taps and drags are told apart by
 * dragOrTap, which is wrapped when rows answer on the press.
 */
#include "gameScene/shared/menuKit/rowList.h"

#include <algorithm>

#include "gameScene/shared/menuKit/dragTap.h"

namespace fivefold {
namespace {

// How far a finger may stray, in units, before its touch becomes a drag.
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
                                        const RowList::Tapped& tapped, TouchPhase answersOn,
                                        const std::function<Point(std::size_t)>& place) {
    view->content().clear();
    std::vector<Handle<DisplayObject>> placed;
    for (std::size_t i = 0; i < count; ++i) {
        auto object = view->insert(build(i));
        object->setPosition(place(i));
        // The index is captured by value, so each row keeps its own; an empty callback makes a tap
        // do nothing.
        TouchListener drag = dragOrTap(view, tapSlop, [tapped, i] {
            if (tapped) tapped(i);
        });
        if (answersOn == TouchPhase::began) {
            // The first touch event opens the row; its release does not open it again.
            drag = [drag = std::move(drag), tapped, i](const TouchEvent& event) {
                // After telling the index the press still goes on to the inner listener, so a drag
                // that begins here can scroll the list.
                if (event.phase == TouchPhase::began && tapped) tapped(i);
                // A real release stops here, because the inner listener would take a short one for
                // a tap and tell the index a second time. A synthetic release passes, so that one
                // without a press still counts as a tap.
                if (event.phase == TouchPhase::ended && !event.synthetic) return true;
                return drag(event);
            };
        }
        object->onTouch = std::move(drag);
        placed.push_back(object);
    }
    view->scrollTo({0, 0});
    return placed;
}

}  // namespace

RowList::RowList(Stage& stage, Group& layer, Rect window, double rowHeight, std::optional<ScrollBarCells> bar)
    : view_(makeWindow(stage, layer, window, std::move(bar))), rowHeight_(rowHeight) {}

void RowList::setRows(std::size_t count, const Build& build, Tapped tapped, TouchPhase answersOn) {
    const double width = view_->options().size.width;
    rows_ = fill(view_, count, build, tapped, answersOn, [this, width](std::size_t i) {
        // Positions are row centres: with a height of 80, row 0 lies at y 40 and row 2 at y 200.
        return Point{width / 2, rowHeight_ * (static_cast<double>(i) + 0.5)};
    });
    // The height follows from the count alone, so 5 rows of 80 give 400 whatever size the built
    // objects have.
    view_->setContentSize(Size{width, rowHeight_ * static_cast<double>(count)});
}

}  // namespace fivefold
