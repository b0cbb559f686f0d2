/*
 * Lists the work of the figure build as jobs: a sheet for each fighter, the effect sheets, the
 * pictures of each card and the fallback pictures for enemies. Listing only checks that the cast
 * files exist and reads the card data; loading the kit, reading the descriptions and drawing wait
 * in each job's run function. Those functions outlive the calls that make them, so they capture
 * copies and share no state. The list of input files grows as figureJobs proceeds, and each job
 * takes its own copy of what it holds at that moment.
 */
#include "assetBuilder/figures/figureJobs.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "assetBuilder/effects/effectSheets.h"
#include "assetBuilder/figures/cardPictures.h"
#include "assetBuilder/figures/fighterSheets.h"
#include "assetBuilder/figures/figureError.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

/// The name picture of a card, in units.
constexpr int nameWidth = 260;
constexpr int nameHeight = 56;

// The inputs come by value because the job adds its own description to them; the caller's list
// must stay free of it for the next fighter.
Job fighterSheetJob(const BuildSettings& settings, const FighterSheetEntry& entry, std::vector<fs::path> inputs) {
    const fs::path look = settings.artFolder / "figures/cast" / (entry.id + ".json");
    // Fails while the jobs are being listed, before this job could run.
    if (!fs::exists(look)) throw FigureError(look.string(), entry.id, "the character has no description");
    inputs.push_back(look);
    return Job{.name = "figures/sprite/" + entry.id,
               .inputs = inputs,
               .settings = "scales " + std::to_string(settings.scales.size()),
               .run = [settings, entry, look](JobOutput& output) {
                   // Each run loads its own kit, so no job depends on another having run first.
                   const FigureKit kit = FigureKit::load(settings.artFolder / "figures");
                   const std::string file = "sprite/" + entry.id;
                   // The description is read here, so an unknown part or manner stops this job
                   // when it runs and not when it is listed.
                   PackedSheet sheet = packSheet(file, fighterFrames(entry, kit.look(look), kit), settings.scales);
                   writeSheet(output, settings.common(file), sheet);
               }};
}

/// Every picture of one card: its crops of the figure at each scale, and its name in each language.
Job cardPictureJob(const BuildSettings& settings, const std::string& id, const nlohmann::json& card,
                   std::vector<fs::path> inputs) {
    const fs::path look = settings.artFolder / "figures/cast" / (id + ".json");
    if (!fs::exists(look)) throw FigureError(look.string(), id, "the card has no description");
    inputs.push_back(look);
    // The values needed from the card are taken out now, because the run function does not capture
    // the card itself. A card without a property counts as 0.
    const int property = card.value("property", 0);
    // Languages are numbered from 1, so language 1 fills names[0]. A missing translation leaves an
    // empty name.
    std::array<std::string, 3> names;
    for (const Language language : languages)
        names[int(language) - 1] = card["name"].value(std::string(languageKey(language)), "");
    // The card file is not among the inputs, so what was taken from it stands in the settings text
    // instead. Property 3 with the names A, B and C at two scales reads "property 3 names A B C
    // scales 2".
    return Job{
        .name = "figures/cards/" + id,
        .inputs = inputs,
        .settings = fmt::format("property {} names {} {} {} scales {}", property, names[0], names[1], names[2],
                                settings.scales.size()),
        .run = [settings, id, look, property, names](JobOutput& output) {
            const FigureKit kit = FigureKit::load(settings.artFolder / "figures");
            const FigureLook figure = kit.look(look);
            for (const auto& kind : readCardPictureKinds(settings.artFolder / "figures/cardPictures.json")) {
                // One painter serves every scale: the picture is painted anew for each size and
                // not enlarged from a smaller one.
                const Painter paint = cardPicturePainter(kit, figure, kind, property);
                const std::string file = settings.common(kind.folder + "/" + id);
                for (const int scale : settings.scales)
                    output.writePng(scaledName(file, scale), Canvas::painted(kind.width, kind.height, scale, paint));
            }
            // The figure's pictures are common to all languages; only the name is written once for
            // each, under that language's folder.
            for (const Language language : languages) {
                const Painter paint = cardNamePainter(names[int(language) - 1], language, nameWidth, nameHeight);
                const std::string file = settings.localised(language, "name/" + id);
                for (const int scale : settings.scales)
                    output.writePng(scaledName(file, scale), Canvas::painted(nameWidth, nameHeight, scale, paint));
            }
        }};
}

/// The face and cut-in that a stage enemy without pictures of its own falls back to: the hooded stranger of "c0".
Job enemyFallbackJob(const BuildSettings& settings, std::vector<fs::path> inputs) {
    const fs::path look = settings.artFolder / "figures/cast/c0.json";
    inputs.push_back(look);
    return Job{.name = "figures/cards/enemy",
               .inputs = inputs,
               .settings = "scales " + std::to_string(settings.scales.size()),
               .run = [settings, look](JobOutput& output) {
                   const FigureKit kit = FigureKit::load(settings.artFolder / "figures");
                   const FigureLook figure = kit.look(look);
                   for (const auto& kind : readCardPictureKinds(settings.artFolder / "figures/cardPictures.json")) {
                       // Only two kinds have an enemy version. "facehe" keeps its folder, while
                       // the "story/people" picture is written to fightScene/cutin at its own
                       // size; the empty folder name marks the kinds to skip.
                       const std::string folder = kind.folder == "facehe"         ? "facehe"
                                                  : kind.folder == "story/people" ? "fightScene/cutin"
                                                                                  : "";
                       if (folder.empty()) continue;
                       // There is no card behind these pictures, so the property is 0, as for a
                       // card that names none.
                       const Painter paint = cardPicturePainter(kit, figure, kind, 0);
                       const std::string file = settings.common(folder + "/enemy");
                       for (const int scale : settings.scales)
                           output.writePng(scaledName(file, scale),
                                           Canvas::painted(kind.width, kind.height, scale, paint));
                   }
               }};
}

std::vector<FighterSheetEntry> readFighterSheets(const BuildSettings& settings) {
    const fs::path list = settings.dataFolder / "gameAnimSet/fighterSheets.json";
    return readFighterSheetList(readTextFile(list), list.string());
}

}  // namespace

// The order of the steps decides which files each job lists as inputs, so a file must be added
// before the jobs that read it and after those that do not.
std::vector<Job> figureJobs(const BuildSettings& settings) {
    const fs::path figures = settings.artFolder / "figures";
    std::vector<fs::path> kitFiles = figureKitFiles(figures);
    kitFiles.push_back(settings.dataFolder / "gameAnimSet/fighterSheets.json");
    std::vector<Job> jobs;
    for (const auto& entry : readFighterSheets(settings)) jobs.push_back(fighterSheetJob(settings, entry, kitFiles));
    for (auto& job : effectJobs(settings)) jobs.push_back(std::move(job));
    const fs::path cardFile = settings.dataFolder / "gameDataSet/card.json";
    // Without card data the list ends with the fighters and effects; the enemy fallback is left
    // out as well.
    if (!fs::exists(cardFile)) return jobs;
    const nlohmann::json cards = nlohmann::json::parse(readTextFile(cardFile));
    // Added only now, so the fighter sheets do not list a file that they never read.
    kitFiles.push_back(figures / "cardPictures.json");
    // "c0" gets no card pictures of its own; its description serves the enemy fallback below.
    for (const auto& [id, card] : cards.items())
        if (id != "c0") jobs.push_back(cardPictureJob(settings, id, card, kitFiles));
    jobs.push_back(enemyFallbackJob(settings, kitFiles));
    return jobs;
}

}  // namespace fivefold
