#pragma once

#include <filesystem>

#include "assetBuilder/core/canvas.h"

namespace fivefold {

/// 8-bit RGBA without time or gamma chunks: the same canvas gives the same bytes.
void writePng(const Canvas& canvas, const std::filesystem::path& file);
Canvas readPng(const std::filesystem::path& file);

}  // namespace fivefold
