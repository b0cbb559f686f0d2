#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace fivefold {

/// One layer of an effect (art/effects/*.json): a shape whose numbers may each run from a first to a last value
/// over the part of the effect between `t` = [start, end] (0 is the first frame, 1 the last).
/// Throws FigureError naming `file` and `key` for an unknown shape or a broken value.
std::string effectLayerSvg(const nlohmann::json& layer, double t, const std::string& file, const std::string& key,
                           int& gradientIds);

}  // namespace fivefold
