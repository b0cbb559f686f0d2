/*
 * Turns a decoded surface into a texture and a table of opacities. The constructor uploads the
 * pixels, copies out their alpha and frees the surface when it returns, so hit tests read the
 * table and never the texture. The silhouette is built from the same table when first asked for.
 */
#include "platform/desktop/sdlPicture.h"

#include <algorithm>
#include <cmath>

namespace fivefold {

namespace {

/// The software renderer blends bytes in red, green, blue, alpha order onto its target fastest.
SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface& pixels) {
    SurfacePointer ordered(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_ABGR8888, 0));
    return ordered ? SDL_CreateTextureFromSurface(renderer, ordered.get()) : nullptr;
}

}  // namespace

// `pixels` must not be null, as the size is read from it first. If the upload fails the object
// still exists, with its opacity table but no texture.
SdlPicture::SdlPicture(SDL_Renderer* renderer, SurfacePointer pixels, Size size)
    : renderer_(renderer), width_(pixels->w), height_(pixels->h), size_(size) {
    texture_.reset(textureOf(renderer_, *pixels));
    if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    alpha_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int row = 0; row < height_; ++row) {
        // Rows are stepped by `pitch`, since a surface may pad them beyond the width.
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                                  row * pixels->pitch);
        std::uint8_t* out = alpha_.data() + static_cast<std::size_t>(row) * width_;
        for (int column = 0; column < width_; ++column) out[column] = static_cast<std::uint8_t>(line[column] >> 24);
    }
    // `all_of` is true for an empty range, so a picture without pixels is ruled out first.
    opaque_ = !alpha_.empty() && std::all_of(alpha_.begin(), alpha_.end(), [](std::uint8_t a) { return a == 255; });
}

std::uint8_t SdlPicture::alphaAt(double x, double y) const {
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height || alpha_.empty()) return 0;
    // With 200 pixels across 100 units, x = 99.9 gives column 199; `min` keeps rounding from
    // passing the last column.
    const int column = std::min(width_ - 1, static_cast<int>(x * width_ / size_.width));
    const int row = std::min(height_ - 1, static_cast<int>(y * height_ / size_.height));
    return alpha_[static_cast<std::size_t>(row) * width_ + column];
}

double SdlPicture::opacityAt(Point point) const {
    return alphaAt(point.x, point.y) / 255.0;
}

SDL_Texture* SdlPicture::silhouette() const {
    // A failed build leaves `silhouette_` empty, so the next call tries again.
    if (silhouette_ || !texture_) return silhouette_.get();
    SurfacePointer white(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!white) return nullptr;
    for (int row = 0; row < height_; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(white->pixels) + row * white->pitch);
        const std::uint8_t* alpha = alpha_.data() + static_cast<std::size_t>(row) * width_;
        for (int column = 0; column < width_; ++column) line[column] = std::uint32_t{alpha[column]} << 24 | 0x00ffffff;
    }
    silhouette_.reset(textureOf(renderer_, *white));
    if (silhouette_) SDL_SetTextureBlendMode(silhouette_.get(), SDL_BLENDMODE_ADD);
    return silhouette_.get();
}

}  // namespace fivefold
