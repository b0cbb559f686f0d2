#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include <SDL.h>

namespace fivefold::test {

/// Writes a PNG of `width` x `height` whose pixel at (x, y) is `colour(x, y)` in ARGB.
void writePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<std::uint32_t(int, int)>& colour);

constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;
constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t clear = 0x00000000;

/// Whether two ARGB colours differ by at most `tolerance` in every component.
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 6);

}  // namespace fivefold::test
