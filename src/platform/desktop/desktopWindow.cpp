/*
 * Opens an SDL window and drives a game in it. Each turn of the loop hands events to the client,
 * polls the background work, then lets the client advance and draw one frame. Three measures meet
 * here: window points, in which SDL gives the mouse, renderer pixels, and content units, which the
 * client uses. relayout() works out the mapping between them whenever the size changes; touches
 * and the text entry depend on it. While minimised, the loop draws nothing but still takes events
 * and polls the work.
 */
#include "platform/desktop/desktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <fmt/core.h>

#include "platform/core/platformError.h"
#include "platform/desktop/rendererChoice.h"

namespace fivefold {

namespace {

using Steady = std::chrono::steady_clock;
constexpr auto framePeriod = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / 60));

DesktopRect usableArea() {
    // The content's size stands in when SDL cannot tell the bounds of the first display.
    SDL_Rect usable{0, 0, static_cast<int>(contentSize.width), static_cast<int>(contentSize.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    return {usable.x, usable.y, usable.w, usable.h};
}

// Keys without a name give null, and keyEvent() drops them; typed characters arrive as text events
// instead.
const char* keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_DELETE: return "delete";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_PASTE: return "paste";
        default: return nullptr;
    }
}

}  // namespace

DesktopWindow::DesktopWindow(AssetFiles& assets, SystemFont& font, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Where OpenGL runs on the processor, SDL's software renderer draws the same frames at a fraction of the cost.
    const bool software = options.software || emulatedOpenGl(openGlRenderer());
    // Its frames go to the window through the window system's shared memory; SDL would otherwise hand each frame to
    // OpenGL as a texture, which costs as much again where there is no GPU.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    askedHeight_ = options.height;
    // The real frame is unknown before the window exists, so a usual one is assumed;
    // placeInFrame() places the window again from the same asked height.
    const DesktopRect placed = firstPlacement(usableArea(), usualFrame, askedHeight_);
    window_ = SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.width, placed.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw PlatformError(fmt::format("no display: {}", SDL_GetError()));
    // Below a quarter of the content's size nothing could be read.
    SDL_SetWindowMinimumSize(window_, static_cast<int>(contentSize.width / 4),
                             static_cast<int>(contentSize.height / 4));
    renderer_ =
        software ? nullptr : SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Also the way out when no accelerated renderer can be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        // The destructor does not run when the constructor throws, so the window is released by
        // hand.
        SDL_DestroyWindow(window_);
        throw PlatformError(fmt::format("cannot draw in a window: {}", SDL_GetError()));
    }
    // SDL may start with text input on; stopped here, so that opening the window does not by
    // itself bring text events.
    SDL_StopTextInput();
    graphics_ = std::make_unique<SdlGraphics>(renderer_, assets, font, 1);
    painter_ = std::make_unique<FramePainter>(renderer_);
    // Last, because it sets the scale of `graphics_`.
    relayout();
}

DesktopWindow::~DesktopWindow() {
    // The painter and the graphics work on the renderer, so they go before it, and the renderer
    // before its window.
    painter_.reset();
    graphics_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void DesktopWindow::relayout() {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    // A window 640 points and 1280 pixels wide has 2 pixels per point. A width of 0 falls back to
    // 1 rather than dividing by it.
    pixelsPerPoint_ = pointsWide > 0 ? static_cast<double>(pixelsWide) / pointsWide : 1;
    box_ = letterBox(pixelsWide, pixelsHigh);
    graphics_->setContentScale(box_.scale);
    // Content units to window points, through the target and its shrinking.
    const double shrink = box_.shrunk ? static_cast<double>(pixelsWide) / box_.targetWidth : 1;
    // With 400 pixels showing a target of 800 at 2 pixels per point, the factor is 0.5 / 2 = 0.25:
    // the target's 800 become the window's 200 points.
    const double factor = shrink / pixelsPerPoint_;
    textEntry_.setView(Transform{.a = factor, .d = factor} * box_.view);
}

// Goes the opposite way to the view given to the text entry. In that same window, x = 100 points
// is 200 pixels and 400 on the target, from which the inverse view gives content units.
Point DesktopWindow::contentPoint(int x, int y) const {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetRendererOutputSize(renderer_, &pixelsWide, &pixelsHigh);
    const double shrink = box_.shrunk ? static_cast<double>(box_.targetWidth) / std::max(pixelsWide, 1) : 1;
    const Point target{x * pixelsPerPoint_ * shrink, y * pixelsPerPoint_ * shrink};
    return box_.view.inverse().apply(target);
}

int DesktopWindow::run(HostClient& client, std::span<BackgroundWork* const> work) {
    client.system(SystemEvent::start);
    auto last = Steady::now();
    auto next = last;
    while (!quit_ && client.running()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) dispatch(event, client);
        if (quit_) break;
        if (placingLeft_ > 0) placeInFrame();
        // Before the test for a minimised window, so that work such as unpacking goes on while
        // nothing is drawn.
        for (BackgroundWork* each : work) each->poll();
        if (suspended_) {
            // No frames while minimised; wake for events now and then.
            SDL_WaitEventTimeout(nullptr, 100);
            // Both clocks start afresh, so the pause does not reach the game as one long frame.
            last = next = Steady::now();
            continue;
        }
        const auto now = Steady::now();
        // The game itself decides how much of a stalled frame counts.
        client.frame(Millis(now - last));
        last = now;
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        painter_->paint(width, height, [&](Canvas& canvas) { client.draw(canvas); });
        SDL_RenderPresent(renderer_);
        // Counting from the last due time evens out small delays. After a long stall the due time
        // is at most one period in the past, so the loop does not race through all the frames it
        // missed.
        next = std::max(next + framePeriod, Steady::now() - framePeriod);
        std::this_thread::sleep_until(next);
    }
    client.system(SystemEvent::exit);
    return 0;
}

void DesktopWindow::placeInFrame() {
    // Each turn uses up one try, so a window manager that never tells a frame is not asked for
    // ever.
    --placingLeft_;
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame.top <= 0) {
        return;  // Not known yet, or a window manager that draws none: the first guess stands.
    }
    // Only one correction is made; later ones would undo what the user has moved or resized.
    placingLeft_ = 0;
    const DesktopRect placed = firstPlacement(usableArea(), frame, askedHeight_);
    SDL_Rect now{};
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.w, &now.h);
    if (now.w != placed.width || now.h != placed.height) SDL_SetWindowSize(window_, placed.width, placed.height);
    if (now.x != placed.x || now.y != placed.y) SDL_SetWindowPosition(window_, placed.x, placed.y);
}

void DesktopWindow::dispatch(const SDL_Event& event, HostClient& client) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: windowEvent(event.window, client); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: keyEvent(event.key, client); break;
        case SDL_TEXTINPUT: client.text({.committed = event.text.text}); break;
        case SDL_TEXTEDITING: client.text({.composing = event.edit.text}); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pressed_ = true;
            pointer_ = contentPoint(event.button.x, event.button.y);
            client.touch({.phase = TouchPhase::began, .point = pointer_});
            break;
        case SDL_MOUSEMOTION:
            // Followed even with no button down, because wheel events take their place from it.
            pointer_ = contentPoint(event.motion.x, event.motion.y);
            if (pressed_) client.touch({.phase = TouchPhase::moved, .point = pointer_});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release after a cancelled touch is dropped, so the client does not hear the same
            // touch end twice.
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            pointer_ = contentPoint(event.button.x, event.button.y);
            client.touch({.phase = TouchPhase::ended, .point = pointer_});
            break;
        // SDL counts turning away from the user as positive; the sign is turned, so one notch
        // towards the user gives 1 line.
        case SDL_MOUSEWHEEL: client.wheel({.point = pointer_, .lines = -event.wheel.preciseY}); break;
        default: break;
    }
}

void DesktopWindow::windowEvent(const SDL_WindowEvent& event, HostClient& client) {
    switch (event.event) {
        // Sent for the program's own resizing too, so the change made by placeInFrame() also ends
        // up here.
        case SDL_WINDOWEVENT_SIZE_CHANGED: relayout(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The touch is cancelled before the suspend is told, so none stays open while the game
            // sleeps.
            if (pressed_) client.touch({.phase = TouchPhase::cancelled, .point = pointer_});
            pressed_ = false;
            if (!suspended_) client.system(SystemEvent::suspend);
            suspended_ = true;
            break;
        // More than one of these may follow a single return; `suspended_` lets only the first send
        // a resume.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            if (suspended_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
                suspended_ = false;
                client.system(SystemEvent::resume);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window once the focus is lost, so the touch is ended
            // now.
            if (pressed_) client.touch({.phase = TouchPhase::cancelled, .point = pointer_});
            pressed_ = false;
            break;
        default: break;
    }
}

void DesktopWindow::keyEvent(const SDL_KeyboardEvent& event, HostClient& client) {
    const bool down = event.type == SDL_KEYDOWN;
    const bool command = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    // Ctrl or the GUI key with V counts as the paste key; a held key gives repeated downs.
    const char* name = command && event.keysym.sym == SDLK_v ? "paste" : keyName(event.keysym.sym);
    if (name) client.key({.name = name, .down = down});
}

}  // namespace fivefold
