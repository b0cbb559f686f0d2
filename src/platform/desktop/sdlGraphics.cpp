/*
 * Turns picture files and styled text into textures sized in content units, whatever their pixel
 * density. A picture is looked up among those still in use, then read from the sharpest variant
 * that suits the content scale, and resampled if the renderer is a software one. Text is rendered
 * at the content scale and shared in the same way. Both caches hold weak pointers, so a texture
 * lives only as long as somebody outside uses it.
 */
#include "platform/desktop/sdlGraphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>

namespace fivefold {

namespace {

struct Variant {
    const char* suffix;
    double density;  ///< Pixels to one content unit.
    // The smallest content scale at which this variant is considered: at 1.6 the search skips
    // "@4x" and starts with "@2x".
    double fromScale;
};
/// Sharper pictures for sharper screens, best first.
constexpr Variant variants[] = {{"@4x", 4, 3}, {"@2x", 2, 1.5}, {"", 1, 0}};

// Drops the entries whose texture nobody holds any more; without this the map would keep a dead
// key for each texture ever made.
template <class Map>
void forgetReleased(Map& map) {
    std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
}

// Whatever changes the rendered pixels has to be part of the key, or two different texts would
// share one texture. The text comes last, so a "|" inside it cannot be mistaken for a separator.
std::string textKey(std::string_view text, const TextStyle& style, double scale) {
    const Color& c = style.color;
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", style.size, c.red, c.green, c.blue, c.alpha, style.bold,
                       style.width, static_cast<int>(style.align), style.outline, scale, text);
}

// Expects 32-bit pixels with alpha in the top byte, as ARGB8888 has them. Rows are stepped by
// pitch, since they may be padded.
bool opaque(const SDL_Surface& pixels) {
    for (int row = 0; row < pixels.h; ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                                                  row * pixels.pitch);
        if (!std::all_of(line, line + pixels.w, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; })) return false;
    }
    return true;
}

void fillAlpha(SDL_Surface& pixels) {
    for (int row = 0; row < pixels.h; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels.pixels) + row * pixels.pitch);
        for (int column = 0; column < pixels.w; ++column) line[column] |= 0xff000000u;
    }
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
    // Taken before any resampling, so the size in content units does not depend on the target: 200
    // pixels at density 2 are 100 units, even when they are then stretched to 150 pixels for scale
    // 1.5.
    const Size size{pixels->w / density, pixels->h / density};
    // The software renderer scales a picture anew at every draw, through a picture of its own; one resampled to the
    // target's density as it loads is copied pixel for pixel instead.
    SDL_RendererInfo info{};
    const bool resample = std::abs(density - contentScale_) > 1e-6 && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                          (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (resample) {
        const auto scaled = [&](int pixelsAcross) {
            return std::max(1, static_cast<int>(std::lround(pixelsAcross * contentScale_ / density)));
        };
        SurfacePointer fitted(
            SDL_CreateRGBSurfaceWithFormat(0, scaled(pixels->w), scaled(pixels->h), 32, SDL_PIXELFORMAT_ARGB8888));
        // If the stretch fails, the picture is kept at its own density.
        if (fitted && SDL_SoftStretchLinear(pixels.get(), nullptr, fitted.get(), nullptr) == 0) {
            // The filter's rounding leaves a wholly opaque picture a shade short of opaque here and there.
            if (opaque(*pixels)) fillAlpha(*fitted);
            pixels = std::move(fitted);
        }
    }
    auto picture = std::make_shared<SdlPicture>(renderer_, std::move(pixels), size);
    return picture->loaded() ? picture : nullptr;
}

std::shared_ptr<Texture> SdlGraphics::loadPicture(std::string_view file) {
    if (const auto found = pictures_.find(file); found != pictures_.end()) {
        // An expired entry falls through to a fresh load, which then overwrites it.
        if (auto shared = found->second.lock()) return shared;
    }
    std::shared_ptr<SdlPicture> picture;
    for (const Variant& variant : variants) {
        if (contentScale_ < variant.fromScale) continue;
        const std::string name = pictureVariant(file, variant.suffix);
        // The plain file needs no check here, because readPicture makes it.
        if (variant.density > 1 && !assets_.exists(name)) continue;
        picture = readPicture(name, variant.density);
        // The first variant found settles the search; if it cannot be decoded, the result is null
        // and nothing is cached.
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
    // Empty text without a set width takes no room across but keeps the height of its surface.
    // Both measures are read before the surface is moved into the picture.
    const double width = text.empty() && style.width <= 0 ? 0 : pixels->w / contentScale_;
    const Size size{width, pixels->h / contentScale_};
    auto picture = std::make_shared<SdlPicture>(renderer_, std::move(pixels), size);
    forgetReleased(texts_);
    texts_[key] = picture;
    return picture;
}

}  // namespace fivefold
