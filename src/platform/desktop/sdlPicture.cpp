#include "platform/desktop/sdlPicture.h"

#include <cmath>

namespace fivefold {

namespace {

/// The software renderer blends bytes in red, green, blue, alpha order onto its target fastest.
SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface& pixels) {
    SurfacePointer ordered(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_ABGR8888, 0));
    return ordered ? SDL_CreateTextureFromSurface(renderer, ordered.get()) : nullptr;
}

}  // namespace

SdlPicture::SdlPicture(SDL_Renderer* renderer, SurfacePointer pixels, Size size)
    : renderer_(renderer), pixels_(std::move(pixels)), size_(size) {
    texture_.reset(textureOf(renderer_, *pixels_));
    if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
}

std::uint8_t SdlPicture::alphaAt(double x, double y) const {
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return 0;
    const int column = std::min(pixels_->w - 1, static_cast<int>(x * pixels_->w / size_.width));
    const int row = std::min(pixels_->h - 1, static_cast<int>(y * pixels_->h / size_.height));
    const auto* line = static_cast<const std::uint8_t*>(pixels_->pixels) + row * pixels_->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(line)[column] >> 24);
}

double SdlPicture::opacityAt(Point point) const {
    return alphaAt(point.x, point.y) / 255.0;
}

SDL_Texture* SdlPicture::silhouette() const {
    if (silhouette_ || !texture_) return silhouette_.get();
    SurfacePointer white(SDL_ConvertSurfaceFormat(pixels_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!white) return nullptr;
    for (int row = 0; row < white->h; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(white->pixels) + row * white->pitch);
        for (int column = 0; column < white->w; ++column) line[column] |= 0x00ffffff;
    }
    silhouette_.reset(textureOf(renderer_, *white));
    if (silhouette_) SDL_SetTextureBlendMode(silhouette_.get(), SDL_BLENDMODE_ADD);
    return silhouette_.get();
}

}  // namespace fivefold
