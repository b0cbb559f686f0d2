#pragma once

#include <array>
#include <vector>

#include <SDL.h>

#include "engine/ports/graphics.h"
#include "platform/desktop/sdlPicture.h"

namespace fivefold {

/// A convex part of a quad of at most eight corners: what is left of it within a clip rectangle.
struct ClippedPiece {
    std::array<SDL_Vertex, 8> corners{};
    int count = 0;
};

/// Draws quads with an SDL renderer, accelerated or software alike: brightness is a second pass of the picture's
/// white silhouette added on top, and masks are applied to the pixels of an offscreen layer, so that no custom
/// blend mode is needed.
class SdlCanvas final : public Canvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Starts a frame on the renderer's current target, `pixels` wide and high; `view` maps content units to
    /// its pixels and `visible` is the whole target in content units.
    void begin(const Transform& view, const Rect& visible, SDL_Point pixels);

    Rect visibleArea() const override { return visible_; }
    void draw(const Quad& quad) override;
    void pushClip(const Rect& area) override;
    void popClip() override;
    void pushMask(const Quad& mask) override;
    void popMask() override;

private:
    struct Layer {
        SDL_Texture* under;
        Quad mask;
        SDL_Rect area;  ///< The mask's pixels within the clip: all of the layer that is drawn, read and kept.
    };
    void applyClip();
    /// The quick path for pictures that are only moved, scaled or mirrored; false when it does not apply.
    bool copyUpright(const SdlPicture& picture, const Rect& source, const Transform& full, SDL_Color colour,
                     Uint8 brightness);
    void drawGeometry(const SdlPicture* picture, const Rect& source, const Transform& full, SDL_Color colour,
                      Uint8 brightness);
    /// One clipped piece of a quad; over it, the picture's silhouette in `lit` when there is one.
    void drawPiece(ClippedPiece polygon, SDL_Texture* texture, SDL_Texture* white, SDL_Color lit);
    SDL_Rect pixelBounds(const Transform& transform, const Rect& source) const;
    void applyMask(const Quad& mask, const SDL_Rect& area, std::vector<std::uint32_t>& pixels) const;

    SDL_Renderer* renderer_;
    Transform view_;
    Rect visible_;
    SDL_Point pixels_{};
    std::vector<SDL_Rect> clips_;
    std::vector<Layer> layers_;
    std::vector<TexturePointer> layerPool_;  ///< One target for each depth of masks, kept from frame to frame.
    std::vector<std::uint32_t> maskPixels_;  ///< The pixels of the mask being applied.
    TexturePointer maskScratch_;             ///< Carries each masked part back onto the target.
};

}  // namespace fivefold
