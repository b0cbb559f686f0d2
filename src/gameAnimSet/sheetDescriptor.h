#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sheet.h"

namespace fivefold {

/// One frame of a sheet descriptor, in content units. A trimmed frame knows its cell through the source fields; an
/// untrimmed one fills its cell and leaves them 0.
struct SheetDescriptorFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;

    bool trimmed() const { return sourceWidth > 0; }
    int cellWidth() const { return trimmed() ? sourceWidth : width; }
    int cellHeight() const { return trimmed() ? sourceHeight : height; }
    friend bool operator==(const SheetDescriptorFrame&, const SheetDescriptorFrame&) = default;
};

/// Where the frames of one sheet picture lie: `frames` in ascending byte order of their names.
struct SheetDescriptor {
    std::vector<SheetDescriptorFrame> frames;
    int contentWidth = 0;
    int contentHeight = 0;

    /// 1-based position of the named frame.
    std::optional<int> frameIndex(std::string_view name) const;
    Sheet toSheet() const;
    friend bool operator==(const SheetDescriptor&, const SheetDescriptor&) = default;
};

/// Reads the `.json` that lies beside a sheet picture. Throws DescriptorError naming `source` and the key.
SheetDescriptor readSheetDescriptor(std::string_view json, std::string_view source);
/// The same text for the same descriptor, byte for byte.
std::string writeSheetDescriptor(const SheetDescriptor& descriptor);

/// Every way in which the descriptor breaks the packing rules for a picture of the given size in pixels
/// (a multiple of the content size); empty when it keeps them all.
std::vector<std::string> sheetRuleProblems(const SheetDescriptor& descriptor, int pictureWidth, int pictureHeight);

}  // namespace fivefold
