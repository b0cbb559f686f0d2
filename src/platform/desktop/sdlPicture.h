#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/ports/graphics.h"

namespace fivefold {

struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureRelease {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceRelease>;
using TexturePointer = std::unique_ptr<SDL_Texture, TextureRelease>;

/// A picture or a rendered text on one renderer, with its opacity kept for hit tests and masks (one byte a pixel:
/// the colours live in the texture alone).
class SdlPicture final : public Texture {
public:
    /// `pixels` is in ARGB8888; `size` in content units.
    SdlPicture(SDL_Renderer* renderer, SurfacePointer pixels, Size size);

    Size size() const override { return size_; }
    double opacityAt(Point point) const override;

    SDL_Texture* texture() const { return texture_.get(); }
    /// The same shape in white, made on first use: adding it lightens the picture where it is opaque.
    SDL_Texture* silhouette() const;
    /// Opacity from 0 to 255 at a point in content units of the picture; 0 outside.
    std::uint8_t alphaAt(double x, double y) const;
    bool loaded() const { return texture_ != nullptr; }
    SDL_Point pixelSize() const { return {width_, height_}; }
    /// No pixel lets anything behind it show: copied, it needs no blending.
    bool opaque() const { return opaque_; }

private:
    SDL_Renderer* renderer_;
    std::vector<std::uint8_t> alpha_;  ///< Row by row, `width_` a row.
    int width_ = 0;
    int height_ = 0;
    TexturePointer texture_;
    mutable TexturePointer silhouette_;
    Size size_;
    bool opaque_ = false;
};

}  // namespace fivefold
