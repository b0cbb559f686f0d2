#include "assetBuilder/figures/figureJobs.h"

#include <fstream>
#include <sstream>

#include "assetBuilder/figures/fighterSheets.h"
#include "assetBuilder/figures/figureError.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Job fighterSheetJob(const BuildSettings& settings, const FighterSheetEntry& entry, std::vector<fs::path> inputs) {
    const fs::path look = settings.artFolder / "figures/cast" / (entry.id + ".json");
    if (!fs::exists(look)) throw FigureError(look.string(), entry.id, "the character has no description");
    inputs.push_back(look);
    return Job{.name = "figures/sprite/" + entry.id,
               .inputs = inputs,
               .settings = "scales " + std::to_string(settings.scales.size()),
               .run = [settings, entry, look](JobOutput& output) {
                   const FigureKit kit = FigureKit::load(settings.artFolder / "figures");
                   const std::string file = "sprite/" + entry.id;
                   PackedSheet sheet = packSheet(file, fighterFrames(entry, kit.look(look), kit), settings.scales);
                   writeSheet(output, settings.common(file), sheet);
               }};
}

std::vector<FighterSheetEntry> readFighterSheets(const BuildSettings& settings) {
    const fs::path list = settings.dataFolder / "gameAnimSet/fighterSheets.json";
    return readFighterSheetList(readAll(list), list.string());
}

}  // namespace

std::vector<Job> figureJobs(const BuildSettings& settings) {
    const fs::path figures = settings.artFolder / "figures";
    std::vector<fs::path> kitFiles = figureKitFiles(figures);
    kitFiles.push_back(settings.dataFolder / "gameAnimSet/fighterSheets.json");
    std::vector<Job> jobs;
    for (const auto& entry : readFighterSheets(settings)) jobs.push_back(fighterSheetJob(settings, entry, kitFiles));
    return jobs;
}

void figureContactSheets(const BuildSettings&, const std::filesystem::path&) {}

}  // namespace fivefold
