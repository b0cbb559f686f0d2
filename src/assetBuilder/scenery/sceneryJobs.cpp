/*
 * Makes one drawing job for each scene described in the scenery files. A scene is painted from
 * back to front: a sky gradient, an optional full-size drawing, then layers of SVG shapes tinted
 * towards a haze colour. Making a job reads the scene once to list its input files; running it
 * reads the scene again and paints it anew for each scale. Layers can stand at a fixed place or
 * under a map's button, whose position comes from the game's data.
 */
#include "assetBuilder/scenery/sceneryJobs.h"

#include <set>

#include <fmt/format.h>

#include "assetBuilder/core/buildError.h"
#include "assetBuilder/core/description.h"
#include "assetBuilder/core/sheetBuilder.h"
#include "assetBuilder/core/svgPicture.h"
#include "assetBuilder/interface/toolkit.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

// The longest side in pixels of a picture at a scale above 1; sceneJob skips scales that pass it.
constexpr int maxPicture = 4096;

// An amount of 0 gives `near`, 1 gives `far`; red 0.2 towards 0.8 by 0.25 is 0.15 + 0.2 = 0.35.
// Alpha is always that of `near`, so haze does not change how solid a layer is.
Color mix(Color near, Color far, double amount) {
    const auto blend = [&](float a, float b) { return float(a * (1 - amount) + b * amount); };
    return {blend(near.red, far.red), blend(near.green, far.green), blend(near.blue, far.blue), near.alpha};
}

void paintSky(cairo_t* c, const Description& sky, Size size) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, size.height);
    // Each stop is a pair of offset and colour, with offset 0 at the top edge and 1 at the bottom.
    for (std::size_t i = 0; i < sky.size(); ++i) {
        const Description stop = sky.at(i);
        const Color colour = stop.at(1).colour();
        cairo_pattern_add_color_stop_rgb(gradient, stop.at(0).number(), colour.red, colour.green, colour.blue);
    }
    cairo_set_source(c, gradient);
    cairo_paint(c);
    // cairo_set_source holds a reference of its own, so this releases only the one from the
    // creation.
    cairo_pattern_destroy(gradient);
}

/// The map buttons are this large; a landmark stands centred under its button, its foot a little below.
constexpr double buttonSize = 150;
constexpr double landmarkFoot = 20;

/// Where a layer stands: its "at", or under the button of the map it names with "under", which lies at the
/// map's posx and posy of the catalogue's map table.
Point layerPlace(const Description& layer, Size scene, const fs::path& data) {
    const auto under = layer.find("under");
    if (!under) return {layer.at("at").at(0).number(), layer.at("at").at(1).number()};
    const Description maps = Description::load(data / "gameDataSet/mapStage/map.json");
    const auto map = maps.find(under->text());
    if (!map) under->fail("is no map of the catalogue");
    // posx and posy are fractions of the scene and give the button's top left corner. For 0.5, 0.5
    // in 1920x1440 and a layer of 200x180, x is 960 + 75 - 100 = 935 and y is 720 + 150 - 180 + 20
    // = 710. The foot is then at 890, 20 below the button's lower edge at 870.
    const double width = layer.at("size").at(0).number(), height = layer.at("size").at(1).number();
    return {map->at("posx").number() * scene.width + buttonSize / 2 - width / 2,
            map->at("posy").number() * scene.height + buttonSize - height + landmarkFoot};
}

/// Draws one layer; its shapes are cached per thread through the SVG file and the tint.
void paintLayer(cairo_t* c, const fs::path& art, const Description& layer, Color haze, Point place,
                std::map<std::string, SvgPicture>& shapes) {
    layer.allowOnly({"shape", "at", "under", "size", "colour", "haze", "flip", "opacity"});
    const std::string shape = layer.at("shape").text();
    // Haze is mixed in before the CSS is made, so the same shape at two distances has two entries
    // in `shapes`.
    const Color colour = mix(layer.at("colour").colour(), haze, layer.get("haze", 0.0));
    const std::string css = Toolkit::tintCss(colour);
    auto found = shapes.find(shape + css);
    if (found == shapes.end()) {
        try {
            found = shapes.emplace(shape + css, SvgPicture::load(art / "scenery/layers" / (shape + ".svg"), css)).first;
        } catch (const BuildError& error) {
            // Raises the error again at the layer's "shape", so the message leads to the
            // description; `found` is not used after it.
            layer.at("shape").fail(error.what());
        }
    }
    const auto [x, y] = place;
    const auto [w, h] = std::pair(layer.at("size").at(0).number(), layer.at("size").at(1).number());
    // The shape goes into a group first, so that the opacity below applies to it as a whole:
    // painted directly, its overlapping parts would show through one another. The group is also
    // what can be mirrored.
    cairo_push_group(c);
    found->second.draw(c, {x, y, w, h});
    cairo_pattern_t* drawn = cairo_pop_group(c);
    if (layer.get("flip", false)) {
        cairo_matrix_t matrix;
        cairo_pattern_get_matrix(drawn, &matrix);
        cairo_matrix_t mirror;
        // Maps x' to 2x + w - x', a mirror about the layer's middle: at x = 100 and w = 40, 100
        // goes to 140 and back. A pattern's matrix leads from user space to pattern space, so the
        // mirror must be the first factor, applied before the group's own matrix.
        cairo_matrix_init(&mirror, -1, 0, 0, 1, 2 * x + w, 0);
        cairo_matrix_multiply(&mirror, &mirror, &matrix);
        cairo_pattern_set_matrix(drawn, &mirror);
    }
    cairo_set_source(c, drawn);
    cairo_paint_with_alpha(c, layer.get("opacity", 1.0));
    cairo_pattern_destroy(drawn);
}

void paintScene(cairo_t* c, const BuildSettings& settings, const Description& scene, Size size) {
    const fs::path& art = settings.artFolder;
    scene.allowOnly({"sky", "haze", "layers", "drawing", "about"});
    // Lives for one painting, that is one scene at one scale. Jobs on different threads therefore
    // share no drawings.
    std::map<std::string, SvgPicture> shapes;
    paintSky(c, scene.at("sky"), size);
    if (const auto drawing = scene.find("drawing")) {
        try {
            SvgPicture::load(art / drawing->text()).draw(c, {0, 0, size.width, size.height});
        } catch (const BuildError& error) {
            drawing->fail(error.what());
        }
    }
    const Color haze = scene.at("haze").colour();
    const Description layers = scene.at("layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Description layer = layers.at(i);
        paintLayer(c, art, layer, haze, layerPlace(layer, size, settings.dataFolder), shapes);
    }
}

Job sceneJob(const BuildSettings& settings, const fs::path& file, std::string key, std::string output, Size size) {
    // A set, so that a drawing that is also a layer is listed once and the order does not depend
    // on the directory's. Every file in the layers folder counts, whether or not the scene uses
    // it.
    std::set<fs::path> inputs = {file};
    for (const auto& entry : fs::directory_iterator(settings.artFolder / "scenery/layers")) inputs.insert(entry.path());
    const Description scene = Description::load(file).at("scenes").at(key);
    if (const auto drawing = scene.find("drawing")) inputs.insert(settings.artFolder / drawing->text());
    // Listed for each scene, even one without an "under", because layerPlace reads this file.
    inputs.insert(settings.dataFolder / "gameDataSet/mapStage/map.json");
    return {
        .name = "scenery/" + key,
        .inputs = {inputs.begin(), inputs.end()},
        .settings = fmt::format("{} {}x{} scales {}", output, size.width, size.height, fmt::join(settings.scales, ",")),
        .run = [settings, file, key, output, size](JobOutput& out) {
            const Description scene = Description::load(file).at("scenes").at(key);
            for (const int scale : settings.scales) {
                // Scale 1 is never skipped. At 1920x1440, scale 2 gives 3840 and is drawn, while
                // scale 4 gives 7680 and is left out; 576x1024 at scale 4 is exactly 4096 high and
                // still passes.
                if (scale > 1 && (size.width * scale > maxPicture || size.height * scale > maxPicture)) continue;
                const Canvas picture = Canvas::painted(int(size.width), int(size.height), scale,
                                                       [&](cairo_t* c) { paintScene(c, settings, scene, size); });
                out.writePng(settings.common(scaledName(output, scale)), picture);
            }
        }};
}

}  // namespace

std::vector<Job> sceneryJobs(const BuildSettings& settings) {
    std::vector<Job> jobs;
    const fs::path backgrounds = settings.artFolder / "scenery/backgrounds.json";
    for (const auto& key : Description::load(backgrounds).at("scenes").keys()) {
        jobs.push_back(sceneJob(settings, backgrounds, key, "background/" + key, {576, 1024}));
    }
    const fs::path world = settings.artFolder / "scenery/worldmap.json";
    const Description worldMap = Description::load(world);
    worldMap.allowOnly({"about", "scenes"});
    for (const auto& key : worldMap.at("scenes").keys()) {
        jobs.push_back(sceneJob(settings, world, key, "stagemenu/bg", {1920, 1440}));
    }
    return jobs;
}

}  // namespace fivefold
