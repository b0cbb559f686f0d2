/*
 * Joins the parts and the pose libraries into one kit that can read, pose, draw and measure a
 * figure. The usual path is load, look, pose, draw. Each step picks between two rigs: "humanoid"
 * has its own, and any other plan goes to the creature rig.
 */
#include "assetBuilder/figures/figureKit.h"

#include <algorithm>

#include "assetBuilder/core/canvas.h"
#include "assetBuilder/core/svgPicture.h"
#include "assetBuilder/figures/creatureRig.h"
#include "assetBuilder/figures/figureError.h"
#include "assetBuilder/figures/humanoidRig.h"

namespace fivefold {

namespace fs = std::filesystem;

FigureKit FigureKit::load(const fs::path& figureFolder) {
    FigureKit kit{PartLibrary::load(figureFolder / "parts"), {}};
    // Each library is loaded with the joint names of its rig. The two keys must match those used
    // in look and pose, since at() throws for a key that is missing.
    kit.poses.emplace("humanoid", PoseLibrary::load(figureFolder / "poses/humanoid.json", humanoidJoints()));
    kit.poses.emplace("creature", PoseLibrary::load(figureFolder / "poses/creature.json", creatureJoints()));
    return kit;
}

FigureLook FigureKit::look(const fs::path& file) const {
    FigureLook look = readFigureLook(file, parts);
    const std::string plan = look.plan == "humanoid" ? "humanoid" : "creature";
    // readFigureLook does not check the manner, as it has no poses at hand; it is checked here.
    if (!poses.at(plan).hasManner(look.manner))
        throw FigureError(file.string(), "manner", "no motions for the manner \"" + look.manner + "\"");
    return look;
}

Pose FigureKit::pose(const FigureLook& look, const std::string& family, double phase) const {
    return poses.at(look.plan == "humanoid" ? "humanoid" : "creature").sample(look.manner, family, phase);
}

std::string FigureKit::draw(const FigureLook& look, const Pose& pose, const Stage& stage) const {
    if (look.plan == "humanoid") return drawHumanoid(look, parts, pose, stage);
    return drawCreature(look, parts, pose, stage);
}

// Draws the figure without its shadow on a square of 640 and measures the painted pixels. The
// ground point is at (320, 480), so ink from x 300 to 340 gives -20 and 20, and a top edge at y
// 400 gives -80. Anything beyond the square is not measured.
std::array<double, 4> FigureKit::extent(const FigureLook& look, const Pose& pose) const {
    constexpr int probe = 640;
    const Stage stage{probe, probe, probe / 2.0, probe * 0.75, 1, false};
    const SvgPicture picture = SvgPicture::parse(draw(look, pose, stage), look.id);
    const Canvas canvas = Canvas::painted(probe, probe, 1, [&picture](cairo_t* context) {
        picture.draw(context, Rect{0, 0, double(probe), double(probe)});
    });
    const PixelBox box = canvas.inkBox();
    return {box.x - probe / 2.0, box.y - probe * 0.75, box.x + box.width - probe / 2.0,
            box.y + box.height - probe * 0.75};
}

std::vector<fs::path> figureKitFiles(const fs::path& figureFolder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(figureFolder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), figureFolder);
        // Only the first folder below the figure folder counts, so files under cast and files
        // lying directly in the folder stay out.
        const std::string top = relative.begin()->string();
        if (top == "parts" || top == "poses") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same list every time.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace fivefold
