#pragma once

#include <string>

namespace fivefold {

/// One line of the story, keyed by stage id, "_" and its number from 0. There is no English script.
struct StoryLine {
    std::string stagename;
    std::string character;
    std::string pic;  ///< Portrait id in capitals ("C92"), or "" to remove it.
    std::string dialogue;
    std::string effect;      ///< "e0" to "e15", or "".
    std::string background;  ///< "" keeps the current picture.
    std::string sound;
    std::string music;  ///< "" keeps the current music.

    bool operator==(const StoryLine&) const = default;
};

/// A story screen effect ("e0" ...); one table for every language.
struct StoryEffect {
    std::string id;
    std::string name;
    std::string note;
    std::string sound;  ///< Story sound played with it, or "".

    bool operator==(const StoryEffect&) const = default;
};

}  // namespace fivefold
