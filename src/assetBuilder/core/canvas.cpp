/*
 * Wraps a cairo image surface that one Canvas owns and destroys. Drawing goes through a
 * short-lived cairo context (paintInto, blit) and ends with a flush, so that row() can then read
 * the words straight from the surface's memory. inkBox and samePixels work through row(), while
 * painted and crop build a new canvas and hand it out by move.
 */
#include "assetBuilder/core/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

// Sides below 1 become 1, so cropping to an empty box still gives a 1 x 1 canvas.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw BuildError("cannot make a picture that large");
}

Canvas::~Canvas() {
    if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_), height_(other.height_) {}

// Swapping leaves the old surface with `other`, whose destructor releases it.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    return *this;
}

Canvas Canvas::painted(int width, int height, double scale, const Painter& painter) {
    // Rounded to the nearest pixel: 33 units at scale 0.5 are 16.5 and give 17 pixels.
    Canvas canvas(int(std::lround(width * scale)), int(std::lround(height * scale)));
    paintInto(canvas, scale, 0, 0, painter);
    return canvas;
}

void paintInto(Canvas& canvas, double scale, double x, double y, const Painter& painter) {
    // Released even when the painter throws on bad input.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(canvas.surface()), &cairo_destroy);
    cairo_scale(context.get(), scale, scale);
    // Translating after scaling makes x and y count in units: x = 5 at scale 2 moves the drawing
    // 10 pixels.
    cairo_translate(context.get(), x, y);
    painter(context.get());
    cairo_surface_flush(canvas.surface());
}

// The span looks into the surface's own memory, so it must not outlive the canvas. `y` is not
// checked and must lie in 0 to height - 1.
std::span<const std::uint32_t> Canvas::row(int y) const {
    const auto* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return {reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride), std::size_t(width_)};
}

PixelBox Canvas::inkBox() const {
    // The starting values are inside out, so the first inked pixel replaces them all; `right`
    // still at -1 means there was none.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        const auto pixels = row(y);
        for (int x = 0; x < width_; ++x) {
            if ((pixels[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 gives x = 3 and width 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

Canvas Canvas::crop(const PixelBox& box) const {
    Canvas result(box.width, box.height);
    result.blit(*this, -box.x, -box.y);
    return result;
}

void Canvas::blit(const Canvas& source, int x, int y) {
    cairo_t* context = cairo_create(surface_);
    // SOURCE replaces the target's pixels, alpha included, instead of blending. It would also
    // clear whatever lies outside the source picture, so the clip confines it: a 30 x 40 source at
    // (10, 20) touches just those 30 x 40 pixels.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(context, std::max(x, 0), std::max(y, 0), source.width_, source.height_);
    cairo_clip(context);
    cairo_set_source_surface(context, source.surface_, x, y);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_flush(surface_);
}

bool Canvas::samePixels(const Canvas& other) const {
    if (width_ != other.width_ || height_ != other.height_) return false;
    for (int y = 0; y < height_; ++y) {
        // Compared row by row because the stride may add padding bytes after the pixels.
        if (std::memcmp(row(y).data(), other.row(y).data(), std::size_t(width_) * 4) != 0) return false;
    }
    return true;
}

}  // namespace fivefold
