#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assetBuilder/core/canvas.h"
#include "assetBuilder/core/jobRunner.h"
#include "gameAnimSet/sheetDescriptor.h"

namespace fivefold {

/// One frame to be packed: painted in content units into a cell of `cellWidth` x `cellHeight`.
struct FrameSource {
    std::string name;
    int cellWidth = 0;
    int cellHeight = 0;
    Painter paint;
    bool trim = true;  ///< false keeps the whole cell, transparent margins and all.
};

/// A packed sheet: its descriptor and one picture for each scale asked for.
struct PackedSheet {
    SheetDescriptor descriptor;
    std::vector<std::pair<int, Canvas>> pictures;  ///< By scale: 1, 2, 4.
};

/// Trims, merges frames with identical pixels, packs 2 units apart and paints each scale whose picture stays
/// within 4096 pixels. Throws BuildError naming `file` and the frame when a frame draws outside its cell, when
/// two frames share a name, or when the sheet cannot stay within 2048 units.
PackedSheet packSheet(std::string_view file, std::vector<FrameSource> frames, const std::vector<int>& scales);

/// Writes `file` + ".png" (+ "@2x.png", "@4x.png") and the descriptor `file` + ".json" beside it.
void writeSheet(JobOutput& output, std::string_view file, const PackedSheet& sheet);

/// The picture file of a scale: "a/b.png", "a/b@2x.png", "a/b@4x.png".
std::string scaledName(std::string_view file, int scale, std::string_view extension = ".png");

}  // namespace fivefold
