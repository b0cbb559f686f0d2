#pragma once

#include <string>
#include <vector>

#include "assetBuilder/core/canvas.h"
#include "assetBuilder/core/textPainter.h"
#include "gameAnimSet/fontDescriptor.h"

namespace fivefold {

/// How one variant of a bitmap font is lettered and spaced, in pixels of its sheet. Unset metrics follow the face.
struct FontVariantStyle {
    TextStyle text;
    double stretch = 1;  ///< Across, so that wide faces fit narrow advances.
    std::optional<int> lineHeight, base, digitAdvance, blankAdvance, fixedAdvance, cellWidth;
    std::vector<std::pair<char32_t, int>> advances;  ///< For single characters, over all of the above.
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
