/*
 * Lays out labelled pictures on one canvas and writes it as a PNG. writeContactSheet computes its
 * size from the number of items and then loads, shrinks and draws each picture inside the painter.
 * writeContactList must load its pictures first, as their own sizes decide the size of the canvas.
 * An unreadable picture makes readPng throw before the output file is touched.
 */
#include "assetBuilder/core/contactSheet.h"

#include <algorithm>

#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textPainter.h"

namespace fivefold {

namespace {

constexpr int labelHeight = 22;
constexpr int titleHeight = 48;
constexpr int pad = 10;
// Shared by contactLabel, which measures with it, and writeContactSheet, which draws with it; the
// two must agree or fitted labels would overrun their tiles.
const TextStyle labelStyle{.weight = 400, .size = 13, .fill = Color::rgb(0xe8e4ff)};

// Fills a square with 12-pixel cells counted from (x, y). The clip trims the last ones: size 100
// takes 9 cells a side, the ninth starting at 96 and cut to 4 pixels. The restore undoes the clip
// for whatever is drawn next.
void checker(cairo_t* context, double x, double y, double size) {
    cairo_save(context);
    cairo_rectangle(context, x, y, size, size);
    cairo_clip(context);
    for (int row = 0; row * 12 < size; ++row) {
        for (int column = 0; column * 12 < size; ++column) {
            // A light ground: the night creatures and the ink of every figure read against it.
            const double shade = (row + column) % 2 ? 0.72 : 0.80;
            cairo_set_source_rgb(context, shade, shade, shade + 0.05);
            cairo_rectangle(context, x + column * 12, y + row * 12, 12, 12);
            cairo_fill(context);
        }
    }
    cairo_restore(context);
}

/// Drops the last character of UTF-8 `text`.
void dropLast(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80) text.pop_back();
    // The loop has removed the continuation bytes (10xxxxxx), so this takes the lead byte or a
    // one-byte character: "é" is C3 A9 and loses A9 above, then C3 here.
    if (!text.empty()) text.pop_back();
}

}  // namespace

std::string contactLabel(const ContactItem& item, int width) {
    const auto fits = [&](const std::string& text) { return measureText(labelStyle, text).width <= width; };
    if (item.name.empty()) {
        // Each pass replaces three leading characters by two dots and so shortens the text by one:
        // "abcdef" becomes "..def", then "..ef". At 4 characters it stops, fitting or not.
        std::string text = item.label;
        while (text.size() > 4 && !fits(text)) text = ".." + text.substr(3);
        return text;
    }
    const std::string whole = item.label + " " + item.name;
    if (fits(whole)) return whole;
    // Characters go from the end until the label fits, and spaces left there go too: "Goblin King"
    // passes through "Goblin K…" to "Goblin…", never "Goblin …".
    std::string name = item.name;
    while (!name.empty()) {
        dropLast(name);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        const std::string shortened = item.label + " " + name + "\u2026";
        if (!name.empty() && fits(shortened)) return shortened;
    }
    // Not even one character of the name fits, so the id stands alone, even where it is wider than
    // the tile itself.
    return item.label;
}

void writeContactSheet(const std::filesystem::path& file, std::string_view title, const std::vector<ContactItem>& items,
                       int tile, int columns) {
    // No more columns than items, but at least one, so that an empty list does not divide by zero
    // below.
    columns = std::max(1, std::min(columns, int(items.size())));
    // Rounds up: 10 items in 8 columns take (10 + 7) / 8 = 2 rows. With tiles of 180 the sheet is
    // then 10 + 8 * 190 = 1530 pixels wide and 48 + 2 * 212 + 10 = 482 high.
    const int rows = (int(items.size()) + columns - 1) / columns;
    const int cellWidth = tile + pad, cellHeight = tile + labelHeight + pad;
    const int width = pad + columns * cellWidth, height = titleHeight + rows * cellHeight + pad;
    Canvas sheet = Canvas::painted(width, height, 1, [&](cairo_t* context) {
        cairo_set_source_rgb(context, 0.13, 0.12, 0.24);
        cairo_paint(context);
        const TextStyle heading{.size = 26, .fill = Color::rgb(0xf4c95d), .outlineWidth = 3};
        drawText(context, heading, title, {double(pad), 6});
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int row = int(i) / columns, column = int(i) % columns;
            const double x = pad + column * cellWidth, y = titleHeight + row * cellHeight;
            checker(context, x, y, tile);
            const Canvas picture = readPng(items[i].picture);
            // Capped at 1, so small pictures are not enlarged. A 360 x 180 picture in a 180 tile
            // gets 0.5, becomes 180 x 90 and sits 45 pixels down.
            const double scale = std::min(1.0, double(tile) / std::max(picture.width(), picture.height()));
            cairo_save(context);
            // Comes before the scaling, so the centring offset counts in sheet pixels.
            cairo_translate(context, x + (tile - picture.width() * scale) / 2,
                            y + (tile - picture.height() * scale) / 2);
            cairo_scale(context, scale, scale);
            cairo_set_source_surface(context, picture.surface(), 0, 0);
            cairo_paint(context);
            cairo_restore(context);
            drawText(context, labelStyle, contactLabel(items[i], tile), {x, y + tile + 2});
        }
    });
    writePng(sheet, file);
}

void writeContactList(const std::filesystem::path& file, std::string_view title, const std::vector<ContactRow>& rows) {
    constexpr int labelWidth = 170;
    // Runs parallel to `rows`: pictures[i] holds the loaded pictures of rows[i], and the painter
    // relies on that.
    std::vector<std::vector<Canvas>> pictures;
    // 600 is the least width. Pictures 100 and 200 wide need 170 + 110 + 210 + 10 = 500 and leave
    // it unchanged.
    int width = 600, height = titleHeight;
    for (const auto& row : rows) {
        auto& loaded = pictures.emplace_back();
        int rowWidth = labelWidth, rowHeight = labelHeight;
        for (const auto& picture : row.pictures) {
            loaded.push_back(readPng(picture));
            rowWidth += loaded.back().width() + pad;
            rowHeight = std::max(rowHeight, loaded.back().height());
        }
        width = std::max(width, rowWidth + pad);
        height += rowHeight + pad;
    }
    Canvas sheet = Canvas::painted(width, height + pad, 1, [&](cairo_t* context) {
        cairo_set_source_rgb(context, 0.13, 0.12, 0.24);
        cairo_paint(context);
        drawText(context, {.size = 26, .fill = Color::rgb(0xf4c95d), .outlineWidth = 3}, title, {double(pad), 6});
        const TextStyle label{.weight = 400, .size = 15, .fill = Color::rgb(0xe8e4ff)};
        double y = titleHeight;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            drawText(context, label, rows[i].label, {double(pad), y});
            // Steps through the same widths, heights and padding as the measuring loop above; a
            // change to one needs the same change in the other, or pictures run off the canvas.
            double x = labelWidth, rowHeight = labelHeight;
            for (const auto& picture : pictures[i]) {
                checker(context, x, y, 0);
                cairo_set_source_surface(context, picture.surface(), x, y);
                cairo_paint(context);
                x += picture.width() + pad;
                rowHeight = std::max(rowHeight, double(picture.height()));
            }
            y += rowHeight + pad;
        }
    });
    writePng(sheet, file);
}

}  // namespace fivefold
