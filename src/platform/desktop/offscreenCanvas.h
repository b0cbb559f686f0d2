#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/ports/assetFiles.h"
#include "platform/desktop/framePainter.h"
#include "platform/desktop/sdlGraphics.h"

namespace fivefold {

enum class RendererKind { software, accelerated };

/// Draws frames without a window into pixels that can be written as PNG: for screenshots and pixel tests. The
/// software kind needs no display; the accelerated kind draws through a hidden window.
class OffscreenCanvas {
public:
    /// Throws PlatformError when the renderer cannot be made.
    OffscreenCanvas(AssetFiles& assets, SystemFont& font, int width, int height,
                    RendererKind kind = RendererKind::software);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SdlGraphics& graphics() { return *graphics_; }
    /// SDL's name of the renderer in use, such as "software" or "opengl".
    std::string rendererName() const;
    LetterBox draw(const std::function<void(Canvas&)>& frame);

    /// In ARGB; the frame drawn last.
    std::uint32_t pixel(int x, int y) const;
    bool savePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TexturePointer target_;
    SurfacePointer pixels_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace fivefold
