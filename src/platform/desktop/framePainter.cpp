/*
 * Paints a frame straight onto the current target or, in a window too small for scale 1, onto a
 * larger texture that is then scaled down.
 */
#include "platform/desktop/framePainter.h"

namespace fivefold {

LetterBox FramePainter::paint(int width, int height, const std::function<void(Canvas&)>& draw) {
    const LetterBox box = letterBox(width, height);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (box.shrunk) {
        int w = 0;
        int h = 0;
        if (large_) SDL_QueryTexture(large_.get(), nullptr, nullptr, &w, &h);
        // The texture is kept between frames and made anew only when the size it needs changes.
        if (!large_ || w != box.targetWidth || h != box.targetHeight) {
            large_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           box.targetWidth, box.targetHeight));
            if (large_) SDL_SetTextureScaleMode(large_.get(), SDL_ScaleModeLinear);
        }
        if (large_) SDL_SetRenderTarget(renderer_, large_.get());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    canvas_.begin(box.view, box.visible, {box.targetWidth, box.targetHeight});
    draw(canvas_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (box.shrunk && large_) {
        // The earlier target comes back before the copy, since a texture cannot be drawn onto
        // itself. Without blending, the copy replaces the pixels below it.
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetTextureBlendMode(large_.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderCopy(renderer_, large_.get(), nullptr, &whole);
    }
    return box;
}

}  // namespace fivefold
