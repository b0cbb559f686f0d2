/*
 * Parses SVG text with librsvg and draws it through cairo. load reads a file and hands its text to
 * parse, which lays the stylesheet over it and wraps the handle in an SvgPicture. The size worked
 * out in the constructor is what draw later divides by to stretch the picture, and library errors
 * leave as BuildError with the picture's name in front.
 */
#include "assetBuilder/core/svgPicture.h"

#include <librsvg/rsvg.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/textFile.h"

namespace fivefold {

void SvgPicture::Release::operator()(RsvgHandle* handle) const {
    g_object_unref(handle);
}

// Takes over the handle. If the size cannot be given in pixels, the viewBox supplies it.
SvgPicture::SvgPicture(RsvgHandle* handle, std::string name) : handle_(handle), name_(std::move(name)) {
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        RsvgRectangle viewBox{};
        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, nullptr, &hasHeight, nullptr, &hasViewBox, &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    size_ = {width, height};
}

SvgPicture SvgPicture::load(const std::filesystem::path& file, std::string_view stylesheet) {
    return parse(readTextFile(file), file.string(), stylesheet);
}

SvgPicture SvgPicture::parse(std::string_view svg, std::string_view name, std::string_view stylesheet) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = std::string(name) + ": not SVG: " + (error ? error->message : "");
        if (error) g_error_free(error);
        throw BuildError(message);
    }
    if (!stylesheet.empty() && !rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(stylesheet.data()),
                                                           stylesheet.size(), &error)) {
        std::string message = std::string(name) + ": bad palette: " + (error ? error->message : "");
        if (error) g_error_free(error);
        // No SvgPicture owns the handle yet, so it has to be released by hand before the throw.
        g_object_unref(handle);
        throw BuildError(message);
    }
    return SvgPicture(handle, std::string(name));
}

void SvgPicture::draw(cairo_t* context, Rect where) const {
    const RsvgRectangle viewport{where.x, where.y, where.width, where.height};
    cairo_save(context);
    // Stretch rather than keep the aspect, so that a template fills the size it is asked for.
    cairo_translate(context, where.x, where.y);
    // A 100 x 50 picture drawn into 200 x 200 is scaled by 2 and 4. The document is then rendered
    // at its own size, so the library finds matching proportions and the stretch is left to cairo.
    cairo_scale(context, where.width / size_.width, where.height / size_.height);
    const RsvgRectangle own{0, 0, size_.width, size_.height};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle_.get(), context, &own, &error);
    // Restored before the error check, so that the caller's transform is intact even when this
    // throws.
    cairo_restore(context);
    (void)viewport;
    if (!drawn) {
        std::string message = name_ + ": cannot be drawn: " + (error ? error->message : "");
        if (error) g_error_free(error);
        throw BuildError(message);
    }
}

bool SvgPicture::hasElement(std::string_view id) const {
    return rsvg_handle_has_sub(handle_.get(), ("#" + std::string(id)).c_str());
}

}  // namespace fivefold
