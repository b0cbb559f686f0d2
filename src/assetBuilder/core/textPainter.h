#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <cairo.h>

#include "engine/core/geometry.h"

namespace fivefold {

/// How a caption or a glyph is lettered. Sizes are in units.
struct TextStyle {
    /// Latin letters come from Roboto Slab, Chinese from Noto Sans CJK (the chosen script's form).
    std::string family = "Roboto Slab";
    std::string language = "en";  ///< "zh-tw" or "zh-cn" picks the Chinese forms.
    int weight = 700;
    double size = 24;
    Color fill = Color::rgb(0xffffff);
    std::optional<Color> fillBottom;  ///< Fades the fill downwards into this colour.
    Color outline = Color::rgb(0x1b1530);
    double outlineWidth = 0;
    double shadowDrop = 0;  ///< A dark copy this far below, under the outline.
    double letterSpacing = 0;
    bool centred = true;  ///< Lines of a caption of several lines are centred on each other.
};

/// A laid-out line: `width` is the pen's advance, `ink` what it covers, both from the top-left of its line box.
struct TextMeasure {
    double width = 0;
    double height = 0;
    double baseline = 0;
    Rect ink;
};

TextMeasure measureText(const TextStyle& style, std::string_view text);
/// Whether every character of `text` has a glyph in the style's fonts.
bool hasAllGlyphs(const TextStyle& style, std::string_view text);
/// Draws `text` with its line box's top-left corner at `at`, shadow and outline first.
void drawText(cairo_t* context, const TextStyle& style, std::string_view text, Point at);

}  // namespace fivefold
