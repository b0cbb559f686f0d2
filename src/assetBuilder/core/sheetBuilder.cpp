/*
 * Turns named frames into one packed sheet and writes it out. packSheet sorts the frames, paints
 * each at one pixel per unit to measure its visible box, and lets a later frame reuse an earlier
 * identical picture. pack then places the pieces, and paintScale paints the unshared ones afresh
 * at each scale. Pieces stand in the order of the sorted frames, so an index means the same in
 * both lists; neither may be reordered alone.
 */
#include "assetBuilder/core/sheetBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

namespace {

/// Room around a cell in which a stray stroke is caught.
constexpr int margin = 16;
constexpr int gap = 2;
// In units, for both sides of the sheet. As 2 x 2048 is just 4096, scales 1 and 2 stay within the
// picture limit below.
constexpr int maxSheet = 2048;
constexpr int maxPicture = 4096;

struct Piece {
    std::size_t frame;
    PixelBox box;        ///< Of the visible part within the cell, in units.
    int shareWith = -1;  ///< An earlier piece with the same pixels.
    int x = 0, y = 0;
};

// Leaves the picture that packSheet compares in `picture`, cropped to its ink if the frame is
// trimmed and not empty. A 64 x 64 cell is painted on a 96 x 96 canvas; ink starting at 26, 20
// there gives a box at 10, 4, counted from the cell's corner.
Piece measure(std::string_view file, const FrameSource& frame, std::size_t index, Canvas& picture) {
    picture = Canvas::painted(frame.cellWidth + 2 * margin, frame.cellHeight + 2 * margin, 1.0, [&](cairo_t* c) {
        cairo_translate(c, margin, margin);
        frame.paint(c);
    });
    PixelBox ink = picture.inkBox();
    const PixelBox cell{margin, margin, frame.cellWidth, frame.cellHeight};
    if (!ink.empty() && (ink.x < cell.x || ink.y < cell.y || ink.x + ink.width > cell.x + cell.width ||
                         ink.y + ink.height > cell.y + cell.height)) {
        throw BuildError(fmt::format("{}: frame \"{}\": draws outside its {} x {} cell", file, frame.name,
                                     frame.cellWidth, frame.cellHeight));
    }
    if (!frame.trim) return {index, {0, 0, frame.cellWidth, frame.cellHeight}};
    // An empty frame is one transparent unit in the cell's corner.
    if (ink.empty()) return {index, {0, 0, 1, 1}};
    picture = picture.crop(ink);
    return {index, {ink.x - margin, ink.y - margin, ink.width, ink.height}};
}

/// Shelf packing at a given width; returns the height used.
int shelve(std::vector<Piece*>& order, int width) {
    int x = gap, y = gap, shelf = 0;
    for (Piece* piece : order) {
        if (piece->shareWith >= 0) continue;
        // At width 24 two pieces 10 wide need two shelves, as the second would reach 2 + 10 + 2 +
        // 10 + 2 = 26. The test on x keeps the first piece of a shelf from opening another.
        if (x + piece->box.width + gap > width && x > gap) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        piece->x = x;
        piece->y = y;
        x += piece->box.width + gap;
        shelf = std::max(shelf, piece->box.height);
    }
    return y + shelf + gap;
}

void pack(std::string_view file, std::vector<Piece>& pieces, int& width, int& height) {
    std::vector<Piece*> order;
    long area = 0;
    int widest = 0;
    for (auto& piece : pieces) {
        order.push_back(&piece);
        if (piece.shareWith >= 0) continue;
        area += long(piece.box.width + gap) * (piece.box.height + gap);
        widest = std::max(widest, piece.box.width + 2 * gap);
    }
    // Tall pieces go first, so that a shelf holds pieces of like height. Equal heights stay in
    // name order, which keeps the layout repeatable.
    std::ranges::stable_sort(order, std::greater{}, [](const Piece* p) { return p->box.height; });
    long bestArea = -1;
    int bestWidth = 0;
    // Keeps the width that covers the smallest area. Four 30 x 30 pieces start at 64, the root of
    // 4 x 32 x 32, and stack to 34 x 130 = 4420; at 80 they stand two by two in 66 x 66 = 4356,
    // which wins. A start above 2048 skips the loop and ends in the error.
    for (int tryWidth = std::max(widest, int(std::sqrt(double(area)))); tryWidth <= maxSheet; tryWidth += 16) {
        const int used = shelve(order, tryWidth);
        int right = 0;
        for (const Piece* piece : order) right = std::max(right, piece->x + piece->box.width + gap);
        if (used <= maxSheet && (bestArea < 0 || long(right) * used < bestArea)) {
            bestArea = long(right) * used;
            bestWidth = tryWidth;
        }
        if (used < tryWidth / 2) break;
    }
    if (bestArea < 0) throw BuildError(fmt::format("{}: the frames do not fit a sheet of 2048 units", file));
    // Later tries have overwritten the positions, so the best width is laid out again.
    height = shelve(order, bestWidth);
    width = 0;
    for (const Piece* piece : order) width = std::max(width, piece->x + piece->box.width + gap);
    for (auto& piece : pieces) {
        // One lookup is enough: packSheet points shareWith only at pieces that do not share
        // themselves.
        if (piece.shareWith >= 0) {
            piece.x = pieces[piece.shareWith].x;
            piece.y = pieces[piece.shareWith].y;
        }
    }
}

Canvas paintScale(const std::vector<FrameSource>& frames, const std::vector<Piece>& pieces, int width, int height,
                  int scale) {
    Canvas picture(width * scale, height * scale);
    for (const auto& piece : pieces) {
        if (piece.shareWith >= 0) continue;
        const FrameSource& frame = frames[piece.frame];
        // A fresh context for each piece drops the last one's clip and transform. The clip is set
        // in pixels, before scaling, and the shift in units, after it: box.x 5 and piece.x 2 give
        // -3, which brings the cell's column 5 to the sheet's column 2.
        cairo_t* context = cairo_create(picture.surface());
        cairo_rectangle(context, piece.x * scale, piece.y * scale, piece.box.width * scale, piece.box.height * scale);
        cairo_clip(context);
        cairo_scale(context, scale, scale);
        cairo_translate(context, piece.x - piece.box.x, piece.y - piece.box.y);
        frame.paint(context);
        cairo_destroy(context);
    }
    cairo_surface_flush(picture.surface());
    return picture;
}

}  // namespace

std::string scaledName(std::string_view file, int scale, std::string_view extension) {
    return scale == 1 ? fmt::format("{}{}", file, extension) : fmt::format("{}@{}x{}", file, scale, extension);
}

PackedSheet packSheet(std::string_view file, std::vector<FrameSource> frames, const std::vector<int>& scales) {
    std::ranges::sort(frames, {}, &FrameSource::name);
    // Sorting has put equal names side by side, so comparing neighbours finds them.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].name == frames[i - 1].name) {
            throw BuildError(fmt::format("{}: frame \"{}\": named twice", file, frames[i].name));
        }
    }
    if (frames.empty()) throw BuildError(fmt::format("{}: has no frames", file));
    std::vector<Piece> pieces;
    std::vector<Canvas> visible;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Canvas picture(1, 1);
        pieces.push_back(measure(file, frames[i], i, picture));
        for (std::size_t j = 0; j < i && frames[i].trim; ++j) {
            if (pieces[j].shareWith < 0 && frames[j].trim && visible[j].samePixels(picture) &&
                pieces[j].box.width > 1) {
                pieces[i].shareWith = int(j);
                break;
            }
        }
        visible.push_back(std::move(picture));
    }
    int width = 0, height = 0;
    pack(file, pieces, width, height);
    PackedSheet sheet{.descriptor = {.contentWidth = width, .contentHeight = height}};
    for (const auto& piece : pieces) {
        const FrameSource& frame = frames[piece.frame];
        SheetDescriptorFrame record{
            .name = frame.name, .x = piece.x, .y = piece.y, .width = piece.box.width, .height = piece.box.height};
        const bool fills = piece.box.width == frame.cellWidth && piece.box.height == frame.cellHeight;
        // A shared piece keeps its own box: one shape at 4, 6 in one cell and 9, 6 in another has
        // a single place on the sheet but sourceX 4 and 9.
        if (!fills || (piece.box.width == 1 && piece.box.height == 1)) {
            record.sourceX = piece.box.x;
            record.sourceY = piece.box.y;
            record.sourceWidth = frame.cellWidth;
            record.sourceHeight = frame.cellHeight;
        }
        sheet.descriptor.frames.push_back(record);
    }
    for (const int scale : scales) {
        if (width * scale > maxPicture || height * scale > maxPicture) continue;
        sheet.pictures.emplace_back(scale, paintScale(frames, pieces, width, height, scale));
    }
    return sheet;
}

void writeSheet(JobOutput& output, std::string_view file, const PackedSheet& sheet) {
    for (const auto& [scale, picture] : sheet.pictures) output.writePng(scaledName(file, scale), picture);
    output.writeText(fmt::format("{}.json", file), writeSheetDescriptor(sheet.descriptor));
}

}  // namespace fivefold
