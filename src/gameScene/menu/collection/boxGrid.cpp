/*
 * Shows entries as tiles in a vertically scrolling table, several to a row. `show` copies the
 * entries and inserts blank rows; the table then calls back through `onRowRender`, and `drawRow`
 * builds the tiles from the copy. Touches on a tile go through `onTile`, which either hands the
 * gesture to the scrolling or reports the entry's `posId` through `onPick`.
 */
#include "gameScene/menu/collection/boxGrid.h"

#include <algorithm>

#include "engine/display/picture.h"
#include "engine/display/text.h"

namespace fivefold {
namespace {

constexpr Color dimmedTint = Color{0.45f, 0.45f, 0.45f, 1};

}  // namespace

BoxGrid::BoxGrid(Stage& stage, Assets& assets, double height, GridLayout layout)
    : TableView(stage, verticalOnly({.size = {width, height}, .hideBackground = true})),
      assets_(&assets),
      layout_(layout) {
    // The callback holds this object's address, so the grid must not be copied or moved while the
    // table can still call it.
    onRowRender = [this](const RowRender& row) { drawRow(row); };
}

Point BoxGrid::tileCentre(std::size_t index) const {
    const auto columns = static_cast<std::size_t>(layout_.columns);
    const auto column = static_cast<double>(index % columns);
    const auto row = static_cast<double>(index / columns);
    return {layout_.first.x + layout_.pitch * column, layout_.first.y + layout_.pitch * row};
}

// Child order equals column order because `drawRow` adds one group per entry, by rising index.
// Without a row handle the result is empty.
Handle<DisplayObject> BoxGrid::tile(std::size_t index) const {
    const auto columns = static_cast<std::size_t>(layout_.columns);
    const Handle<Group> drawn = row(index / columns);
    return drawn ? drawn->child(index % columns) : Handle<DisplayObject>{};
}

// `entries` must not view `entries_` itself, which is overwritten here. The copy comes before the
// new rows because drawing them reads it.
void BoxGrid::show(std::span<const GridEntry> entries) {
    const Point kept = offset();
    entries_.assign(entries.begin(), entries.end());
    deleteAllRows();
    const auto columns = static_cast<std::size_t>(layout_.columns);
    // Rounds up: 9 entries in 4 columns give (9 + 3) / 4 = 3 rows, and no entries give none.
    for (std::size_t i = 0; i < (entries_.size() + columns - 1) / columns; ++i)
        insertRow({.height = layout_.pitch, .colour = Color{0, 0, 0, 0}});
    scrollTo(kept);
}

void BoxGrid::drawRow(const RowRender& row) {
    const auto columns = static_cast<std::size_t>(layout_.columns);
    for (std::size_t i = row.index * columns; i < std::min(entries_.size(), (row.index + 1) * columns); ++i) {
        const GridEntry& entry = entries_[i];
        auto tile = row.view.add(make<Group>());
        // The y is the first row's for each tile, as positions here are relative to the row's own
        // view.
        tile->setPosition({tileCentre(i).x, layout_.first.y});
        tile->add(assets_->picture(entry.picture));
        bool iconShown = false;
        if (!entry.icon.empty()) {
            auto icon = tile->add(assets_->picture(entry.icon));
            iconShown = !icon->missing();
            // Within the tile's border, whatever the picture's own size.
            constexpr double inTile = 92;
            // Only shrinks: a 184 x 100 icon gets 0.5, a 60 x 60 one stays at 1. The 1.0 in the
            // maximum prevents division by zero.
            const double scale = std::min(1.0, inTile / std::max({icon->width, icon->height, 1.0}));
            icon->xScale = icon->yScale = scale;
        }
        auto title = tile->add(assets_->text(
            entry.title,
            {.size = 17, .color = Color::rgb(0xffffff), .width = 100, .align = Align::centre, .outline = 2}));
        // Over the picture's top edge when there is one, so the picture stays clear; else in the middle.
        title->setPosition({0, iconShown ? -44.0 : -14.0});
        auto caption = tile->add(assets_->text(
            entry.caption, {.size = 16, .color = Color::rgb(0xffe08a), .align = Align::centre, .outline = 2}));
        caption->setPosition({0, 30});
        if (entry.marked) tile->add(assets_->picture("appDownload/boxmenu/mark.png"))->setPosition({42, -42});
        if (entry.dimmed) tile->tint = dimmedTint;
        // Captures values, not `entry`, whose reference would dangle once `show` replaces the
        // list.
        tile->onTouch = [this, posId = entry.posId, dimmed = entry.dimmed](const TouchEvent& event) {
            return onTile(event, posId, dimmed);
        };
        if (onTileDrawn) onTileDrawn(i, tile);
    }
}

// Both comparisons are strict, so a distance of exactly `tapDistance` neither scrolls nor picks.
bool BoxGrid::onTile(const TouchEvent& event, int posId, bool dimmed) {
    if (event.phase == TouchPhase::moved && event.distance() > tapDistance) {
        takeFocus(event);  // A slide scrolls the grid and picks nothing.
        return true;
    }
    if (event.phase == TouchPhase::ended && event.distance() < tapDistance && !dimmed && onPick) onPick(posId);
    return true;
}

}  // namespace fivefold
