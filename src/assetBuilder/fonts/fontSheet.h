#pragma once

#include <string>
#include <vector>

#include "assetBuilder/core/canvas.h"
#include "assetBuilder/core/textPainter.h"
#include "gameAnimSet/fontDescriptor.h"

namespace fivefold {

/// One glyph laid exactly as its row of the descriptor says: its picture fitted to `width` x `height` at (`x`, `y`)
/// of the sheet, with these advance and offsets.
struct GlyphRow {
    int x = 0, y = 0, width = 0, height = 0;
    int xadvance = 0, xoffset = 0, yoffset = 0;
};

/// How one variant of a bitmap font is lettered and spaced, in pixels of its sheet. Unset metrics follow the face.
struct FontVariantStyle {
    TextStyle text;
    double stretch = 1;  ///< Across, so that wide faces fit narrow advances.
    std::optional<int> lineHeight, base, digitAdvance, blankAdvance, fixedAdvance, cellWidth;
    std::vector<std::pair<char32_t, int>> advances;   ///< For single characters, over all of the above.
    std::vector<std::pair<char32_t, int>> xoffsets;   ///< For single characters: where the picture starts from the pen.
    int shiftX = 0, shiftY = 0;                       ///< Moves every other glyph against the pen.
    std::vector<std::pair<char32_t, GlyphRow>> rows;  ///< Glyphs laid exactly so; the others are packed around them.
    bool rowCells = false;  ///< A row's box is a cell: its picture keeps its shape, centred and shrunk only to fit.
};

struct FontSheet {
    FontDescriptor descriptor;
    Canvas picture;
};

/// Draws every character of `characters` (the blank among them) and lays the glyphs out on one sheet.
/// Throws BuildError naming `where` and the character when the face has no glyph for it.
FontSheet drawFontSheet(const FontVariantStyle& style, const std::u32string& characters, const std::string& fontface,
                        const std::string& where);

}  // namespace fivefold
