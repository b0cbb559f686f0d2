#include "assetBuilder/fonts/fontSheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"
#include "engine/core/utf8.h"

namespace fivefold {

namespace {

constexpr int gap = 2;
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
    const int margin = int(style.text.size);
    const int width = int(measure.width * style.stretch) + 2 * margin, height = int(measure.height) + 2 * margin;
    const double penX = margin, lineTop = margin;
    Canvas scratch = Canvas::painted(width, height, 1, [&](cairo_t* c) {
        cairo_translate(c, penX, 0);
        cairo_scale(c, style.stretch, 1);
        drawText(c, style.text, text, {0, lineTop + base - measure.baseline});
    });
    const PixelBox ink = scratch.inkBox();
    DrawnGlyph drawn{.glyph = {.id = character, .xadvance = int(std::lround(measure.width * style.stretch))}};
    if (ink.empty()) return drawn;
    PixelBox box = ink;
    if (style.cellWidth && *style.cellWidth > box.width) {
        box.x -= (*style.cellWidth - box.width) / 2;
        box.width = *style.cellWidth;
    }
    drawn.glyph.width = box.width;
    drawn.glyph.height = box.height;
    drawn.glyph.xoffset = box.x - int(penX);
    drawn.glyph.yoffset = box.y - int(lineTop);
    drawn.picture = scratch.crop(box);
    return drawn;
}

int advanceOf(const FontVariantStyle& style, char32_t c, int drawn, int digitAdvance) {
    for (const auto& [character, advance] : style.advances) {
        if (character == c) return advance;
    }
    if (c == U' ' && style.blankAdvance) return *style.blankAdvance;
    if (style.fixedAdvance) return *style.fixedAdvance;
    if (isDigit(c)) return digitAdvance;
    return drawn;
}

}  // namespace

FontSheet drawFontSheet(const FontVariantStyle& style, const std::u32string& characters, const std::string& fontface,
                        const std::string& where) {
    const TextMeasure zero = measureText(style.text, "0");
    const int base = style.base.value_or(int(std::lround(zero.baseline + style.text.outlineWidth / 2)));
    const int lineHeight = style.lineHeight.value_or(int(std::lround(zero.height + style.text.outlineWidth)));
    std::u32string set = characters;
    if (set.find(U' ') == std::u32string::npos) set += U' ';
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
    const int digitAdvance = style.digitAdvance.value_or(widestDigit + int(std::lround(style.text.outlineWidth * 0.5)));

    FontSheet sheet{.descriptor = {.info = {.lineHeight = lineHeight, .base = base, .fontface = fontface}},
                    .picture = Canvas(1, 1)};
    int x = gap, y = gap, shelf = 0, right = 0;
    for (auto& drawn : glyphs) {
        FontGlyph& glyph = drawn.glyph;
        glyph.xadvance = advanceOf(style, glyph.id, glyph.xadvance, digitAdvance);
        if (glyph.id == U' ') {
            glyph = {.id = U' ', .xadvance = glyph.xadvance, .yoffset = base};
        } else {
            if (x + glyph.width + gap > sheetWidth && x > gap) {
                x = gap;
                y += shelf + gap;
                shelf = 0;
            }
            glyph.x = x;
            glyph.y = y;
            x += glyph.width + gap;
            right = std::max(right, x);
            shelf = std::max(shelf, glyph.height);
        }
        sheet.descriptor.frames.push_back(glyph);
    }
    sheet.picture = Canvas(std::max(right, 4), y + shelf + gap);
    for (const auto& drawn : glyphs) {
        if (drawn.glyph.width > 0) sheet.picture.blit(drawn.picture, drawn.glyph.x, drawn.glyph.y);
    }
    sheet.descriptor.indexFrames();
    return sheet;
}

}  // namespace fivefold
