/*
 * Turns each JSON description of an effect into a packed sheet of frames. effectJobs finds the
 * descriptions and makes one job for each; when the job runs, readEffectSheet checks the
 * description, works out which moment of the effect each frame shows and joins the layers of that
 * moment into one SVG text. The layers are therefore evaluated while reading, but the SVG is
 * parsed only when a frame's paint function is called. The job then packs the frames at the
 * configured scales and writes the sheet out.
 */
#include "assetBuilder/effects/effectSheets.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetBuilder/core/svgPicture.h"
#include "assetBuilder/effects/effectShapes.h"
#include "assetBuilder/figures/figureError.h"
#include "assetBuilder/figures/figureJson.h"

namespace fivefold {

namespace {

constexpr double skillRim = 1.5;  ///< In frame units; skill frames are drawn at twice their size.

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The frame names in play order: a list, or "1" to the count (with an optional format such as "Loading-{:02}").
std::vector<std::string> frameNames(const Json& json, const std::string& file) {
    // The list wins when both keys are given. A count of 3 gives "1", "2" and "3", or "Loading-01"
    // to "Loading-03" with the format "Loading-{:02}"; a count of 0 gives no frames.
    std::vector<std::string> names;
    if (json.contains("names")) {
        for (const auto& name : json["names"]) names.push_back(name.get<std::string>());
    } else if (json.contains("count")) {
        const std::string format = json.value("format", std::string("{}"));
        for (int i = 1; i <= json["count"].get<int>(); ++i) names.push_back(fmt::format(fmt::runtime(format), i));
    } else {
        throw FigureError(file, "frames", "give \"names\" or \"count\"");
    }
    return names;
}

// A missing "cell" arrives here as null and fails the array test, so a sheet has to give a default
// cell even if "cells" sets the size of each frame.
std::pair<int, int> cellOf(const Json& value, const std::string& file, const std::string& key) {
    if (!value.is_array() || value.size() != 2) throw FigureError(file, key, "a cell is [width, height]");
    return {value[0].get<int>(), value[1].get<int>()};
}

// A layer without "only" belongs to every frame; one with an empty "only" list is drawn in none,
// though it is still checked.
bool listed(const Json& layer, const std::string& name) {
    if (!layer.contains("only")) return true;
    for (const auto& entry : layer["only"])
        if (entry == name) return true;
    return false;
}

}  // namespace

EffectSheet readEffectSheet(const fs::path& path) {
    const std::string file = path.string();
    const Json json = readFigureJson(path);
    // Unknown keys are refused, so that a misspelt one is not quietly replaced by its default. "_"
    // is accepted but not read.
    static const std::vector<std::string> keys{"descriptor", "picture", "cell",   "frames", "cells", "empty",
                                               "untrimmed",  "same",    "layers", "clip",   "_"};
    for (const auto& [key, value] : json.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw FigureError(file, key, "not a key of an effect description");
    EffectSheet sheet{.file = file, .descriptor = json.value("descriptor", ""), .picture = json.value("picture", "")};
    if (sheet.descriptor.empty() || sheet.picture.empty())
        throw FigureError(file, "descriptor", "an effect names its descriptor and its picture");
    const auto [cellWidth, cellHeight] = cellOf(json.value("cell", Json()), file, "cell");
    const auto names = frameNames(json.value("frames", Json::object()), file);
    const Json cells = json.value("cells", Json::object());
    const Json empty = json.value("empty", Json::array());
    const Json same = json.value("same", Json::object());
    auto layers = std::make_shared<Json>(json.value("layers", Json::array()));
    // Skill effects play over every background, bright skies and salt flats too: their shapes keep an ink rim unless
    // a layer says otherwise.
    if (sheet.descriptor.starts_with("skillAnim."))
        for (Json& layer : *layers)
            if (layer.is_object() && !layer.contains("outline")) layer["outline"] = skillRim;
    const bool trim = !json.value("untrimmed", false);
    // Light, rays and full-screen effects are pictures that bleed off their frame; the rest must stay inside.
    const bool clip = json.value("clip", false);
    // Check every layer once, so that a broken one names itself even when no frame reaches it.
    int ids = 0;
    for (std::size_t i = 0; i < layers->size(); ++i)
        for (const double t : {0.0, 0.5, 1.0}) {
            // The probe is a copy, so the layer keeps its own time span for the real frames.
            // Stretching the span to the whole effect makes the layer active at the start, middle
            // and end, where its numbers are worked out even if no frame falls within its own
            // span.
            Json probe = (*layers)[i];
            probe["t"] = Json::array({0, 1});
            effectLayerSvg(probe, t, file, "layers[" + std::to_string(i) + "]", ids);
        }
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        int width = cellWidth, height = cellHeight;
        if (cells.contains(name)) std::tie(width, height) = cellOf(cells[name], file, "cells." + name);
        // Blankness goes by the frame's own name, while the layers and the moment go by the name
        // it is drawn as. A blank frame still joins the sheet with its name and cell, only without
        // shapes.
        const bool blank = std::find(empty.begin(), empty.end(), name) != empty.end();
        const std::string drawn = same.contains(name) ? same[name].get<std::string>() : name;
        const auto drawnIndex = std::find(names.begin(), names.end(), drawn) - names.begin();
        // The first frame is 0 and the last 1: the third of five frames has index 2 and gets 2 / 4
        // = 0.5. A frame listed in "same" takes the moment of the frame it repeats. A single frame
        // stays at 0, which also avoids dividing by zero.
        const double t = names.size() > 1 ? double(drawnIndex) / double(names.size() - 1) : 0;
        std::string body;
        if (!blank)
            for (std::size_t i = 0; i < layers->size(); ++i)
                if (listed((*layers)[i], drawn))
                    body += effectLayerSvg((*layers)[i], t, file, "layers[" + std::to_string(i) + "]", ids);
        const std::string svg = fmt::format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">{2}</svg>",
            width, height, body);
        const std::string label = file + " " + name;
        sheet.frames.push_back(
            FrameSource{.name = name,
                        .cellWidth = width,
                        .cellHeight = height,
                        .paint =
                            [svg, label, width, height, clip](cairo_t* context) {
                                if (clip) {
                                    cairo_rectangle(context, 0, 0, width, height);
                                    cairo_clip(context);
                                }
                                // The text, label and sizes are captured by value because this
                                // runs after the loop's variables are gone. The label carries the
                                // file and the frame name.
                                SvgPicture::parse(svg, label).draw(context, Rect{0, 0, double(width), double(height)});
                            },
                        .trim = trim});
    }
    return sheet;
}

std::vector<Job> effectJobs(const BuildSettings& settings) {
    std::vector<Job> jobs;
    const fs::path folder = settings.artFolder / "effects";
    if (!fs::exists(folder)) return jobs;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // The order of a directory listing is unspecified; sorting keeps the order of the jobs stable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        jobs.push_back(Job{.name = "effects/" + file.stem().string(),
                           .inputs = {file},
                           .settings = "scales " + std::to_string(settings.scales.size()),
                           .run = [settings, file](JobOutput& output) {
                               // The description is read inside the job, so a broken one throws
                               // when its job runs and not while the list of jobs is built.
                               // Settings and path are copied into the job for the same delay.
                               EffectSheet sheet = readEffectSheet(file);
                               const bool shipped = sheet.picture.starts_with("shipped:");
                               // The 8 characters of "shipped:" are cut off, so
                               // "shipped:hint/loading" becomes "hint/loading". The prefix then
                               // decides which of the two destinations receives the sheet.
                               const std::string picture = shipped ? sheet.picture.substr(8) : sheet.picture;
                               PackedSheet packed = packSheet(picture, std::move(sheet.frames), settings.scales);
                               writeSheet(output, shipped ? settings.shipped(picture) : settings.common(picture),
                                          packed);
                           }});
    }
    return jobs;
}

}  // namespace fivefold
