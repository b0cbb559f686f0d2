/*
 * Draws whole pictures, sheet frames and filled rectangles as quads for the draw walk. A sheet
 * frame's rectangle stays in content units and is scaled to the loaded texture only when drawn. A
 * sheet without frames leaves the picture without a texture, so once the texture test in draw has
 * passed, the frame list can be indexed.
 */
#include "engine/display/picture.h"

#include "engine/display/drawWalk.h"

namespace fivefold {

Rect ImageSheet::source(const SheetFrame& frame) const {
    if (!texture || frames.contentSize.width <= 0 || frames.contentSize.height <= 0) return frame.source;
    const Size size = texture->size();
    // A sheet 100 content units wide loaded as a texture 200 wide gives 2, so a frame at x 30 is
    // read from x 60.
    const double across = size.width / frames.contentSize.width;
    const double down = size.height / frames.contentSize.height;
    return {frame.source.x * across, frame.source.y * down, frame.source.width * across, frame.source.height * down};
}

Picture::Picture(std::string file, std::shared_ptr<Texture> texture)
    : file_(std::move(file)), texture_(std::move(texture)) {
    if (texture_) {
        textureSize_ = texture_->size();
        width = textureSize_.width;
        height = textureSize_.height;
    }
}

// Members initialise in declaration order, so file_ and texture_ read `sheet` before sheet_ moves
// from it.
Picture::Picture(std::shared_ptr<const ImageSheet> sheet, std::size_t frame)
    : file_(sheet ? sheet->file : std::string()), texture_(sheet ? sheet->texture : nullptr), sheet_(std::move(sheet)) {
    if (!sheet_ || sheet_->frames.frames.empty()) {
        texture_ = nullptr;
        return;
    }
    frame_ = std::min(frame, sheet_->frames.frames.size() - 1);
    const Size cell = sheet_->frames.frames[frame_].cell;
    width = cell.width;
    height = cell.height;
}

const std::string& Picture::frameName() const {
    static const std::string none;
    return sheet_ && !sheet_->frames.frames.empty() ? sheet_->frames.frames[frame_].name : none;
}

void Picture::showFrame(std::size_t frame) {
    if (!sheet_ || frame >= sheet_->frames.frames.size() || frame == frame_) return;
    const Size before = sheet_->frames.frames[frame_].cell;
    const Size cell = sheet_->frames.frames[frame].cell;
    // The size follows only if both sides still match the old cell; a 40 wide cell shown at 80
    // stays at 80.
    if (width == before.width && height == before.height) {
        width = cell.width;
        height = cell.height;
    }
    frame_ = frame;
}

void Picture::draw(DrawWalk& walk) const {
    if (!texture_) return;
    if (!sheet_) {
        walk.quad(texture_.get(), {0, 0, textureSize_.width, textureSize_.height}, extent());
        return;
    }
    const SheetFrame& frame = sheet_->frames.frames[frame_];
    // The cell's sides are divisors below.
    if (frame.cell.width <= 0 || frame.cell.height <= 0) return;
    // The trimmed picture keeps its place within the cell when the cell is shown at another size.
    const double across = width / frame.cell.width;
    const double down = height / frame.cell.height;
    // A 40 wide cell shown at 80 doubles both offset and size: a piece 30 wide at offset 5 is
    // drawn 60 wide at 10.
    const Rect area{frame.offset.x * across, frame.offset.y * down, frame.source.width * across,
                    frame.source.height * down};
    walk.quad(texture_.get(), sheet_->source(frame), area);
}

void Rectangle::draw(DrawWalk& walk) const {
    if (fill.alpha > 0) walk.quad(nullptr, {0, 0, 1, 1}, extent(), fill);
}

}  // namespace fivefold
