#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/scope.h"
#include "engine/display/assets.h"
#include "engine/widget/tableView.h"

namespace fivefold {

/// One tile of a grid: the entry it stands for, held by `posId`, and what it shows.
struct GridEntry {
    int posId = 0;
    std::string title;
    std::string caption;  ///< Under the title: a level, a count, the sort key.
    bool dimmed = false;  ///< Shown faded; a tap on it picks nothing.
    bool faded = false;   ///< Shown faded; a tap on it still picks it.
    bool marked = false;  ///< The party mark, or the mark of a chosen item.
    std::string picture;  ///< The tile under the entry's own picture, when it has one.
    std::string icon;     ///< The entry's own picture over the tile, when it has one.
    std::string frame;    ///< Over the pictures.
    std::string mask;     ///< Clips the tile and bounds where a touch counts.
    std::string mark = "appDownload/boxmenu/stuff/sel.png";  ///< Shown while `marked`.
    Point markAt{41, 2};
};

/// Where a grid's tiles lie: `columns` to a row, `across` apart in a row and `down` from row to row, the first tile's
/// centre at `first` in the grid's units.
struct GridLayout {
    int columns = 3;
    double across = 140;
    double down = 120;
    Point first{108, 60};
};

/// The menu's one grid of tiles (the boxes of cards, items and possessions, the team page's cards), a few to a row,
/// in a window that scrolls up and down; only the rows in view are drawn. A tap (a touch that ends less than 10
/// units above or below where it began, or a lone release) on a tile that is not dimmed names its entry; a longer slide
/// drags the grid. A title too long for two lines is lettered smaller.
class TileGrid : public TableView {
public:
    static constexpr double width = 494;  ///< Unless a grid is given its own.
    static constexpr double tapDistance = 10;

    TileGrid() = default;
    TileGrid(Stage& stage, Assets& assets, double height, GridLayout layout = {},
             std::optional<ScrollBarCells> bar = {}, double wide = width);

    /// Draws the entries anew, in their order, and keeps the scroll position where it can.
    void show(std::span<const GridEntry> entries);
    std::size_t tileCount() const { return entries_.size(); }
    /// Where the tile of the n-th entry lies in the grid's units, before scrolling.
    Point tileCentre(std::size_t index) const;
    /// The tile of the n-th entry, or empty while its row is out of view.
    Handle<DisplayObject> tile(std::size_t index) const;

    std::function<void(int posId)> onPick;
    /// Hears the touch-down on a tile, before anything else is made of the touch.
    std::function<void()> onTouchDown;
    /// While it answers true, a touch on a tile is taken and does nothing: no pick, long press or slide.
    std::function<bool()> ignoresTouches;
    /// Hears a touch held `longPress` on a tile that moved no more than 3 units (across plus down); its release
    /// then picks nothing. Unset, a held touch is only a slow tap.
    std::function<void(int posId)> onLongPress;
    static constexpr Millis longPress{600};
    /// Hears each tile as it is drawn, by its entry's place: a row is drawn anew each time it comes into view.
    std::function<void(std::size_t index, const Handle<DisplayObject>& tile)> onTileDrawn;
    /// Letters the tiles' captions, in a font of the page's; unset, they are system texts.
    std::function<std::shared_ptr<DisplayObject>(const std::string& caption)> makeCaption;

private:
    bool onTile(const TouchEvent& event, int posId, bool dimmed);
    void drawRow(const RowRender& row);

    Assets* assets_ = nullptr;
    GridLayout layout_;
    std::vector<GridEntry> entries_;
    bool held_ = false;     ///< The touch on a tile may still become a long press.
    bool pressed_ = false;  ///< A long press fired: the release picks nothing.
    Scope pressScope_;
};

}  // namespace fivefold
