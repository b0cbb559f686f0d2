/*
 * Reads a rig's stances from JSON and blends them into the pose for one moment. Loading checks
 * joint and family names, so a misspelt one stops the load with its place in the file. Sampling
 * lays a manner's grip over the base, picks one list of keys and eases between the two keys around
 * the phase. Keys are kept in file order and not sorted, so a file must list them by rising phase.
 */
#include "assetBuilder/figures/pose.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

#include "assetBuilder/figures/figureError.h"
#include "assetBuilder/figures/figureJson.h"

namespace fivefold {

namespace {

using Json = nlohmann::json;

const std::vector<std::string> families{"standby", "in", "out", "attack", "dead"};

std::string keyName(const std::string& key, const std::string& family, std::size_t index) {
    return key + "." + family + "[" + std::to_string(index) + "]";
}

Pose readPose(const Json& json, const std::string& file, const std::string& key, const std::vector<std::string>& joints,
              std::vector<std::string>* given) {
    Pose pose;
    for (const auto& [name, value] : json.items()) {
        // The phase sits among the joints in the file; readFamilies reads it separately.
        if (name == "t") continue;
        if (name == "face") {
            pose.face = value.get<std::string>();
        } else if (name == "flip") {
            pose.flip = value.get<bool>();
        } else if (std::find(joints.begin(), joints.end(), name) != joints.end() && value.is_number()) {
            pose.values[name] = value.get<double>();
        } else {
            // A known joint whose value is not a number ends here too.
            throw FigureError(file, key + "." + name, "not a joint of this body plan");
        }
        // Pose has defaults for face and flip, so the pose alone cannot tell "set to calm" from
        // "not set". This list lets sample() tell them apart.
        if (given) given->push_back(name);
    }
    return pose;
}

std::map<std::string, std::vector<PoseKey>> readFamilies(const Json& json, const std::string& file,
                                                         const std::string& key,
                                                         const std::vector<std::string>& joints) {
    std::map<std::string, std::vector<PoseKey>> result;
    for (const auto& [family, keys] : json.items()) {
        if (std::find(families.begin(), families.end(), family) == families.end())
            throw FigureError(file, key + "." + family, "not a frame family");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            PoseKey poseKey;
            // Gives a place such as "families.attack[1]", to which readPose adds the offending
            // name.
            const std::string where = keyName(key, family, i);
            poseKey.phase = keys[i].value("t", 0.0);
            poseKey.pose = readPose(keys[i], file, where, joints, &poseKey.given);
            result[family].push_back(poseKey);
        }
    }
    return result;
}

// Half a cosine wave: 0, 0.5 and 1 stay as they are, while 0.25 becomes about 0.146. The slope is
// zero at both ends, so motion starts and stops softly at each key.
double ease(double t) {
    return 0.5 - 0.5 * std::cos(t * std::numbers::pi);
}

}  // namespace

double Pose::get(const std::string& key, double otherwise) const {
    const auto found = values.find(key);
    return found == values.end() ? otherwise : found->second;
}

PoseLibrary PoseLibrary::load(const std::filesystem::path& file, const std::vector<std::string>& joints) {
    const std::string name = file.string();
    const Json json = readFigureJson(file);
    PoseLibrary library;
    library.base_ = readPose(json.value("base", Json::object()), name, "base", joints, nullptr);
    library.families_ = readFamilies(json.value("families", Json::object()), name, "families", joints);
    const Json manners = json.value("manners", Json::object());
    for (const auto& [manner, body] : manners.items()) {
        Manner entry;
        entry.grip = readPose(body.value("grip", Json::object()), name, "manners." + manner + ".grip", joints, nullptr);
        entry.families = readFamilies(body.value("families", Json::object()), name, "manners." + manner, joints);
        library.manners_[manner] = entry;
    }
    return library;
}

bool PoseLibrary::hasManner(const std::string& manner) const {
    return manners_.count(manner) > 0;
}

Pose PoseLibrary::sample(const std::string& manner, const std::string& family, double phase) const {
    Pose grip = base_;
    const std::vector<PoseKey>* keys = nullptr;
    if (const auto found = families_.find(family); found != families_.end()) keys = &found->second;
    if (const auto m = manners_.find(manner); m != manners_.end()) {
        for (const auto& [joint, value] : m->second.grip.values) grip.values[joint] = value;
        // A manner's own keys replace the shared list for that family as a whole; the two are not
        // merged. An unknown manner leaves the base stance and the shared keys.
        if (const auto own = m->second.families.find(family); own != m->second.families.end()) keys = &own->second;
    }
    if (!keys || keys->empty()) return grip;
    const auto value = [&grip](const PoseKey& key, const std::string& joint) {
        // A joint the key leaves out takes the stance's value, or 0 if the stance lacks it as
        // well.
        return key.pose.values.count(joint) ? key.pose.values.at(joint) : grip.get(joint);
    };
    // Ends at the first key at or after the phase, or at the list's size when the phase is past
    // them all.
    std::size_t next = 0;
    while (next < keys->size() && (*keys)[next].phase < phase) ++next;
    const PoseKey& after = (*keys)[std::min(next, keys->size() - 1)];
    // Before the first key or past the last, both references name the same key. The span is then 0
    // and that key is held unchanged.
    const PoseKey& before = (*keys)[next == 0 ? 0 : next - 1];
    const double span = after.phase - before.phase;
    // With keys at 0 and 0.5, phase 0.125 is a quarter of the way and eases to about 0.146. The
    // test on span also prevents a division by zero.
    const double t = span > 0 ? ease(std::clamp((phase - before.phase) / span, 0.0, 1.0)) : 0;
    Pose pose = grip;
    // Used as a set: the union of joints from the stance and both keys. A joint that only one key
    // sets is thereby blended to or from the stance instead of jumping.
    std::map<std::string, bool> joints;
    for (const auto& [joint, v] : grip.values) joints[joint] = true;
    for (const auto* key : {&before, &after})
        for (const auto& [joint, v] : key->pose.values) joints[joint] = true;
    for (const auto& [joint, present] : joints)
        pose.values[joint] = value(before, joint) * (1 - t) + value(after, joint) * t;
    // Face and flip cannot be blended, so they switch halfway between the keys.
    const PoseKey& step = t < 0.5 ? before : after;
    const bool givesFace = std::find(step.given.begin(), step.given.end(), "face") != step.given.end();
    pose.face = givesFace ? step.pose.face : grip.face;
    // Unlike the face, a flip that the key does not give is false and is not taken from the
    // stance.
    pose.flip = std::find(step.given.begin(), step.given.end(), "flip") != step.given.end() ? step.pose.flip : false;
    return pose;
}

}  // namespace fivefold
