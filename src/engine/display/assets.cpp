/*
 * Turns file names into textures and wraps them in display objects, noting what could not be
 * loaded. Pictures, sheets and masks all go through load(), which reports a failure and passes the
 * null texture on, so callers still get a picture or sheet to work with. Frames and sprites are
 * then made from a sheet obtained earlier.
 */
#include "engine/display/assets.h"

#include <fmt/core.h>

namespace fivefold {

std::shared_ptr<Texture> Assets::load(std::string_view file) {
    auto texture = graphics_.loadPicture(file);
    if (!texture) reportMissing(file);
    return texture;
}

void Assets::reportMissing(std::string_view file) {
    // Asking again for a missing file tries to load it again but adds no second log line or list
    // entry.
    if (reported_.contains(file)) return;
    reported_.emplace(file);
    missing_.emplace_back(file);
    fmt::print(stderr, "missing or damaged: {}\n", file);
}

std::shared_ptr<Picture> Assets::picture(std::string_view file) {
    return std::make_shared<Picture>(std::string(file), load(file));
}

std::shared_ptr<const ImageSheet> Assets::sheet(std::string_view file, std::optional<Sheet> frames,
                                                std::string_view descriptor) {
    auto sheet = std::make_shared<ImageSheet>();
    sheet->file = file;
    sheet->texture = load(file);
    if (frames && !frames->frames.empty()) {
        sheet->frames = std::move(*frames);
    } else {
        // Without frames the texture is dropped too, even if it loaded. The descriptor is blamed
        // when its name is given, else the picture file.
        reportMissing(descriptor.empty() ? file : descriptor);
        sheet->texture = nullptr;
    }
    return sheet;
}

std::shared_ptr<Picture> Assets::frame(const std::shared_ptr<const ImageSheet>& sheet, std::string_view name) {
    const auto index = sheet ? sheet->frames.getFrameIndex(name) : std::nullopt;
    // An unknown name or a null sheet still gives a picture, one without a texture.
    if (!index) return std::make_shared<Picture>(sheet ? sheet->file : std::string(), nullptr);
    return std::make_shared<Picture>(sheet, *index);
}

std::shared_ptr<Sprite> Assets::sprite(const std::shared_ptr<const ImageSheet>& sheet,
                                       std::vector<Sequence> sequences) {
    return std::make_shared<Sprite>(animator_, sheet, std::move(sequences));
}

std::shared_ptr<Text> Assets::text(std::string_view text, const TextStyle& style) {
    return std::make_shared<Text>(graphics_, text, style);
}

std::optional<Mask> Assets::mask(std::string_view file) {
    auto texture = load(file);
    if (!texture) return std::nullopt;
    // Taken before the texture is moved into the mask below, which leaves the local pointer null.
    const Size size = texture->size();
    return Mask{.picture = std::move(texture), .size = size, .file = std::string(file)};
}

}  // namespace fivefold
