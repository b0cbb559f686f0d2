#include "assetBuilder/figures/fighterSheets.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assetBuilder/core/svgPicture.h"
#include "gameAnimSet/fighter/fighterScale.h"

namespace fivefold {

namespace {

/// The battle draws fighters at `fighterScale`; their feet lie this far below the cell's
/// centre so that every fighter stands on the same line of the field, 120 units below the sprites' y.
constexpr double groundBelowCentre = 120;

constexpr double attackFrom = 0.28;
// Screen units: a beast leaves the field's middle and the screen's edge clear; a giant may reach past the edge.
constexpr double widestBeast = 196;
constexpr double widestGiant = 330;
constexpr double attackSpan = 0.6;
constexpr int framesPerSwing = 6;

/// The fallback sheet's three frames, as the motions they show.
const std::map<std::string, std::pair<std::string, double>> fallbackFrames{{"Replace_Standby", {"standby", 0}},
                                                                           {"Replace_Attack", {"attack", 0.35}},
                                                                           {"RevoltSickle_Attack_4", {"attack", 0.6}}};

}  // namespace

std::pair<std::string, double> framePhase(const FighterSheetEntry& entry, const std::string& name) {
    if (const auto fallback = fallbackFrames.find(name); fallback != fallbackFrames.end()) return fallback->second;
    const auto cut = name.rfind('_');
    const std::string family = name.substr(0, cut);
    const int number = std::stoi(name.substr(cut + 1));
    const auto found = entry.families.find(family);
    if (found == entry.families.end() || found->second.empty()) return {family, 0};
    const auto& numbers = found->second;
    if (family == "standby") {
        const auto index = std::find(numbers.begin(), numbers.end(), number) - numbers.begin();
        return {family, double(index) / double(numbers.size())};
    }
    const int first = family == "attack" || family == "dead" ? std::min(2, numbers.front()) : numbers.front();
    const int last = numbers.back();
    if (last == first) return {family, 1};
    const double along = double(number - first) / double(last - first);
    // An attack's frames run from the height of the wind-up through the blow to the follow-through; the battle
    // itself returns the fighter to standing.
    if (family == "attack") {
        // A long attack is a combo: one swing for every few frames.
        const int swings = std::max(1, int(numbers.size()) / framesPerSwing);
        const double stroke = along * swings;
        const double within = stroke - std::min(std::floor(stroke), double(swings - 1));
        return {family, attackFrom + attackSpan * within};
    }
    return {family, along};
}

Stage fighterStage(const FighterSheetEntry& entry, double zoom) {
    const double below = groundBelowCentre / fighterScale(entry.id);
    return Stage{entry.cellWidth, entry.cellHeight, entry.cellWidth / 2.0, entry.cellHeight / 2.0 + below, zoom};
}

std::vector<FrameSource> fighterFrames(const FighterSheetEntry& entry, const FigureLook& look, const FigureKit& kit) {
    std::vector<FrameSource> frames;
    Stage stage = fighterStage(entry, look.scale);
    if (look.plan != "humanoid") {
        // A beast stands centred on its place, and no wider than its half of the field.
        const auto [left, top, right, bottom] = kit.extent(look, kit.pose(look, "standby", 0));
        const double spriteScale = fighterScale(entry.id);
        const double width = (right - left) * stage.zoom * spriteScale;
        const double widest = isGiantFighter(entry.id) ? widestGiant : widestBeast;
        if (width > widest) stage.zoom *= widest / width;
        stage.groundX = entry.cellWidth / 2.0 - (left + right) / 2 * stage.zoom;
    }
    for (const auto& name : entry.names) {
        const auto same = entry.same.find(name);
        const std::string& drawn = same == entry.same.end() ? name : same->second;
        const auto [family, phase] = framePhase(entry, drawn);
        const std::string svg = kit.draw(look, kit.pose(look, family, phase), stage);
        const std::string label = entry.id + " " + name;
        const int width = entry.cellWidth;
        const int height = entry.cellHeight;
        frames.push_back(
            FrameSource{.name = name,
                        .cellWidth = width,
                        .cellHeight = height,
                        .paint = [svg, label, width, height](cairo_t* context) {
                            SvgPicture::parse(svg, label).draw(context, Rect{0, 0, double(width), double(height)});
                        }});
    }
    return frames;
}

}  // namespace fivefold
