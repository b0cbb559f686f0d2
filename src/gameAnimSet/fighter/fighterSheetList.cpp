/*
 * Reads a JSON object of sprite sheets into entries sorted by the number in their id. Each entry
 * takes its cell size first, then its frame names, either listed outright or built from families
 * of numbers, and last the pairs of frames marked as the same, which may refer only to names
 * already read.
 */
#include "gameAnimSet/fighter/fighterSheetList.h"

#include <algorithm>

#include "gameAnimSet/jsonFields.h"

namespace fivefold {

namespace {

using Kind = nlohmann::json::value_t;

FighterSheetEntry readEntry(const std::string& id, const nlohmann::json& json, std::string_view source) {
    const std::string& where = id;
    FighterSheetEntry entry{.id = id};
    const auto& cell = descriptorJson::member(json, "cell", Kind::array, source, where);
    if (cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer() || cell[0] <= 0 ||
        cell[1] <= 0)
        descriptorJson::fail(source, where + ".cell", "a cell is [width, height] in whole units");
    entry.cellWidth = cell[0];
    entry.cellHeight = cell[1];
    // Listed names are taken as they stand and leave `families` empty. Otherwise "attack": [1, 2]
    // gives the names "attack_1" and "attack_2" and fills the family with 1 and 2.
    if (json.contains("names")) {
        for (const auto& name : json["names"]) entry.names.push_back(name.get<std::string>());
    } else {
        for (const auto& [family, numbers] :
             descriptorJson::member(json, "frames", Kind::object, source, where).items()) {
            for (const auto& number : numbers) {
                if (!number.is_number_integer() || number < 1)
                    descriptorJson::fail(source, where + ".frames." + family, "frame numbers are whole, from 1");
                entry.families[family].push_back(number);
                entry.names.push_back(family + "_" + std::to_string(number.get<int>()));
            }
        }
    }
    // Sorting brings repeats side by side for the check that follows, and the binary search
    // further down relies on it. The order is that of text, so "attack_10" precedes "attack_2".
    std::sort(entry.names.begin(), entry.names.end());
    if (std::adjacent_find(entry.names.begin(), entry.names.end()) != entry.names.end())
        descriptorJson::fail(source, where + ".frames", "a frame is named twice");
    if (json.contains("same")) {
        for (const auto& [name, original] : json["same"].items()) {
            const auto known = [&entry](const std::string& n) {
                return std::binary_search(entry.names.begin(), entry.names.end(), n);
            };
            if (!known(name) || !known(original.get<std::string>()))
                descriptorJson::fail(source, where + ".same." + name, "names a frame that the sheet lacks");
            entry.same[name] = original.get<std::string>();
        }
    }
    return entry;
}

}  // namespace

std::vector<FighterSheetEntry> readFighterSheetList(std::string_view json, std::string_view source) {
    const nlohmann::json root = descriptorJson::parse(json, source);
    if (!root.is_object()) descriptorJson::fail(source, "root", "the sheet list is an object by id");
    std::vector<FighterSheetEntry> entries;
    for (const auto& [id, entry] : root.items()) entries.push_back(readEntry(id, entry, source));
    // Compares numbers, so "c2" comes before "c10", while the JSON object runs through its keys as
    // text. The id needs a number after its first character, as stoi throws without one.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return std::stoi(a.id.substr(1)) < std::stoi(b.id.substr(1)); });
    return entries;
}

}  // namespace fivefold
