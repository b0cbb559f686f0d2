/*
 * Scans a two-level folder of SVG files with regular expressions and keeps their shapes in a map.
 * Loading splits each shape into element, role and leftover geometry, so that whoever draws it can
 * supply the colours. Lookups rebuild the "slot/name" key that loading wrote, so both sides must
 * keep the same format.
 */
#include "assetBuilder/figures/partLibrary.h"

#include <algorithm>
#include <array>
#include <regex>

#include "assetBuilder/core/textFile.h"
#include "assetBuilder/figures/figureError.h"

namespace fivefold {

namespace {

constexpr std::array roles{"skin",    "hair", "main",  "second", "trim", "metal", "leather", "cloak",
                           "cloakIn", "eye",  "white", "ink",    "line", "blush", "mouth",   "glow",
                           "gem",     "halo", "wood",  "fur",    "horn", "scale", "belly",   "shade"};

Part readPart(const std::filesystem::path& file) {
    // Only self-closed elements of these five kinds match; groups and other markup yield no shape.
    static const std::regex shape(R"(<(path|circle|ellipse|rect|polygon)\s([^>]*?)/>)");
    static const std::regex classAttribute(R"re(\bclass="([^"]*)")re");
    static const std::regex fillAttribute(R"re(\s\bfill="[^"]*")re");
    Part part;
    const std::string content = readTextFile(file);
    for (auto it = std::sregex_iterator(content.begin(), content.end(), shape); it != std::sregex_iterator(); ++it) {
        std::string attributes = (*it)[2];
        std::smatch role;
        if (!std::regex_search(attributes, role, classAttribute))
            throw FigureError(file.string(), (*it)[0], "a shape needs a class that names its palette role");
        if (!isPaletteRole(role[1])) throw FigureError(file.string(), role[1], "not a palette role");
        // With class and fill cut out, class="skin" d="M0 0" fill="red" leaves just d="M0 0".
        std::string rest = std::regex_replace(attributes, classAttribute, "");
        rest = std::regex_replace(rest, fillAttribute, "");
        part.shapes.push_back({(*it)[1], role[1], rest});
    }
    return part;
}

}  // namespace

bool isPaletteRole(const std::string& role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

PartLibrary PartLibrary::load(const std::filesystem::path& folder) {
    PartLibrary library;
    for (const auto& slot : std::filesystem::directory_iterator(folder)) {
        if (!slot.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(slot.path())) {
            if (file.path().extension() != ".svg") continue;
            // "hair/long.svg" becomes "hair/long". Files directly in the top folder have no slot
            // and are skipped above.
            const std::string key = slot.path().filename().string() + "/" + file.path().stem().string();
            library.parts_[key] = readPart(file.path());
        }
    }
    return library;
}

bool PartLibrary::has(const std::string& slot, const std::string& name) const {
    return parts_.count(slot + "/" + name) > 0;
}

const Part& PartLibrary::get(const std::string& slot, const std::string& name) const {
    // Static, so the reference returned for a miss stays valid; a hit refers into this library's
    // map and lives no longer than it.
    static const Part empty;
    const auto found = parts_.find(slot + "/" + name);
    return found == parts_.end() ? empty : found->second;
}

std::vector<std::string> PartLibrary::names(const std::string& slot) const {
    std::vector<std::string> result;
    // The slash keeps slot "hair" from also matching "hairBack/long". Names come out sorted, as
    // the map is.
    const std::string prefix = slot + "/";
    for (const auto& [key, part] : parts_)
        if (key.compare(0, prefix.size(), prefix) == 0) result.push_back(key.substr(prefix.size()));
    return result;
}

}  // namespace fivefold
