/*
 * Reads a table of frame names by character and sequence, answers lookups in it and turns names
 * into positions in a sheet. Reading rejects empty lists and empty names, so a lookup after it
 * yields at least one name. An id without a set gets the fallback's names, which belong with the
 * sheet that sheetIdFor picks for the same id; sequencePositions then matches names against a
 * sheet.
 */
#include "gameAnimSet/fighter/fighterAnimSets.h"

#include "gameAnimSet/jsonFields.h"
#include "gameAnimSet/sheetDescriptor.h"

namespace fivefold {

namespace {

// Indexed by the value of FighterSequence and also used as the JSON keys: the order must follow
// the enum, and a changed spelling changes the keys that the data must have.
constexpr std::array<std::string_view, 8> names = {"Standby", "Attack", "In",       "Ready",
                                                   "Out",     "Back",   "Attacked", "Dead"};

std::vector<std::string> readNames(const nlohmann::json& set, std::string_view sequence, std::string_view source,
                                   const std::string& where) {
    const auto& list = descriptorJson::member(set, sequence, nlohmann::json::value_t::array, source, where);
    std::vector<std::string> result;
    for (const auto& name : list) {
        if (!name.is_string() || name.get<std::string>().empty())
            descriptorJson::fail(source, where + "." + std::string(sequence), "frame names are non-empty texts");
        result.push_back(name.get<std::string>());
    }
    if (result.empty()) descriptorJson::fail(source, where + "." + std::string(sequence), "names no frame");
    return result;
}

}  // namespace

std::string_view sequenceName(FighterSequence sequence) {
    return names[static_cast<std::size_t>(sequence)];
}

std::optional<FighterSequence> sequenceNamed(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<FighterSequence>(i);
    return std::nullopt;
}

FighterAnimSets FighterAnimSets::read(std::string_view json, std::string_view source) {
    const nlohmann::json root = descriptorJson::parse(json, source);
    const auto readSet = [source](const nlohmann::json& set, const std::string& where) {
        Set result;
        for (std::size_t i = 0; i < names.size(); ++i) result[i] = readNames(set, names[i], source, where);
        return result;
    };
    FighterAnimSets sets;
    sets.fallback_ =
        readSet(descriptorJson::member(root, "fallback", nlohmann::json::value_t::object, source, "root"), "fallback");
    for (const auto& [id, set] :
         descriptorJson::member(root, "sets", nlohmann::json::value_t::object, source, "root").items()) {
        // "c12" passes; "c", "x1" and "c1a" do not. The size test is needed because the search for
        // a non-digit finds nothing in a bare "c".
        if (id.size() < 2 || id[0] != 'c' || id.find_first_not_of("0123456789", 1) != std::string::npos)
            descriptorJson::fail(source, "sets." + id, "a character id is \"c\" and a number");
        sets.sets_[id] = readSet(set, "sets." + id);
    }
    return sets;
}

std::vector<std::string> FighterAnimSets::frameNames(std::string_view id, FighterSequence sequence) const {
    const auto found = sets_.find(id);
    const Set& set = found == sets_.end() ? fallback_ : found->second;
    return set[static_cast<std::size_t>(sequence)];
}

std::optional<std::vector<std::string>> FighterAnimSets::frameNames(std::string_view id,
                                                                    std::string_view sequence) const {
    const auto named = sequenceNamed(sequence);
    // Only an unknown sequence name yields nothing; an unknown id still gets the fallback's
    // frames.
    if (!named) return std::nullopt;
    return frameNames(id, *named);
}

bool FighterAnimSets::hasOwnSet(std::string_view id) const {
    return sets_.find(id) != sets_.end();
}

std::vector<std::string> FighterAnimSets::ids() const {
    std::vector<std::string> result;
    // The map sorts its keys as text, so "c10" comes before "c2".
    for (const auto& [id, set] : sets_) result.push_back(id);
    return result;
}

std::string sheetIdFor(const FighterAnimSets& sets, std::string_view id) {
    return sets.hasOwnSet(id) ? std::string(id) : "c0";
}

std::vector<int> sequencePositions(const std::vector<std::string>& names, const SheetDescriptor& sheet) {
    std::vector<int> positions;
    // Order and repeats are kept: if "attack_1" is at 3 and "attack_2" is missing, the names
    // attack_1, attack_2, attack_1 give 3, 3.
    for (const auto& name : names)
        if (const auto position = sheet.frameIndex(name)) positions.push_back(*position);
    // Positions count from 1, so the 1 below is the first frame. The result stays empty only for a
    // sheet that has neither "standby_1" nor any frame.
    if (positions.empty()) {
        const auto standing = sheet.frameIndex("standby_1");
        if (standing)
            positions.push_back(*standing);
        else if (!sheet.frames.empty())
            positions.push_back(1);
    }
    return positions;
}

}  // namespace fivefold
