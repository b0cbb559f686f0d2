#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace fivefold {

/// One picture within a sheet. Anchors and mirroring refer to its cell, not to what was left after trimming.
struct SheetFrame {
    std::string name;
    Rect source;   ///< Within the sheet, in content units.
    Point offset;  ///< Of the trimmed picture within the cell.
    Size cell;
};

/// Where the frames of a sheet picture lie.
struct Sheet {
    Size contentSize;
    std::vector<SheetFrame> frames;

    /// Equal cells, row by row, named "1", "2" and on.
    static Sheet grid(Size cell, int columns, int count);

    std::optional<std::size_t> getFrameIndex(std::string_view name) const;
};

}  // namespace fivefold
