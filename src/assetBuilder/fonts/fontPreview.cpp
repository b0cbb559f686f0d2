/*
 * Measures the text by summing advances, then copies each glyph's rectangle from the sheet at a
 * moving pen; characters without a glyph are skipped in both passes, so width and drawing agree.
 */
#include "assetBuilder/fonts/fontPreview.h"

#include <algorithm>

namespace fivefold {

Canvas previewBitmapText(const FontDescriptor& font, const Canvas& sheet, std::u32string_view text) {
    int width = 0;
    for (const char32_t c : text) {
        if (const FontGlyph* glyph = font.glyph(c)) width += glyph->xadvance;
    }
    // One line height of room on either side holds glyphs that reach beyond their advance.
    Canvas canvas(width + 2 * font.info.lineHeight, font.info.lineHeight + 8);
    cairo_t* context = cairo_create(canvas.surface());
    int pen = font.info.lineHeight;
    for (const char32_t c : text) {
        const FontGlyph* glyph = font.glyph(c);
        if (!glyph) continue;
        if (glyph->width > 0) {
            const int x = pen + glyph->xoffset, y = 4 + glyph->yoffset;
            // Shifts the whole sheet so that the glyph's corner lands on (x, y); the rectangle
            // then keeps its neighbours out.
            cairo_set_source_surface(context, sheet.surface(), x - glyph->x, y - glyph->y);
            cairo_rectangle(context, x, y, glyph->width, glyph->height);
            cairo_fill(context);
        }
        pen += glyph->xadvance;
    }
    cairo_destroy(context);
    cairo_surface_flush(canvas.surface());
    return canvas;
}

}  // namespace fivefold
