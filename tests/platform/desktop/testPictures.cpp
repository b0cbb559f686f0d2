/*
 * Writes the small PNG files the pixel tests draw and compares colours with a tolerance.
 */
#include "testPictures.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL_image.h>

namespace fivefold::test {

void writePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<std::uint32_t(int, int)>& colour) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        // Rows are found by the surface's pitch in bytes, which may exceed width * 4.
        auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) line[x] = colour(x, y);
    }
    const int saved = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so that the throw below does not leak the surface.
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error("cannot write " + file.string());
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        // Compares byte by byte, alpha included. The signed casts matter: 0xbf - 0xc0 must be -1
        // and not wrap to a huge number.
        if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace fivefold::test
