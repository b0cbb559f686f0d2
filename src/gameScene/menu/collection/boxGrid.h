#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/display/assets.h"
#include "engine/widget/scrollView.h"

namespace fivefold {

/// One tile of a box grid: the entry it stands for, held by `posId`, and what it shows.
struct GridEntry {
    int posId = 0;
    std::string title;
    std::string caption;  ///< Under the title: a level, a count, the sort key.
    bool dimmed = false;  ///< Shown grey; a tap on it picks nothing.
    bool marked = false;  ///< The party mark, or the mark of a chosen item.
};

/// The tiles of one box, four to a row, in a window that scrolls up and down. A tap (a touch that ends less than
/// 10 units from where it began) on a tile that is not dimmed names its entry; a longer slide drags the grid.
class BoxGrid : public ScrollView {
public:
    static constexpr double width = 494;
    static constexpr double pitch = 120;
    static constexpr double tapDistance = 10;

    BoxGrid() = default;
    BoxGrid(Stage& stage, Assets& assets, double height);

    /// Draws the entries anew, in their order, and keeps the scroll position where it can.
    void show(std::span<const GridEntry> entries);
    std::size_t tileCount() const { return const_cast<BoxGrid*>(this)->content().size(); }
    /// Where the tile of the n-th entry lies in the grid's units, before scrolling.
    static Point tileCentre(std::size_t index);

    std::function<void(int posId)> onPick;

private:
    bool onTile(const TouchEvent& event, int posId, bool dimmed);

    Assets* assets_ = nullptr;
};

}  // namespace fivefold
