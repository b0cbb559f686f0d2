#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/displayObject.h"
#include "engine/display/imageSheet.h"

namespace fivefold {

/// A whole picture or one frame of a sheet. A trimmed frame keeps the size of its cell: the anchor and mirroring
/// refer to the cell, and the picture is drawn at its offset within it. A missing picture draws nothing.
class Picture : public DisplayObject {
public:
    Picture() = default;
    Picture(std::string file, std::shared_ptr<Texture> texture);
    Picture(std::shared_ptr<const ImageSheet> sheet, std::size_t frame);

    /// The shown size in the picture's own units; starts as the picture's or the cell's size.
    double width = 0, height = 0;

    const std::string& file() const { return file_; }
    /// The frame's name, or the empty text for a whole picture.
    const std::string& frameName() const;
    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }
    bool missing() const { return !texture_; }

    Rect extent() const override { return {0, 0, width, height}; }
    Point anchorOffset() const override { return {anchor.x * width, anchor.y * height}; }
    void draw(DrawWalk& walk) const override;

protected:
    /// Shows another frame of the same sheet; the shown size follows the cell when it was not changed.
    void showFrame(std::size_t frame);
    std::size_t frame() const { return frame_; }

private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
    Size textureSize_;  ///< Asked once: the draw walk needs it every frame.
    std::shared_ptr<const ImageSheet> sheet_;
    std::size_t frame_ = 0;
};

/// A plain filled rectangle, also used as an invisible extent or touch catcher (fill alpha 0 still takes touches).
class Rectangle : public DisplayObject {
public:
    Rectangle() = default;
    Rectangle(Size size, Color fill) : width(size.width), height(size.height), fill(fill) {}

    double width = 0, height = 0;
    Color fill;

    Rect extent() const override { return {0, 0, width, height}; }
    Point anchorOffset() const override { return {anchor.x * width, anchor.y * height}; }
    void draw(DrawWalk& walk) const override;
};

}  // namespace fivefold
