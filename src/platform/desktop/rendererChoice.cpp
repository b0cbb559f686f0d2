/*
 * Finds out which OpenGL the display offers and whether its renderer string names a rasteriser run
 * on the processor. The two public functions share no state: the string that one reads can be
 * handed to the other. An empty string matches no name, so a display without OpenGL does not count
 * as emulated.
 */
#include "platform/desktop/rendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL.h>

namespace fivefold {

namespace {

constexpr unsigned glRendererName = 0x1F01;  // GL_RENDERER

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

bool emulatedOpenGl(std::string_view renderer) {
    // The processor-run rasterisers of Mesa, Windows, macOS and the browsers' GL.
    static constexpr std::array<std::string_view, 8> onTheProcessor{"llvmpipe",
                                                                    "softpipe",
                                                                    "software rasterizer",
                                                                    "swrast",
                                                                    "gdi generic",
                                                                    "apple software renderer",
                                                                    "microsoft basic render driver",
                                                                    "swiftshader"};
    // The listed names are in lower case and may stand anywhere in the string, so "GDI Generic"
    // matches "gdi generic". A new entry must be in lower case too.
    const std::string lower = lowered(renderer);
    return std::any_of(onTheProcessor.begin(), onTheProcessor.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

std::string openGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 32, 32, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    // Creating the context also makes it current, which glGetString needs.
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString ? getString(glRendererName) : nullptr;
        // The text belongs to OpenGL, so it is copied before the context is deleted.
        if (text) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

}  // namespace fivefold
