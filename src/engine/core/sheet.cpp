/*
 * Lays out equal cells as frames and finds a frame's zero-based position by its name.
 */
#include "engine/core/sheet.h"

#include <algorithm>

namespace fivefold {

Sheet Sheet::grid(Size cell, int columns, int count) {
    // Rounds up so that a part-filled last row counts: 7 cells in 3 columns take 3 rows. `columns`
    // must not be 0.
    const int rows = (count + columns - 1) / columns;
    Sheet sheet{.contentSize = {cell.width * columns, cell.height * rows}};
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Rect source{cell.width * (i % columns), cell.height * row, cell.width, cell.height};
        sheet.frames.push_back({.name = std::to_string(i + 1), .source = source, .cell = cell});
    }
    return sheet;
}

// Searches from the front, so the first of several equal names wins.
std::optional<std::size_t> Sheet::getFrameIndex(std::string_view name) const {
    const auto found = std::ranges::find(frames, name, &SheetFrame::name);
    if (found == frames.end()) return std::nullopt;
    return found - frames.begin();
}

}  // namespace fivefold
