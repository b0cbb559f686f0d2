#pragma once

#include <string>
#include <string_view>

namespace fivefold {

/// Whether an OpenGL renderer string names a rasteriser that runs on the processor. Drawing the game through such
/// a GL costs several cores where SDL's own software renderer needs a fraction of one.
bool emulatedOpenGl(std::string_view renderer);

/// The renderer string of the display's OpenGL, read through a hidden window; empty where there is no OpenGL.
std::string openGlRenderer();

}  // namespace fivefold
