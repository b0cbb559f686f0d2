#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fivefold {

/// A pose of a rig: joint angles in degrees and offsets in figure units, plus the face it wears.
struct Pose {
    std::map<std::string, double> values;
    std::string face = "calm";
    bool flip = false;  ///< Turned to face right, as when walking off.

    double get(const std::string& key, double otherwise = 0) const;
};

/// One key of a family's motion, at a phase from 0 to 1.
struct PoseKey {
    double phase = 0;
    Pose pose;
    std::vector<std::string> given;  ///< The values this key sets; the others come from the grip.
};

/// The motions of one body plan: a base stance, and keys per frame family, shared or per weapon manner
/// (art/figures/poses/<plan>.json).
class PoseLibrary {
public:
    /// Throws FigureError naming the file and key of an unknown joint, family or manner.
    static PoseLibrary load(const std::filesystem::path& file, const std::vector<std::string>& joints);

    /// The pose of a family ("standby", "in", "out", "attack", "dead") at a phase, in a weapon's manner.
    Pose sample(const std::string& manner, const std::string& family, double phase) const;
    bool hasManner(const std::string& manner) const;

private:
    struct Manner {
        Pose grip;  ///< The stance of this weapon over the base.
        std::map<std::string, std::vector<PoseKey>> families;
    };
    Pose base_;
    std::map<std::string, std::vector<PoseKey>> families_;
    std::map<std::string, Manner> manners_;
};

}  // namespace fivefold
