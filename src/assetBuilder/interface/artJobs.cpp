/*
 * Joins the jobs of the fonts, the screen pictures and the scenery into one list, and draws
 * contact sheets from which a person can judge the art. All sheets but the toolkit's read what the
 * build wrote under the output folder, so the jobs have to run before them. The toolkit sheet
 * paints afresh from the art folder. The font and toolkit sheets save their samples as PNG files
 * in scratch folders first, because a contact row holds paths and not pictures.
 */
#include "assetBuilder/interface/artJobs.h"

#include <algorithm>
#include <map>

#include "assetBuilder/core/contactSheet.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/core/textFile.h"
#include "assetBuilder/fonts/fontJobs.h"
#include "assetBuilder/fonts/fontPreview.h"
#include "assetBuilder/interface/screenPictures.h"
#include "assetBuilder/interface/toolkit.h"
#include "assetBuilder/scenery/sceneryJobs.h"
#include "gameAnimSet/fontRoster.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

/// Each font's characters as the game lays them out, base variant and @4x, on one sheet.
void fontContactSheet(const BuildSettings& settings, const fs::path& folder) {
    const fs::path roster = settings.dataFolder / "gameAnimSet/fonts.json";
    std::vector<ContactRow> rows;
    const fs::path scratch = folder / "fonts";
    fs::create_directories(scratch);
    for (const auto& entry : readFontRoster(readTextFile(roster), roster.string())) {
        // The reference stays good because `rows` grows only here, once for each font, and not
        // while the inner loop fills the row.
        auto& row = rows.emplace_back(ContactRow{entry.descriptor, {}});
        for (const std::string_view variant : {"", "@4x"}) {
            const fs::path base = settings.outFolder / settings.common("wordfont/" + entry.descriptor);
            const std::string file = base.string() + std::string(variant);
            const FontDescriptor font = readFontDescriptor(readTextFile(file + ".json"), file + ".json");
            // The font "wordfont" is shown by a fixed word; every other font shows its whole
            // character list from the roster.
            const std::u32string sample = entry.descriptor == "wordfont" ? U"MISS!!" : entry.characters;
            const fs::path preview = scratch / (entry.descriptor + std::string(variant) + ".png");
            writePng(previewBitmapText(font, readPng(file + ".png"), sample), preview);
            row.pictures.push_back(preview);
        }
    }
    writeContactList(folder / "fonts.png", "Bitmap fonts: base and @4x, laid out by their descriptors", rows);
}

/// Every base-scale picture under `folders` of the output whose path starts with one of `prefixes`.
std::vector<ContactItem> picturesUnder(const BuildSettings& settings, const std::vector<std::string>& folders,
                                       const std::vector<std::string>& prefixes) {
    std::vector<ContactItem> items;
    for (const auto& folder : folders) {
        const fs::path root = settings.outFolder / folder;
        // An output folder that was not built adds no items; without this test the directory
        // iterator would throw.
        if (!fs::exists(root)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string name = fs::relative(entry.path(), root).generic_string();
            if (entry.path().extension() != ".png" || name.find('@') != std::string::npos) continue;
            // Prefixes are compared as plain text and not by whole folder names: "menu" takes
            // "menu/a.png" and "menublack.png" alike. An empty list of prefixes takes nothing.
            if (std::ranges::none_of(prefixes, [&](const std::string& p) { return name.starts_with(p); })) continue;
            files.push_back(entry.path());
        }
        // Directory iteration has no promised order. Sorting within each root keeps the sheet the
        // same from run to run, while the roots stay in the order the caller gave.
        std::ranges::sort(files);
        for (const auto& file : files) items.push_back({fs::relative(file, root).generic_string(), file});
    }
    return items;
}

/// Every template in every palette, for choosing: one row a template.
void toolkitContactSheet(const BuildSettings& settings, const fs::path& folder) {
    const Toolkit kit = Toolkit::load(settings.artFolder);
    const fs::path scratch = folder / "toolkit";
    fs::create_directories(scratch);
    // Sizes close to the proportions each template is used in; a template not named here is shown
    // at 120 by 80.
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"panel", {160, 110}},   {"button", {150, 60}}, {"tab", {110, 70}},   {"bar", {150, 22}},
        {"barframe", {150, 30}}, {"badge", {80, 80}},   {"banner", {220, 64}}};
    std::vector<ContactRow> rows;
    for (const auto& shape : kit.templateNames()) {
        auto& row = rows.emplace_back(ContactRow{shape, {}});
        const std::pair<int, int> shapeSize = sizes.contains(shape) ? sizes.at(shape) : std::pair(120, 80);
        const int width = shapeSize.first, height = shapeSize.second;
        for (const auto& palette : kit.paletteNames()) {
            const Canvas picture = Canvas::painted(width, height, 1, [&](cairo_t* c) {
                kit.paint(c, shape, palette, {0, 0, double(width), double(height)});
            });
            // The path goes into the row first and is then read back as the target, so the file
            // written and the file listed cannot differ.
            row.pictures.push_back(scratch / (shape + "-" + palette + ".png"));
            writePng(picture, row.pictures.back());
        }
    }
    // The pictures carry no palette names of their own, so the title lists the palettes in the
    // order in which the loop above filled each row.
    std::string order;
    for (const auto& palette : kit.paletteNames()) order += (order.empty() ? "" : ", ") + palette;
    writeContactList(folder / "toolkit.png", "Templates in every palette: " + order, rows);
}

}  // namespace

std::vector<Job> artJobs(const BuildSettings& settings) {
    std::vector<Job> jobs = fontJobs(settings);
    for (auto& job : screenPictureJobs(settings)) jobs.push_back(std::move(job));
    for (auto& job : sceneryJobs(settings)) jobs.push_back(std::move(job));
    return jobs;
}

void artContactSheets(const BuildSettings& settings, const std::filesystem::path& folder) {
    // Creating its scratch folder also creates `folder` itself, which therefore exists before the
    // later sheets are written into it.
    fontContactSheet(settings, folder);
    toolkitContactSheet(settings, folder);
    // "stagemenu/m" takes only part of that folder; its files starting with "bg" go on the
    // backgrounds sheet below.
    const std::vector<std::string> interface = {"button",   "frontpage", "begin", "network",   "hint",       "update",
                                                "language", "menu",      "black", "menublack", "stagemenu/m"};
    writeContactSheet(folder / "interface.png", "Interface: shipped pictures and the menu frame (English)",
                      picturesUnder(settings, {"shipped", "download/eng", "download/common"}, interface), 200, 8);
    writeContactSheet(folder / "backgrounds.png", "Backgrounds of battles and stories, and the world map",
                      picturesUnder(settings, {"download/common"}, {"background/", "stagemenu/bg"}), 288, 6);
    writeContactSheet(folder / "icons.png", "Icons: items, possessions and battle statuses",
                      picturesUnder(settings, {"download/common"},
                                    {"boxmenu/stuff/", "boxmenu/csp/", "fightScene/buff/", "fightScene/neff/"}),
                      110, 12);
}

}  // namespace fivefold
