/*
 * Reads a character's description into a FigureLook and rejects what the rigs could not draw. The
 * plan comes first, because it decides which keys are slots; each slot's part is then looked up in
 * the library. Palette, build, anchors and leg joints follow, each with its own check, and missing
 * values fall back to defaults. The manner comes last, since its default depends on the weapon.
 * Faults are reported with the file and the key.
 */
#include "assetBuilder/figures/figureLook.h"

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "assetBuilder/figures/figureError.h"
#include "assetBuilder/figures/figureJson.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

/// Slots whose files live under another folder name, or come in halves.
std::string folderOf(const std::string& slot) {
    return slot == "face" ? "face" : slot;
}

// Some humanoid slots name a set of files and not a single one. A face needs at least its "-calm"
// version, which the humanoid rig falls back to, and arms and legs need both halves. Other plans
// keep their parts under a prefix, so a creature's tail is looked up in "creature-tail".
bool partExists(const PartLibrary& parts, const std::string& plan, const std::string& slot, const std::string& name) {
    if (plan != "humanoid") return parts.has(plan + "-" + slot, name);
    if (slot == "face") return parts.has("face", name + "-calm");
    if (slot == "arm") return parts.has("arm", name + "-upper") && parts.has("arm", name + "-fore");
    if (slot == "leg") return parts.has("leg", name + "-thigh") && parts.has("leg", name + "-shin");
    return parts.has(folderOf(slot), name);
}

}  // namespace

// An anchor that is not described lies at the origin.
std::pair<double, double> FigureLook::anchor(const std::string& name) const {
    const auto found = anchors.find(name);
    return found == anchors.end() ? std::pair{0.0, 0.0} : found->second;
}

const std::string& FigureLook::part(const std::string& slot) const {
    // Static, because the method returns a reference: the text must live on after the call. A slot
    // that is left out thus reads the same as one set to "none".
    static const std::string none = "none";
    const auto found = parts.find(slot);
    return found == parts.end() ? none : found->second;
}

const std::map<std::string, std::vector<std::string>>& planSlots() {
    static const std::map<std::string, std::vector<std::string>> slots{
        {"humanoid",
         {"head", "face", "hair", "headgear", "body", "lower", "arm", "hand", "leg", "cloak", "weapon", "offhand"}},
        {"creature", {"body", "head", "leg", "tail", "wings", "crest"}},
    };
    return slots;
}

std::string defaultManner(const std::string& weapon) {
    static const std::map<std::string, std::string> manners{
        {"sword", "slash"}, {"katana", "slash"},  {"dagger", "slash"},     {"fan", "slash"},      {"claws", "punch"},
        {"fist", "punch"},  {"rapier", "thrust"}, {"spear", "thrust"},     {"trident", "thrust"}, {"lance", "thrust"},
        {"axe", "heavy"},   {"hammer", "heavy"},  {"greatsword", "heavy"}, {"mace", "heavy"},     {"scythe", "heavy"},
        {"staff", "cast"},  {"wand", "cast"},     {"book", "cast"},        {"bow", "shoot"},      {"gun", "shoot"}};
    // The name must match exactly; any other weapon, "none" included, strikes with "punch".
    const auto found = manners.find(weapon);
    return found == manners.end() ? "punch" : found->second;
}

FigureLook readFigureLook(const std::filesystem::path& file, const PartLibrary& parts) {
    const std::string name = file.string();
    const Json json = readFigureJson(file);
    FigureLook look;
    // The id is the file's name without its ending: cast/c5.json describes "c5".
    look.id = file.stem().string();
    look.file = name;
    look.plan = json.value("plan", "humanoid");
    const auto plan = planSlots().find(look.plan);
    if (plan == planSlots().end()) throw FigureError(name, "plan", "no body plan \"" + look.plan + "\"");
    for (const auto& [key, value] : json.items()) {
        // These keys are not slots and are read further down. Any other key must be a slot of the
        // plan, so a misspelt key is an error and is not silently ignored. A new setting has to be
        // added here too.
        if (key == "plan" || key == "palette" || key == "build" || key == "manner" || key == "anchors" ||
            key == "legs" || key == "floating")
            continue;
        if (std::find(plan->second.begin(), plan->second.end(), key) == plan->second.end())
            throw FigureError(name, key, "not a slot of the " + look.plan + " plan");
        const std::string part = value.get<std::string>();
        // "none" leaves a slot empty on purpose and needs no file.
        if (part != "none" && !partExists(parts, look.plan, key, part))
            throw FigureError(name, key, "no part \"" + part + "\"");
        look.parts[key] = part;
    }
    // Six lower-case hex digits and nothing more: "#a0b0c0" passes, "#A0B0C0" and "#abc" do not.
    // Static, so the pattern is compiled once.
    static const std::regex colour("#[0-9a-f]{6}");
    const Json palette = json.value("palette", Json::object());
    for (const auto& [role, value] : palette.items()) {
        if (!isPaletteRole(role)) throw FigureError(name, "palette." + role, "not a palette role");
        const std::string text = value.get<std::string>();
        if (!std::regex_match(text, colour)) throw FigureError(name, "palette." + role, "not a colour #rrggbb");
        look.palette[role] = text;
    }
    const Json build = json.value("build", Json::object());
    // A misspelt measure would otherwise leave its default in force unnoticed.
    for (const auto& [key, value] : build.items())
        if (key != "scale" && key != "bulk" && key != "head" && key != "legs" && key != "shadow")
            throw FigureError(name, "build." + key, "not a build measure");
    // Passing the present value as the default keeps the one set in FigureLook, 1.15.
    look.scale = build.value("scale", look.scale);
    look.bulk = build.value("bulk", 1.0);
    look.headScale = build.value("head", 1.0);
    look.legs = build.value("legs", 1.0);
    // Checks the shape before get, so that a malformed point is reported under its key, such as
    // "legs[2]".
    const auto point = [&name](const Json& value, const std::string& key) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            throw FigureError(name, key, "a point is [x, y] in figure units");
        return std::pair{value[0].get<double>(), value[1].get<double>()};
    };
    const Json anchors = json.value("anchors", Json::object());
    for (const auto& [key, value] : anchors.items()) {
        if (key != "body" && key != "head" && key != "tail" && key != "wings")
            throw FigureError(name, "anchors." + key, "not an anchor of a creature");
        look.anchors[key] = point(value, "anchors." + key);
    }
    // Not to be confused with "legs" under "build": this is a list of joints, that one a factor
    // for the length.
    const Json legs = json.value("legs", Json::array());
    for (std::size_t i = 0; i < legs.size(); ++i)
        look.legJoints.push_back(point(legs[i], "legs[" + std::to_string(i) + "]"));
    look.floating = json.value("floating", false);
    look.shadowWidth = build.value("shadow", look.shadowWidth);
    // Needs the slots read above. A humanoid with a sword and no manner gets "slash", one without
    // a weapon "punch"; a creature gets "bite". Whether poses exist for the manner is checked in
    // FigureKit::look.
    look.manner = json.value("manner", look.plan == "humanoid" ? defaultManner(look.part("weapon")) : "bite");
    return look;
}

}  // namespace fivefold
