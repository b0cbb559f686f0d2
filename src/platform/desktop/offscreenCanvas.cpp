/*
 * Frames are drawn into a target texture and copied back into a surface in main memory, from which
 * single pixels and PNG files are then taken. The constructor makes the renderer first, because
 * the target, graphics and painter are all built on it. Both kinds of renderer share this path, so
 * a frame can be read only once draw has copied it back.
 */
#include "platform/desktop/offscreenCanvas.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/core/platformError.h"

namespace fivefold {

OffscreenCanvas::OffscreenCanvas(AssetFiles& assets, SystemFont& font, int width, int height, RendererKind kind)
    : width_(width), height_(height) {
    pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels_) throw PlatformError(fmt::format("cannot make a picture of {} x {}", width, height));
    if (kind == RendererKind::software) {
        renderer_ = SDL_CreateSoftwareRenderer(pixels_.get());
    } else {
        window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) throw PlatformError(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target_) throw PlatformError(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    graphics_ = std::make_unique<SdlGraphics>(renderer_, assets, font, letterBox(width, height).scale);
    painter_ = std::make_unique<FramePainter>(renderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Left to themselves, these members would be released after this body, when the renderer is
    // already gone. SDL frees a renderer's textures along with it, so target_ must go first.
    painter_.reset();
    graphics_.reset();
    target_.reset();
    SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

LetterBox OffscreenCanvas::draw(const std::function<void(Canvas&)>& frame) {
    SDL_SetRenderTarget(renderer_, target_.get());
    const LetterBox box = painter_->paint(width_, height_, frame);
    // This reads the current target, so it has to run before the target is reset.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_->pixels, pixels_->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    return box;
}

std::string OffscreenCanvas::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

std::uint32_t OffscreenCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // The pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before it is read as 32-bit pixels.
    const auto* line = static_cast<const std::uint8_t*>(pixels_->pixels) + y * pixels_->pitch;
    return reinterpret_cast<const std::uint32_t*>(line)[x];
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(pixels_.get(), file.c_str()) == 0;
}

}  // namespace fivefold
