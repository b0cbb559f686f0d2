#include "assetBuilder/interface/artJobs.h"

#include <fstream>
#include <sstream>

#include "assetBuilder/core/contactSheet.h"
#include "assetBuilder/core/pngFile.h"
#include "assetBuilder/fonts/fontJobs.h"
#include "assetBuilder/fonts/fontPreview.h"
#include "gameAnimSet/fontRoster.h"

namespace fivefold {

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Each font's characters as the game lays them out, base variant and @4x, on one sheet.
void fontContactSheet(const BuildSettings& settings, const fs::path& folder) {
    const fs::path roster = settings.dataFolder / "gameAnimSet/fonts.json";
    std::vector<ContactRow> rows;
    const fs::path scratch = folder / "fonts";
    fs::create_directories(scratch);
    for (const auto& entry : readFontRoster(readAll(roster), roster.string())) {
        auto& row = rows.emplace_back(ContactRow{entry.descriptor, {}});
        for (const std::string_view variant : {"", "@4x"}) {
            const fs::path base = settings.outFolder / settings.common("wordfont/" + entry.descriptor);
            const std::string file = base.string() + std::string(variant);
            const FontDescriptor font = readFontDescriptor(readAll(file + ".json"), file + ".json");
            const std::u32string sample = entry.descriptor == "wordfont" ? U"MISS!!" : entry.characters;
            const fs::path preview = scratch / (entry.descriptor + std::string(variant) + ".png");
            writePng(previewBitmapText(font, readPng(file + ".png"), sample), preview);
            row.pictures.push_back(preview);
        }
    }
    writeContactList(folder / "fonts.png", "Bitmap fonts: base and @4x, laid out by their descriptors", rows);
}

}  // namespace

std::vector<Job> artJobs(const BuildSettings& settings) {
    std::vector<Job> jobs = fontJobs(settings);
    return jobs;
}

void artContactSheets(const BuildSettings& settings, const std::filesystem::path& folder) {
    fontContactSheet(settings, folder);
}

}  // namespace fivefold
