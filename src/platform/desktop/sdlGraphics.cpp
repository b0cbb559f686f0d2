#include "platform/desktop/sdlGraphics.h"

#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>

namespace fivefold {

namespace {

struct Variant {
    const char* suffix;
    double density;  ///< Pixels to one content unit.
    double fromScale;
};
/// Sharper pictures for sharper screens, best first.
constexpr Variant variants[] = {{"@4x", 4, 3}, {"@2x", 2, 1.5}, {"", 1, 0}};

template <class Map>
void forgetReleased(Map& map) {
    std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
}

std::string textKey(std::string_view text, const TextStyle& style, double scale) {
    const Color& c = style.color;
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", style.size, c.red, c.green, c.blue, c.alpha, style.bold,
                       style.width, static_cast<int>(style.align), style.outline, scale, text);
}

}  // namespace

std::string pictureVariant(std::string_view file, std::string_view suffix) {
    const auto dot = file.rfind('.');
    const auto slash = file.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return fmt::format("{}{}", file, suffix);
    }
    return fmt::format("{}{}{}", file.substr(0, dot), suffix, file.substr(dot));
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, AssetFiles& assets, SystemFont& font, double contentScale)
    : renderer_(renderer), assets_(assets), font_(font), contentScale_(std::max(1.0, contentScale)) {}

std::shared_ptr<SdlPicture> SdlGraphics::readPicture(const std::string& file, double density) {
    // Whoever asked logs a picture that is not there, once; the engine's assets do.
    const auto bytes = assets_.exists(file) ? assets_.read(file) : std::nullopt;
    if (!bytes) return nullptr;
    SurfacePointer loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    SurfacePointer pixels(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!pixels) return nullptr;
    const Size size{pixels->w / density, pixels->h / density};
    auto picture = std::make_shared<SdlPicture>(renderer_, std::move(pixels), size);
    return picture->loaded() ? picture : nullptr;
}

std::shared_ptr<Texture> SdlGraphics::loadPicture(std::string_view file) {
    if (const auto found = pictures_.find(file); found != pictures_.end()) {
        if (auto shared = found->second.lock()) return shared;
    }
    std::shared_ptr<SdlPicture> picture;
    for (const Variant& variant : variants) {
        if (contentScale_ < variant.fromScale) continue;
        const std::string name = pictureVariant(file, variant.suffix);
        if (variant.density > 1 && !assets_.exists(name)) continue;
        picture = readPicture(name, variant.density);
        break;
    }
    if (!picture) return nullptr;
    forgetReleased(pictures_);
    pictures_[std::string(file)] = picture;
    return picture;
}

std::shared_ptr<Texture> SdlGraphics::renderText(std::string_view text, const TextStyle& style) {
    const std::string key = textKey(text, style, contentScale_);
    if (const auto found = texts_.find(key); found != texts_.end()) {
        if (auto shared = found->second.lock()) return shared;
    }
    SurfacePointer pixels = font_.render(text, style, contentScale_);
    const double width = text.empty() && style.width <= 0 ? 0 : pixels->w / contentScale_;
    const Size size{width, pixels->h / contentScale_};
    auto picture = std::make_shared<SdlPicture>(renderer_, std::move(pixels), size);
    forgetReleased(texts_);
    texts_[key] = picture;
    return picture;
}

}  // namespace fivefold
