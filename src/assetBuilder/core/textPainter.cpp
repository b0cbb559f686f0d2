/*
 * Lays text out with Pango and paints it as cairo paths. Measuring, the glyph check and drawing
 * all go through layoutFor, so they share fonts, spacing and options. Measuring needs no target
 * picture and uses a small context kept for each thread. drawText paints from back to front:
 * shadow, outline, then a plain or graded fill.
 */
#include "assetBuilder/core/textPainter.h"

#include <memory>

#include <pango/pangocairo.h>

namespace fivefold {

namespace {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutHandle = std::unique_ptr<PangoLayout, Unref>;

// Pango tries the families in the order of the list, so the CJK font serves the characters that
// the first family lacks. Any language but "zh-cn", "en" included, gets the TC form.
std::string families(const TextStyle& style) {
    const std::string cjk = style.language == "zh-cn" ? "Noto Sans CJK SC" : "Noto Sans CJK TC";
    return style.family + "," + cjk;
}

/// Hinting off and grey antialiasing: every thread and every scale lays a text out alike.
void setOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
}

// The caller owns the result and must drop it through LayoutHandle. Options and language are
// changed on the layout's context, which a layout does not notice by itself, hence the call to
// pango_layout_context_changed.
LayoutHandle layoutFor(cairo_t* cairo, const TextStyle& style, std::string_view text) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    setOptions(pango_layout_get_context(layout));
    pango_context_set_language(pango_layout_get_context(layout), pango_language_from_string(style.language.c_str()));
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families(style).c_str());
    pango_font_description_set_weight(font, PangoWeight(style.weight));
    // Absolute sizes are in device units rather than points, times PANGO_SCALE (1024): size 24
    // becomes 24576.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (style.letterSpacing != 0) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(int(style.letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    if (style.centred) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // The length is passed because a string_view need not end in a zero byte.
    pango_layout_set_text(layout, text.data(), int(text.size()));
    return LayoutHandle(layout);
}

/// A scratch context for measuring, one per thread.
cairo_t* measuringContext() {
    thread_local std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cairo = cairo_create(surface);
        // The context holds its own reference to the surface, so only this one is given up.
        cairo_surface_destroy(surface);
        return std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo, &cairo_destroy);
    }();
    return context.get();
}

void setColor(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

}  // namespace

TextMeasure measureText(const TextStyle& style, std::string_view text) {
    const LayoutHandle layout = layoutFor(measuringContext(), style, text);
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout.get(), &ink, &logical);
    const double unit = PANGO_SCALE;
    // A stroke lies half on each side of its path. Outline 4 and drop 3 move the ink's left and
    // top edges out by 2, and make it 4 wider and 4 + 3 = 7 higher. Width, height and baseline
    // leave the outline out.
    const double grow = style.outlineWidth / 2;
    return {.width = logical.width / unit,
            .height = logical.height / unit,
            .baseline = pango_layout_get_baseline(layout.get()) / unit,
            .ink = {ink.x / unit - grow, ink.y / unit - grow, ink.width / unit + 2 * grow,
                    ink.height / unit + 2 * grow + style.shadowDrop}};
}

bool hasAllGlyphs(const TextStyle& style, std::string_view text) {
    const LayoutHandle layout = layoutFor(measuringContext(), style, text);
    return pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
}

void drawText(cairo_t* context, const TextStyle& style, std::string_view text, Point at) {
    const LayoutHandle layout = layoutFor(context, style, text);
    cairo_save(context);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    if (style.shadowDrop > 0) {
        cairo_move_to(context, at.x, at.y + style.shadowDrop);
        pango_cairo_layout_path(context, layout.get());
        setColor(context, {style.outline.red, style.outline.green, style.outline.blue, style.outline.alpha * 0.6f});
        cairo_set_line_width(context, style.outlineWidth);
        // Stroking with preserve keeps the path for the fill, which then uses it up, so the text
        // itself starts from an empty path.
        cairo_stroke_preserve(context);
        cairo_fill(context);
    }
    cairo_move_to(context, at.x, at.y);
    pango_cairo_layout_path(context, layout.get());
    if (style.outlineWidth > 0) {
        setColor(context, style.outline);
        cairo_set_line_width(context, style.outlineWidth);
        // The fill comes later and covers the inner half of the stroke: an outline of 4 shows 2
        // around opaque letters.
        cairo_stroke_preserve(context);
    }
    if (style.fillBottom) {
        // The fade runs over the ink box, outline and shadow included. With ink 40 high the fill
        // colour is pure down to 10, blends until 32, and is the bottom colour from there on.
        const TextMeasure measure = measureText(style, text);
        cairo_pattern_t* gradient =
            cairo_pattern_create_linear(0, at.y + measure.ink.y, 0, at.y + measure.ink.y + measure.ink.height);
        cairo_pattern_add_color_stop_rgba(gradient, 0.25, style.fill.red, style.fill.green, style.fill.blue, 1);
        const Color bottom = *style.fillBottom;
        cairo_pattern_add_color_stop_rgba(gradient, 0.8, bottom.red, bottom.green, bottom.blue, 1);
        cairo_set_source(context, gradient);
        cairo_fill(context);
        cairo_pattern_destroy(gradient);
    } else {
        setColor(context, style.fill);
        cairo_fill(context);
    }
    cairo_restore(context);
}

}  // namespace fivefold
