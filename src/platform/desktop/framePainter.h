#pragma once

#include <functional>

#include <SDL.h>

#include "platform/desktop/letterBox.h"
#include "platform/desktop/sdlCanvas.h"

namespace fivefold {

/// Paints one frame onto the renderer's current target, letter-boxed, through a canvas.
class FramePainter {
public:
    explicit FramePainter(SDL_Renderer* renderer) : renderer_(renderer), canvas_(renderer) {}

    /// Clears the target of `width` x `height` pixels to black and lets `draw` fill it.
    LetterBox paint(int width, int height, const std::function<void(Canvas&)>& draw);

private:
    SDL_Renderer* renderer_;
    SdlCanvas canvas_;
    TexturePointer large_;  ///< The target at scale 1 for a window that is too small.
};

}  // namespace fivefold
