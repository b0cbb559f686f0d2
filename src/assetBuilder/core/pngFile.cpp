/*
 * Converts between Canvas pixels, which are premultiplied 32-bit words, and PNG rows, which are
 * separate R, G, B, A bytes with plain colour. writePng divides the alpha out and readPng
 * multiplies it back in, each one row at a time. Failures to open a file and errors that libpng
 * reports are thrown as BuildError with the file's name.
 */
#include "assetBuilder/core/pngFile.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>

#include "assetBuilder/core/buildError.h"

namespace fivefold {

namespace {

// Lets the unique_ptr close the file on every way out of a function, a thrown BuildError included.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File open(const std::filesystem::path& file, const char* mode) {
    File handle(std::fopen(file.c_str(), mode));
    if (!handle) throw BuildError(file.string() + ": cannot be opened");
    return handle;
}

// Half of alpha is added to round to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. `channel` must not exceed `alpha`, as holds for premultiplied pixels, or the result no
// longer fits a byte. Alpha 0 has no colour to recover and would divide by zero.
std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return alpha == 0 ? 0 : std::uint8_t((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

void writePng(const Canvas& canvas, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    File handle = open(file, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp then returns non-zero;
    // the branch frees its structs and throws instead.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw BuildError(file.string() + ": cannot be written");
    }
    png_init_io(png, handle.get());
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<std::uint8_t> line(std::size_t(canvas.width()) * 4);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto pixels = canvas.row(y);
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t p = pixels[x], alpha = p >> 24;
            // Shifting the word gives the channels in the same way on any byte order, while the
            // bytes of `line` follow the order PNG asks for.
            line[x * 4 + 0] = unpremultiply(p >> 16 & 0xff, alpha);
            line[x * 4 + 1] = unpremultiply(p >> 8 & 0xff, alpha);
            line[x * 4 + 2] = unpremultiply(p & 0xff, alpha);
            line[x * 4 + 3] = std::uint8_t(alpha);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

Canvas readPng(const std::filesystem::path& file) {
    File handle = open(file, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw BuildError(file.string() + ": is no PNG");
    }
    png_init_io(png, handle.get());
    png_read_info(png, info);
    // These conversions bring the different PNG kinds to 8-bit RGBA: palettes and low-depth greys
    // are expanded, 16-bit channels cut to 8, grey turned into RGB and a missing alpha filled with
    // 255. The row buffer of 4 bytes a pixel depends on all of them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Must follow the conversions, as it makes them take effect for the rows read below.
    png_read_update_info(png, info);
    const int width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
    Canvas canvas(width, height);
    auto* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    std::vector<std::uint8_t> line(std::size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, line.data(), nullptr);
        // The stride is in bytes, so the offset is added before the cast to words.
        auto* out = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t a = line[x * 4 + 3];
            // Rounded to nearest: 128 at alpha 128 gives (16384 + 127) / 255 = 64, the value that
            // unpremultiply turns back into 128.
            const auto pre = [&](int c) { return (std::uint32_t(line[x * 4 + c]) * a + 127) / 255; };
            out[x] = a << 24 | pre(0) << 16 | pre(1) << 8 | pre(2);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    // The pixels were written behind cairo's back, so it has to be told before it draws from this
    // surface.
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

}  // namespace fivefold
