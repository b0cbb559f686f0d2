#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace fivefold {

/// A JSON file of art/figures or art/effects; throws FigureError naming the file when it is not JSON.
nlohmann::json readFigureJson(const std::filesystem::path& file);

}  // namespace fivefold
