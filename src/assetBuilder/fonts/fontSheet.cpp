/*
 * Draws the characters of one font variant and packs them into a single picture with a matching
 * descriptor. Each glyph is first drawn alone on a scratch canvas and cut to its ink. Glyphs with
 * a given row then take their fixed places, and the others fill shelves from left to right around
 * them. The picture is made last, because its size is known only once everything is placed. One
 * list carries pictures and metrics through these steps, so both stay paired.
 */
#include "assetBuilder/fonts/fontSheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"
#include "engine/core/utf8.h"

namespace fivefold {

namespace {

constexpr int gap = 2;
// The width at which a shelf wraps, not the width of the result: the sheet is cut to its rightmost
// glyph, and a fixed row may reach further.
constexpr int sheetWidth = 512;

struct DrawnGlyph {
    FontGlyph glyph;
    Canvas picture{1, 1};
};

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// The pen starts at (margin, margin + base) of a scratch canvas; the glyph is cut from what it draws.
DrawnGlyph drawGlyph(const FontVariantStyle& style, char32_t character, int base) {
    const std::string text = utf8::encode(std::u32string(1, character));
    const TextMeasure measure = measureText(style.text, text);
    // A whole font size of room on each side keeps outlines, shadows and overhang from being cut
    // at the canvas edge.
    const int margin = int(style.text.size);
    const int width = int(measure.width * style.stretch) + 2 * margin, height = int(measure.height) + 2 * margin;
    const double penX = margin, lineTop = margin;
    Canvas scratch = Canvas::painted(width, height, 1, [&](cairo_t* c) {
        // Moving before scaling leaves the margin unstretched; the glyph is stretched across only.
        cairo_translate(c, penX, 0);
        cairo_scale(c, style.stretch, 1);
        drawText(c, style.text, text, {0, lineTop + base - measure.baseline});
    });
    const PixelBox ink = scratch.inkBox();
    DrawnGlyph drawn{.glyph = {.id = character, .xadvance = int(std::lround(measure.width * style.stretch))}};
    // A blank character keeps its advance, zero size and the 1x1 picture, which the checks further
    // down rely on.
    if (ink.empty()) return drawn;
    PixelBox box = ink;
    if (style.cellWidth && *style.cellWidth > box.width) {
        // Widens the box evenly around the ink: 21 pixels in a cell of 30 gain 4 on the left and 5
        // on the right. Ink wider than the cell keeps its own width.
        box.x -= (*style.cellWidth - box.width) / 2;
        box.width = *style.cellWidth;
    }
    drawn.glyph.width = box.width;
    drawn.glyph.height = box.height;
    // Offsets count from the pen and the line's top, so the scratch margin drops out.
    drawn.glyph.xoffset = box.x - int(penX);
    drawn.glyph.yoffset = box.y - int(lineTop);
    drawn.picture = scratch.crop(box);
    return drawn;
}

/// The picture stretched or squeezed to `width` x `height`; as a cell, it keeps its shape and is centred in that box,
/// made smaller only where it would not fit.
Canvas fitted(const Canvas& picture, int width, int height, bool cell) {
    const double across = double(width) / picture.width(), down = double(height) / picture.height();
    // The cap of 1 means a cell never enlarges. A 40x20 picture in a 20x20 cell gets scale 0.5,
    // becomes 20x10 and sits 5 pixels down.
    const double scale = std::min({1.0, across, down});
    return Canvas::painted(width, height, 1, [&](cairo_t* c) {
        if (cell) {
            cairo_translate(c, std::floor((width - picture.width() * scale) / 2),
                            std::floor((height - picture.height() * scale) / 2));
            cairo_scale(c, scale, scale);
        } else {
            cairo_scale(c, across, down);
        }
        cairo_set_source_surface(c, picture.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_BEST);
        cairo_paint(c);
    });
}

// Null means the character is not listed, which keeps it apart from a listed 0. The pointer refers
// into the list and the first match wins.
template <class Value>
const Value* find(const std::vector<std::pair<char32_t, Value>>& list, char32_t c) {
    for (const auto& [character, value] : list) {
        if (character == c) return &value;
    }
    return nullptr;
}

/// The laid rectangle that a glyph of this size at (x, y) would come closer to than `gap`, or none.
const FontGlyph* inTheWay(const std::vector<FontGlyph>& laid, int x, int y, int width, int height) {
    for (const auto& other : laid) {
        if (other.width == 0) continue;
        // With another glyph at x 10, 20 wide, the first free x to its right is 32, the gap
        // included.
        if (x < other.x + other.width + gap && other.x < x + width + gap && y < other.y + other.height + gap &&
            other.y < y + height + gap)
            return &other;
    }
    return nullptr;
}

// The most specific setting wins: the character's own, then the blank's, the fixed one, the shared
// digit advance, and last the measured one. Equal digits keep a number's width steady as its value
// changes.
int advanceOf(const FontVariantStyle& style, char32_t c, int drawn, int digitAdvance) {
    if (const int* advance = find(style.advances, c)) return *advance;
    if (c == U' ' && style.blankAdvance) return *style.blankAdvance;
    if (style.fixedAdvance) return *style.fixedAdvance;
    if (isDigit(c)) return digitAdvance;
    return drawn;
}

}  // namespace

FontSheet drawFontSheet(const FontVariantStyle& style, const std::u32string& characters, const std::string& fontface,
                        const std::string& where) {
    // The digit zero stands for the whole font where the variant gives no metrics. With baseline
    // 30, height 40 and outline 4, the base is 32 and the line height 44.
    const TextMeasure zero = measureText(style.text, "0");
    const int base = style.base.value_or(int(std::lround(zero.baseline + style.text.outlineWidth / 2)));
    const int lineHeight = style.lineHeight.value_or(int(std::lround(zero.height + style.text.outlineWidth)));
    std::u32string set = characters;
    if (set.find(U' ') == std::u32string::npos) set += U' ';
    // unique() removes only neighbouring duplicates, so the sort must come first. It also puts the
    // descriptor's frames in code point order.
    std::ranges::sort(set);
    set.erase(std::unique(set.begin(), set.end()), set.end());

    std::vector<DrawnGlyph> glyphs;
    int widestDigit = 0;
    for (const char32_t c : set) {
        const std::string text = utf8::encode(std::u32string(1, c));
        if (c != U' ' && !hasAllGlyphs(style.text, text)) {
            throw BuildError(fmt::format("{}: the face has no glyph for \"{}\"", where, text));
        }
        glyphs.push_back(drawGlyph(style, c, base));
        if (isDigit(c)) widestDigit = std::max(widestDigit, glyphs.back().glyph.xadvance);
    }
    // With the widest digit at 20 and an outline of 3, half the outline rounds to 2 and digits
    // advance by 22.
    const int digitAdvance = style.digitAdvance.value_or(widestDigit + int(std::lround(style.text.outlineWidth * 0.5)));

    FontSheet sheet{.descriptor = {.info = {.lineHeight = lineHeight, .base = base, .fontface = fontface}},
                    .picture = Canvas(1, 1)};
    // The glyphs laid by their rows first, so that the packing goes round them.
    std::vector<FontGlyph> laid;
    int right = 0, bottom = 0;
    for (auto& drawn : glyphs) {
        const GlyphRow* row = find(style.rows, drawn.glyph.id);
        if (!row) continue;
        // The row replaces all measured metrics; the advance rules, shift and offsets further down
        // do not touch such a glyph.
        drawn.glyph = {.id = drawn.glyph.id,
                       .x = row->x,
                       .y = row->y,
                       .width = row->width,
                       .height = row->height,
                       .xadvance = row->xadvance,
                       .xoffset = row->xoffset,
                       .yoffset = row->yoffset};
        if (row->width > 0 && row->height > 0) {
            // A blank was left with its 1x1 picture, so there is nothing to fit into the row's
            // box.
            if (drawn.picture.width() <= 1)
                throw BuildError(fmt::format("{}: a row gives ink to a blank glyph", where));
            drawn.picture = fitted(drawn.picture, row->width, row->height, style.rowCells);
        }
        // The sheet holds every row's place, an empty one's too.
        right = std::max(right, row->x + row->width + gap);
        bottom = std::max(bottom, row->y + row->height + gap);
        laid.push_back(drawn.glyph);
    }
    int x = gap, y = gap, shelf = 0;
    for (auto& drawn : glyphs) {
        FontGlyph& glyph = drawn.glyph;
        // Already placed, but added here and not in the loop above, so that the frames keep their
        // sorted order.
        if (find(style.rows, glyph.id)) {
            sheet.descriptor.frames.push_back(glyph);
            continue;
        }
        glyph.xadvance = advanceOf(style, glyph.id, glyph.xadvance, digitAdvance);
        if (glyph.id == U' ') {
            // A space takes no room on the sheet; only its advance is carried over.
            glyph = {.id = U' ', .xadvance = glyph.xadvance, .yoffset = base};
        } else {
            glyph.xoffset += style.shiftX;
            glyph.yoffset += style.shiftY;
            // A character's own offset replaces the measured one and the shift, and is not added
            // to them.
            if (const int* xoffset = find(style.xoffsets, glyph.id)) glyph.xoffset = *xoffset;
            // Tries a spot, wraps if it is too far right, and jumps past any fixed glyph in the
            // way before trying again. Each retry moves right or down, so the loop ends. The test
            // x > gap lets a glyph wider than the sheet stand at the start of a shelf instead of
            // wrapping forever.
            for (;;) {
                if (x + glyph.width + gap > sheetWidth && x > gap) {
                    x = gap;
                    y += shelf + gap;
                    shelf = 0;
                }
                const FontGlyph* other = inTheWay(laid, x, y, glyph.width, glyph.height);
                if (!other) break;
                x = other->x + other->width + gap;
            }
            glyph.x = x;
            glyph.y = y;
            x += glyph.width + gap;
            right = std::max(right, x);
            shelf = std::max(shelf, glyph.height);
        }
        sheet.descriptor.frames.push_back(glyph);
    }
    // The height covers both the last shelf and the lowest fixed row; a font with nothing but
    // blanks still gets a width of 4.
    sheet.picture = Canvas(std::max(right, 4), std::max(y + shelf + gap, bottom));
    for (const auto& drawn : glyphs) {
        if (drawn.glyph.width > 0) sheet.picture.blit(drawn.picture, drawn.glyph.x, drawn.glyph.y);
    }
    sheet.descriptor.indexFrames();
    return sheet;
}

}  // namespace fivefold
