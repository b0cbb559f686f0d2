#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include <cairo.h>

namespace fivefold {

/// Draws in content units onto a context that the caller has scaled.
using Painter = std::function<void(cairo_t*)>;

/// A box of pixels; empty when width or height is 0.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A picture in memory: premultiplied ARGB, one 32-bit word a pixel.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// A canvas of `width` x `height` units at `scale` pixels a unit, painted by `painter`.
    static Canvas painted(int width, int height, double scale, const Painter& painter);

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }
    std::span<const std::uint32_t> row(int y) const;

    /// The smallest box holding every pixel that is not wholly transparent.
    PixelBox inkBox() const;
    Canvas crop(const PixelBox& box) const;
    void blit(const Canvas& source, int x, int y);
    bool samePixels(const Canvas& other) const;

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

/// Runs `painter` on `canvas` with `scale` pixels a unit and the origin moved to (x, y) units.
void paintInto(Canvas& canvas, double scale, double x, double y, const Painter& painter);

}  // namespace fivefold
