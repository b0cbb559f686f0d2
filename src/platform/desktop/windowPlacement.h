#pragma once

namespace fivefold {

/// A rectangle of the desktop in points.
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The decorations the window manager draws around a window, in points.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where the first window stands and how large its drawing area is: a portrait of the content's shape, within the
/// desktop's usable area less the frame, so that the title bar and the bottom of the content stay on the screen.
/// `askedHeight` above 0 fixes the height; otherwise it is as tall as fits, at least 256 and at most 1024. Centred
/// in what is left.
DesktopRect firstPlacement(DesktopRect usable, WindowFrame frame, int askedHeight);

/// The frame assumed until the window manager tells the real one: a title bar and thin edges.
inline constexpr WindowFrame usualFrame{.top = 40, .left = 4, .bottom = 4, .right = 4};

}  // namespace fivefold
