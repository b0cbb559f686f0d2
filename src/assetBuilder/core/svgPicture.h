#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <cairo.h>

#include "engine/core/geometry.h"

typedef struct _RsvgHandle RsvgHandle;  // NOLINT(bugprone-reserved-identifier): the library's own name.

namespace fivefold {

/// A parsed SVG file, drawn into any rectangle. One picture belongs to one thread at a time.
class SvgPicture {
public:
    /// `stylesheet` is CSS laid over the file's own styles: how one shape gets another palette.
    static SvgPicture load(const std::filesystem::path& file, std::string_view stylesheet = {});
    static SvgPicture parse(std::string_view svg, std::string_view name, std::string_view stylesheet = {});

    /// The size that the file gives itself, in units.
    Size size() const { return size_; }
    /// Draws the whole picture stretched into `where`.
    void draw(cairo_t* context, Rect where) const;
    bool hasElement(std::string_view id) const;
    const std::string& name() const { return name_; }

private:
    struct Release {
        void operator()(RsvgHandle* handle) const;
    };
    SvgPicture(RsvgHandle* handle, std::string name);

    std::unique_ptr<RsvgHandle, Release> handle_;
    std::string name_;
    Size size_;
};

}  // namespace fivefold
