#pragma once

#include <memory>
#include <span>
#include <string>

#include <SDL.h>

#include "engine/ports/assetFiles.h"
#include "engine/ports/host.h"
#include "platform/core/backgroundWork.h"
#include "platform/desktop/framePainter.h"
#include "platform/desktop/sdlGraphics.h"
#include "platform/desktop/sdlTextEntry.h"
#include "platform/desktop/systemFont.h"
#include "platform/desktop/windowPlacement.h"

namespace fivefold {

struct WindowOptions {
    std::string title = "Fivefold";
    /// SDL's software renderer in place of the accelerated one; taken anyway where OpenGL runs on the processor.
    bool software = false;
    int height = 0;  ///< Of the first window in points; 0 for as tall as the desktop allows, up to 1024.
};

/// A resizable, high-density portrait window that drives a game at 60 frames a second.
class DesktopWindow {
public:
    /// Throws PlatformError when there is no display.
    DesktopWindow(AssetFiles& assets, SystemFont& font, const WindowOptions& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    Graphics& graphics() { return *graphics_; }
    TextEntry& textEntry() { return textEntry_; }

    /// Runs frames until the window is closed, the process is told to end or the game stops running; `work` is
    /// polled once a frame. The game hears start first and exit last. Returns the exit status, 0.
    int run(HostClient& client, std::span<BackgroundWork* const> work);

private:
    void dispatch(const SDL_Event& event, HostClient& client);
    void windowEvent(const SDL_WindowEvent& event, HostClient& client);
    void keyEvent(const SDL_KeyboardEvent& event, HostClient& client);
    Point contentPoint(int x, int y) const;
    void relayout();
    /// Once the window manager tells the window's frame, the first placement is made again with it.
    void placeInFrame();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<FramePainter> painter_;
    SdlTextEntry textEntry_;
    LetterBox box_;
    double pixelsPerPoint_ = 1;
    bool pressed_ = false;
    bool suspended_ = false;
    bool quit_ = false;
    Point pointer_;
    int askedHeight_ = 0;
    int placingLeft_ = 60;  ///< Frames left in which the window manager may still tell the frame: the first second.
};

}  // namespace fivefold
